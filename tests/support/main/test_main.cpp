// The main of every test executable. Each process first gets its own home and
// XDG folders inside the build tree, and application tests get in-memory
// credential stores, so no test touches the user's preferences or keychain.
// Widget tests get one QApplication on the offscreen platform with one
// 1920 x 1200 screen (unless QT_QPA_PLATFORM says otherwise, e.g. xcb under
// Xvfb for screenshots). A process that dies of a signal first writes the
// test it was in, its stack and its mappings to stderr (scripts/crash-trace
// reads them), so a chance crash in CI is told by the log alone.
#include <execinfo.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "support/test_home.hpp"

#ifdef ZELK_APP_TEST
#include <QThreadPool>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/config/credential_store.hpp"
#endif

#ifdef ZELK_UI_TEST
#include <QApplication>
#endif

namespace {

// What the process was doing, kept where a signal handler can read it
// without allocating: the running test, or where it was between tests.
char running[1024] = "before the first test";

void tellRunning(const char* state, const ::testing::TestInfo* test) {
  std::string text = state;
  if (test) text += std::string(test->test_suite_name()) + "." + test->name();
  std::strncpy(running, text.c_str(), sizeof running - 1);
}

class RunningTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& test) override { tellRunning("in test ", &test); }
  void OnTestEnd(const ::testing::TestInfo& test) override { tellRunning("after test ", &test); }
  void OnTestProgramEnd(const ::testing::UnitTest&) override { tellRunning("after the last test (exit)", nullptr); }
};

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM};
struct sigaction previousAction[NSIG];

void say(const char* text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t n = write(STDERR_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Only async-signal-safe calls: write, open, read, backtrace_symbols_fd (the
// unwinder was loaded before, see installCrashReport).
void onFatalSignal(int signal, siginfo_t* info, void* context) {
  char number[16];
  char* end = number + sizeof number;
  *--end = '\0';
  int value = signal;
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  say("\n*** zelk-test-crash: signal ");
  say(end);
  say(" (");
  say(sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
  say(") ");
  say(running);
  say("\n*** stack:\n");
  void* frames[128];
  backtrace_symbols_fd(frames, backtrace(frames, 128), STDERR_FILENO);
  say("*** maps:\n");
  if (const int maps = open("/proc/self/maps", O_RDONLY); maps >= 0) {
    char buffer[4096];
    for (ssize_t n; (n = read(maps, buffer, sizeof buffer)) > 0;) {
      if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(n)) != n) break;
    }
    close(maps);
  }
  say("*** zelk-test-crash end\n");
  // Then as before: a sanitizer's own report, or death by the signal (a
  // fault comes again on return, a sent signal is delivered once this returns).
  const struct sigaction& before = previousAction[signal];
  sigaction(signal, &before, nullptr);
  if (before.sa_flags & SA_SIGINFO) {
    if (before.sa_sigaction) before.sa_sigaction(signal, info, context);
  } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
    before.sa_handler(signal);
  } else if (info->si_code <= 0 || signal == SIGABRT || signal == SIGTERM) {
    raise(signal);
  }
}

void installCrashReport() {
  void* warmUp[1];
  backtrace(warmUp, 1);  // loads the unwinder now, not inside the handler
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    static char alternate[256 * 1024];  // the main thread's overflow still gets its report
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action{};
  action.sa_sigaction = onFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : kFatalSignals) sigaction(signal, &action, &previousAction[signal]);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTest);
}

#ifdef ZELK_UI_TEST
// The offscreen platform's own screen is 800 x 600, smaller than the main
// window's minimum size; tests see a desktop-sized one instead.
void useDesktopSizedOffscreenScreen(const std::filesystem::path& home) {
  if (std::getenv("QT_QPA_PLATFORM")) return;
  const std::filesystem::path config = home / "offscreen.json";
  std::ofstream(config) << R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1920,)"
                        << R"( "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  [[maybe_unused]] const std::filesystem::path home = zelk::test::isolateUserFolders(argc > 0 ? argv[0] : nullptr);
#ifdef ZELK_APP_TEST
  zelk::useInMemoryCredentialStores();
#endif
  ::testing::InitGoogleMock(&argc, argv);
  installCrashReport();
#ifdef ZELK_UI_TEST
  useDesktopSizedOffscreenScreen(home);
  QApplication app(argc, argv);
#endif
  const int result = RUN_ALL_TESTS();
#ifdef ZELK_APP_TEST
  // Work a test left on the pool (a best-effort log write, a watch's look)
  // uses process-wide objects (the database holder, the logger) that go once
  // main returns, so it ends first, as in the application, whose QApplication
  // waits for the pool when it goes.
  zelk::backgroundPool()->waitForDone();
#endif
  return result;
}
