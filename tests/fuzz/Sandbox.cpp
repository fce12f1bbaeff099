/*
 * Forks a child for one body, puts limits on it and turns the way it ends into an outcome. The
 * child sends its text through a pipe and its verdict through its exit code, while its standard
 * error goes to a temporary file. The parent drains the pipe on a second thread as it polls for
 * the child's end, then reads the error file and maps the exit code or signal to a kind. The exit
 * codes are the contract between the two sides, so both must change together.
 */
#include "tests/fuzz/Sandbox.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game::fuzz {
namespace {

// The child's exit codes besides 0 (passed).
constexpr int kCheckFailedExit = 3;
constexpr int kOutOfMemoryExit = 4;
constexpr int kBodyThrewExit = 5;

// Set in the child alone, so that the new handler and the memory watcher, which receive no
// descriptor, can still report.
int g_reportFd = -1;

// A pipe may take only part of the text at a time, so the rest is offered again; an interrupted
// write is retried. Another error drops what is left, as there is nowhere to report it.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

[[noreturn]] void OutOfMemory(const char* how) {
    const std::string text = how;
    if (g_reportFd >= 0) WriteAll(g_reportFd, text);
    ::_exit(kOutOfMemoryExit);
}

// The second number of statm is the resident page count: 1000 pages of 4096 bytes are 4,096,000
// bytes. If the file cannot be read the answer is 0, which never passes a limit.
[[maybe_unused]] size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

void LimitChild(const SandboxLimits& limits) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
#ifndef TESSMARK_FUZZ_SANITIZED
    // The soft and the hard limit are equal.
    rlimit memory{limits.MemoryBytes, limits.MemoryBytes};
    ::setrlimit(RLIMIT_AS, &memory);
#else
    // The watcher lives only in the child and ends with it.
    std::thread([bytes = limits.MemoryBytes] {
        while (true) {
            if (ResidentBytes() > bytes) OutOfMemory("the resident memory passed the limit");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }).detach();
#endif
    // The handler runs before operator new would throw, so a body that catches exceptions cannot
    // hide a failed allocation.
    std::set_new_handler([] { OutOfMemory("an allocation failed under the limit"); });
    // The soft limit raises SIGXCPU, which the parent reads as a hang. The hard limit is one
    // second later because reaching it brings SIGKILL, which would look like a crash: with 10 s,
    // the signals come at 10 and 11.
    rlimit cpu{static_cast<rlim_t>(limits.CpuSeconds), static_cast<rlim_t>(limits.CpuSeconds) + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::alarm(static_cast<unsigned>(limits.WallSeconds));
}

// Reads to the end of the file. On a pipe that end comes once the write side is closed in every
// process holding it.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

std::string Tail(const std::string& text, size_t bytes) { return text.size() <= bytes ? text : text.substr(text.size() - bytes); }

} // namespace

const char* Name(SandboxOutcome::Kind kind) {
    switch (kind) {
    case SandboxOutcome::Kind::Passed: return "passed";
    case SandboxOutcome::Kind::CheckFailed: return "check failed";
    case SandboxOutcome::Kind::Crashed: return "crashed";
    case SandboxOutcome::Kind::Hung: return "hung";
    case SandboxOutcome::Kind::OutOfMemory: return "out of memory";
    }
    return "?";
}

SandboxOutcome RunIsolated(const std::function<std::string()>& body, const SandboxLimits& limits, bool answersOutput) {
    SandboxOutcome outcome;
    int report[2];
    // A failed setup counts as Crashed, so an input that did not run is not taken for a passed
    // one.
    if (::pipe(report) != 0) {
        outcome.Result = SandboxOutcome::Kind::Crashed;
        outcome.Report = std::string("cannot make a pipe: ") + std::strerror(errno);
        return outcome;
    }
    // The child's standard error goes to an unlinked file, so a long sanitizer report cannot block it.
    char errorsName[] = "/tmp/tessmark-fuzz-stderr-XXXXXX";
    // If no file can be made, the child keeps the parent's standard error and Errors stays empty.
    const int errorsFd = ::mkstemp(errorsName);
    if (errorsFd >= 0) ::unlink(errorsName);
    // fork copies unwritten stdio buffers; flushing first keeps the child from printing the
    // parent's text a second time.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.Result = SandboxOutcome::Kind::Crashed;
        outcome.Report = std::string("cannot fork: ") + std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        if (errorsFd >= 0) ::close(errorsFd);
        return outcome;
    }
    if (child == 0) {
        ::close(report[0]);
        // Must come before the limits are set, since they start the code that reports through it.
        g_reportFd = report[1];
        if (errorsFd >= 0) ::dup2(errorsFd, STDERR_FILENO);
        LimitChild(limits);
        int exitCode = 0;
        try {
            const std::string problem = body();
            WriteAll(report[1], problem);
            // A body answering "x" exits with 3, or with 0 when its answer counts as output.
            exitCode = answersOutput || problem.empty() ? 0 : kCheckFailedExit;
        } catch (const std::bad_alloc&) {
            OutOfMemory("an allocation failed under the limit");
        } catch (const std::exception& error) {
            WriteAll(report[1], std::string("an exception escaped: ") + error.what());
            exitCode = kBodyThrewExit;
        }
        ::_exit(exitCode);
    }
    ::close(report[1]);
    // The report is read while the child runs (a long one would fill the pipe); the child's alarm ends a hang.
    std::string text;
    // The parent has closed its own write end by now; with that still open the reader would never
    // see the end of the pipe.
    std::thread reader([&] { text = ReadAll(report[0]); });
    int status = 0;
    // Five seconds beyond the child's alarm, 65 s by default, so the alarm normally acts first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.WallSeconds + 5);
    bool killed = false;
    while (true) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            // Only a child that ignores its alarm gets here.
            ::kill(child, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The text belongs to the reader thread until this join.
    reader.join();
    ::close(report[0]);
    if (errorsFd >= 0) {
        ::lseek(errorsFd, 0, SEEK_SET);
        // Parent and child share one file offset, which stands after the child's last write, hence
        // the seek back to the start.
        outcome.Errors = Tail(ReadAll(errorsFd), 64 * 1024);
        ::close(errorsFd);
    }
    outcome.Report = text;
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case 0: outcome.Result = SandboxOutcome::Kind::Passed; break;
        case kCheckFailedExit: outcome.Result = SandboxOutcome::Kind::CheckFailed; break;
        case kOutOfMemoryExit: outcome.Result = SandboxOutcome::Kind::OutOfMemory; break;
        case kBodyThrewExit: outcome.Result = SandboxOutcome::Kind::Crashed; break;
        // Covers codes set by others, such as a sanitizer ending the process by itself.
        default:
            outcome.Result = SandboxOutcome::Kind::Crashed;
            outcome.Report = "exited with " + std::to_string(WEXITSTATUS(status)) + (text.empty() ? "" : ": " + text);
        }
    } else if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        // killed is tested too, because the parent's own SIGKILL would otherwise be reported as a
        // crash.
        if (signal == SIGALRM || killed) {
            outcome.Result = SandboxOutcome::Kind::Hung;
            outcome.Report = "no answer within " + std::to_string(limits.WallSeconds) + " s";
        } else if (signal == SIGXCPU) {
            outcome.Result = SandboxOutcome::Kind::Hung;
            outcome.Report = "still working after " + std::to_string(limits.CpuSeconds) + " s of processor time";
        } else {
            outcome.Result = SandboxOutcome::Kind::Crashed;
            outcome.Report = std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
        }
    }
    return outcome;
}

} // namespace game::fuzz
