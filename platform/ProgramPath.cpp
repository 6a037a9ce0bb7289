#include "platform/ProgramPath.h"

#include "platform/CodePage.h"

AnsiString ProgramFolder() {
    const AnsiString program = ProgramFileName();
    const auto separator = AnsiFindLastOf(program, "\\/");
    return separator == AnsiString::npos ? AnsiString() : program.substr(0, separator + 1);
}
