#include "platform/Directory.h"

#include "platform/CodePage.h"

AnsiString IncludeTrailingPathDelimiter(std::string_view folder) {
    AnsiString result(folder);
    // A delimiter of its own, not the second byte of a double-byte character.
    const char delimiters[] = {PathDelimiter(), '/', '\0'};
    if (result.empty() || AnsiFindLastOf(result, delimiters) + 1 != result.size()) {
        result += PathDelimiter();
    }
    return result;
}
