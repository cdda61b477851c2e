// The shell's set-up check and the process-wide task views that the settings
// page and the first-run wizard drive. UI thread only.
#pragma once

#include <optional>

#include "page/setting/setting_task_view.hpp"

class QWidget;

namespace zelk {

// The DBC import and icon extraction view models of the service
// locator as task views; none while that tool is not registered.
std::optional<SettingTaskView> applicationImportTask();
std::optional<SettingTaskView> applicationIconTask();

// Loads the directory settings and, while the set-up is incomplete, opens the
// first-run wizard over the window of shell. Does nothing when the set-up
// services are not registered (a shell made by a test).
void runSetupCheck(QWidget* shell);

}  // namespace zelk
