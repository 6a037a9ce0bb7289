// The program's start-up and shutdown with a failure where the main window would be created:
// the real steps up to the application's title, then a step that raises. Each shutdown step
// appends its name to the file that VEXA_TEST_STEP_LOG names, so that a test sees that the
// steps ran after the failure was shown, in their order.
#include "runtime/Exception.h"
#include "shell/StartupSequence.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::vector<TSequenceStep>& Shutdown() {
    static std::vector<TSequenceStep> steps;
    return steps;
}

template <std::size_t Index>
void LoggedStep() {
    if (const char* log = std::getenv("VEXA_TEST_STEP_LOG")) {
        if (std::FILE* out = std::fopen(log, "ab")) {
            std::fprintf(out, "%s\n", Shutdown()[Index].Name);
            std::fclose(out);
        }
    }
    Shutdown()[Index].Run();
}

template <std::size_t... Index>
std::vector<TSequenceStep> Logged(std::index_sequence<Index...>) {
    return {TSequenceStep{Shutdown()[Index].Name, LoggedStep<Index>}...};
}

void FailToCreateTheMainWindow() {
    throw Exception("The main window cannot be created");
}

} // namespace

int main() {
    std::vector<TSequenceStep> startup;
    for (const TSequenceStep& step : StartupSteps()) {
        if (std::string_view(step.Name) == "main window") {
            startup.push_back({step.Name, FailToCreateTheMainWindow});
            break;
        }
        startup.push_back(step);
    }
    Shutdown().assign(ShutdownSteps().begin(), ShutdownSteps().end());
    constexpr std::size_t kShutdownSteps = 8;
    if (Shutdown().size() != kShutdownSteps) {
        return 3;
    }
    const std::vector<TSequenceStep> shutdown = Logged(std::make_index_sequence<kShutdownSteps>());
    return RunSequence(startup, shutdown);
}
