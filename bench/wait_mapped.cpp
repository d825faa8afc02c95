// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and measures it from outside: the time until its first
// top-level window is mapped on the X display, the processor time it has used
// by then, and its peak resident memory a moment later. Prints
// "<milliseconds> <peak kB> <processor milliseconds>" and stops the program.
// Usage: wait_mapped <settle ms> <program> [arguments...]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int GiveUpMs = 30000;

long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The processor time of the program's threads, from the scheduler's count in
// nanoseconds: on a busy machine it varies far less than the time on the clock.
double ProcessorMilliseconds(pid_t pid) {
    long long nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

// Waits for a MapNotify of a window of the root's own: a top-level. Windows
// that bypass the window manager (menus, tooltips) do not count.
bool WaitForTopLevelMap(Display* display, pid_t child, Clock::time_point deadline) {
    const int connection = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
                !event.xmap.override_redirect) {
                return true;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return false;  // ended without a window
        pollfd readable{connection, POLLIN, 0};
        poll(&readable, 1, 10);
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wait_mapped <settle ms> <program> [arguments...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wait_mapped: no X display\n");
        return 2;
    }
    // Listening before the program starts, so that no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const bool mapped = WaitForTopLevelMap(display, child, start + std::chrono::milliseconds(GiveUpMs));
    const double elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double processorMs = ProcessorMilliseconds(child);

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));  // its first paints come after the map
    const long peak = PeakResidentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped) {
        std::fprintf(stderr, "wait_mapped: %s mapped no window\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %ld %.1f\n", elapsedMs, peak, processorMs);
    return 0;
}
