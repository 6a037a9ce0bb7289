#include "platform/ProgramPath.h"

AnsiString ProgramFolder() {
    const AnsiString program = ProgramFileName();
    const auto separator = program.find_last_of("\\/");
    return separator == AnsiString::npos ? AnsiString() : program.substr(0, separator + 1);
}
