#pragma once

#include "platform/Environment.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>
#include <string_view>

// Sets an environment variable (or removes it, for nullopt) for the life of the guard and puts
// back what it was before, also when an assertion ends the test early.
class TEnvironmentGuard {
public:
    TEnvironmentGuard(std::string_view name, const std::optional<AnsiString>& value)
        : FName(name), FSaved(ReadEnvironmentVariable(name)) {
        WriteEnvironmentVariable(FName, value);
    }
    ~TEnvironmentGuard() { WriteEnvironmentVariable(FName, FSaved); }
    TEnvironmentGuard(const TEnvironmentGuard&) = delete;
    TEnvironmentGuard& operator=(const TEnvironmentGuard&) = delete;

    // Sets the variable anew; the value from before the guard still comes back at its end.
    void Set(const std::optional<AnsiString>& value) const {
        WriteEnvironmentVariable(FName, value);
    }

private:
    std::string FName;
    std::optional<AnsiString> FSaved;
};
