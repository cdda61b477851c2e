// The start-up sequence shared by main() and the screenshot check: the
// window, every service, the stale update directory, and the root view with
// the connection page. UI thread only.
#pragma once

#include <functional>

namespace zelk {

class MainWindow;
struct WriteDecidedEvent;

// Runs the start-up steps over the given window; returns when it is shown.
void startApplication(MainWindow& window);
// The editor's run, as main() makes it: the application, its window and the
// start-up steps, then the event loop until the user ends it; its exit code.
// `started` runs once the window is set up (a test's user).
int runApplication(int argc, char** argv, const std::function<void(MainWindow&)>& started = {});
// Ends the activity log's writer and keeps the entries still waiting for the
// next run (ActivityLogService::close); run as the application quits, and
// before Ctrl+Q ends the process (then not waiting for the try in flight).
void endActivityLog(bool waitForTry);
// Deletes a leftover .update_tmp directory of the application directory after start-up.
void cleanupStaleUpdateTemp();
// Shows, once, the reason a failed update left for the editor it started again.
void showUpdateResult();
// What became of a write of unknown outcome, over the root window: a success
// toast when it landed, a warning toast when it did not (the user may retry).
void showWriteDecision(const WriteDecidedEvent& event);

}  // namespace zelk
