#include "platform/desktop/phone/crash_file.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A signal handler takes no argument of ours and may not allocate, so all it needs is laid out here
// beforehand. Signals belong to the process, and so does this.
struct {
  const char* Path = nullptr;
  const char* Heading = nullptr;
  std::array<char, 512> Exception{};
  std::array<char, 64 * 1024> Stack{};
  std::array<struct sigaction, kFatalSignals.size()> EarlierActions{};
  std::terminate_handler EarlierTerminate = nullptr;
} handler;

void RestoreSignals() {
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &handler.EarlierActions[i], nullptr);
  }
}

void OnFatalSignal(int signal) {
  RestoreSignals();
  if (const int file = open(handler.Path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); file >= 0) {
    const char* exception = handler.Exception.data();
    for (const char* text :
         {handler.Heading, exception, "Signal: SIG", sigabbrev_np(signal), "\nBacktrace:\n"}) {
      if (write(file, text, std::strlen(text)) < 0) break;
    }
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
  }
  std::raise(signal);
}

// Notes what was thrown. The abort that follows writes the report, with the thrower still on the stack.
[[noreturn]] void OnTerminate() {
  const auto note = [](const char* what) {
    std::snprintf(handler.Exception.data(), handler.Exception.size(), "Uncaught exception: %.400s\n", what);
  };
  try {
    if (std::current_exception()) throw;
  } catch (const std::exception& error) {
    note(error.what());
  } catch (...) {
    note("unknown type");
  }
  if (handler.EarlierTerminate != nullptr) handler.EarlierTerminate();
  std::abort();
}

}  // namespace

CrashFile::CrashFile(const std::string& folder) : path_(folder + "/crash_report.txt") {}

CrashFile::~CrashFile() {
  if (!installed_) return;
  RestoreSignals();
  std::set_terminate(handler.EarlierTerminate);
}

void CrashFile::Start(const std::string& application_id) {
  if (!installed_) heading_ = "Crash report\nApplication: " + application_id + "\n";
  if (debug_) engine::LogInfo("Crash reports go to " + path_);
}

void CrashFile::HandleUncaughtErrors() {
  if (installed_) return;
  installed_ = true;
  handler.Path = path_.c_str();
  handler.Heading = heading_.c_str();

  // The first backtrace loads the unwinder, which a signal handler must not do.
  void* frame = nullptr;
  backtrace(&frame, 1);

  // A stack of its own lets the handler report a stack overflow.
  const stack_t stack{.ss_sp = handler.Stack.data(), .ss_flags = 0, .ss_size = handler.Stack.size()};
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &action, &handler.EarlierActions[i]);
  }
  handler.EarlierTerminate = std::set_terminate(OnTerminate);
}

}  // namespace platform
