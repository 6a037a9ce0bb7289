#pragma once

#include "platform/Environment.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <stdlib.h>
#endif

// Sets an environment variable (or removes it, for nullopt) for the life of the guard and puts
// back what it was before, also when an assertion ends the test early.
class TEnvironmentGuard {
public:
    TEnvironmentGuard(std::string_view name, const std::optional<AnsiString>& value)
        : FName(name), FSaved(ReadEnvironmentVariable(name)) {
        Write(value);
    }
    ~TEnvironmentGuard() { Write(FSaved); }
    TEnvironmentGuard(const TEnvironmentGuard&) = delete;
    TEnvironmentGuard& operator=(const TEnvironmentGuard&) = delete;

    // Sets the variable anew; the value from before the guard still comes back at its end.
    void Set(const std::optional<AnsiString>& value) const { Write(value); }

private:
    void Write(const std::optional<AnsiString>& value) const {
#ifdef _WIN32
        // Language modules loaded into the test read the C runtime's copy with getenv. Set first,
        // as an empty value removes it there, and then the process's own variable as asked.
        _putenv_s(FName.c_str(), value ? value->c_str() : "");
#endif
        WriteEnvironmentVariable(FName, value);
    }

    std::string FName;
    std::optional<AnsiString> FSaved;
};
