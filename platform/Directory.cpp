#include "platform/Directory.h"

AnsiString IncludeTrailingPathDelimiter(std::string_view folder) {
    AnsiString result(folder);
    if (result.empty() || (result.back() != PathDelimiter() && result.back() != '/')) {
        result += PathDelimiter();
    }
    return result;
}
