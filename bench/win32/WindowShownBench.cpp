// From a program's start to its window being shown, for the message window and for the least
// Win32 program with the same controls, alternately in the same Wine session; prints the median
// of each and their ratio. The goal for the message window is at most 1.3 times the minimal one.
// Usage: vexa_window_shown_bench.exe MESSAGE-WINDOW-PROGRAM MINIMAL-PROGRAM [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct TFound {
    DWORD Process;
    HWND Window;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data) {
    auto* found = reinterpret_cast<TFound*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == found->Process && IsWindowVisible(window) && GetWindowTextLengthW(window) > 0) {
        found->Window = window;
        return FALSE;
    }
    return TRUE;
}

// Seconds from CreateProcess to a visible captioned window of the process; negative on failure.
double TimeToWindow(const std::string& program) {
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    TFound found{process.dwProcessId, nullptr};
    double seconds = -1;
    for (int i = 0; i < 20000 && !found.Window; ++i) {
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&found));
        if (found.Window) {
            LARGE_INTEGER now{};
            QueryPerformanceCounter(&now);
            seconds = double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
            break;
        }
        Sleep(1);
    }
    if (found.Window) {
        PostMessageW(found.Window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MESSAGE-WINDOW-PROGRAM MINIMAL-PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::vector<double> program;
    std::vector<double> minimal;
    TimeToWindow(argv[1]); // warms the file cache and Wine's own start-up
    TimeToWindow(argv[2]);
    for (int i = 0; i < runs; ++i) {
        const double a = TimeToWindow(argv[1]);
        const double b = TimeToWindow(argv[2]);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a program showed no window\n");
            return 1;
        }
        program.push_back(a);
        minimal.push_back(b);
    }
    const double p = Median(program);
    const double m = Median(minimal);
    std::printf("message window   %8.1f ms (median of %d)\n", p * 1000, runs);
    std::printf("minimal program  %8.1f ms\n", m * 1000);
    std::printf("ratio            %8.2f (goal: at most 1.30)\n", m > 0 ? p / m : 0);
    return 0;
}
