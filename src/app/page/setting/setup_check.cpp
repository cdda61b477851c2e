/*
 * Wraps the registered import and icon view models as task views and, once the directory settings
 * are loaded, decides whether the first-run wizard opens.
 */
#include "page/setting/setup_check.hpp"

#include <QPointer>
#include <QWidget>

#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"
#include "view_model/setting/setup_status_view_model.hpp"

namespace zelk {

std::optional<SettingTaskView> applicationImportTask() {
  auto& locator = ServiceLocator::instance();
  // The view would keep pointers into the view model, so none is made without a registered one.
  if (!locator.isRegistered<DbcImportWorkflowViewModel>()) return std::nullopt;
  return settingImportTaskView(locator.get<DbcImportWorkflowViewModel>());
}

std::optional<SettingTaskView> applicationIconTask() {
  auto& locator = ServiceLocator::instance();
  if (!locator.isRegistered<IconExtractWorkflowViewModel>()) return std::nullopt;
  return settingTaskView(locator.get<IconExtractWorkflowViewModel>());
}

void runSetupCheck(QWidget* shell) {
  auto& locator = ServiceLocator::instance();
  if (!locator.isRegistered<SetupStatusViewModel>()) return;
  auto importTask = applicationImportTask();
  auto iconTask = applicationIconTask();
  if (!importTask || !iconTask) return;
  SetupStatusViewModel& setup = locator.get<SetupStatusViewModel>();
  // Becomes null if the shell is destroyed while the settings load; the handler tests it before
  // using it as the wizard's context. The two task views are captured by value because this
  // function returns before the handler runs.
  QPointer<QWidget> context(shell);
  setup.prepare().then(QCoreApplication::instance(),
                       guardedBy(shell, [context, &setup, importTask, iconTask](QFuture<void> prepared) {
                         // A configuration that cannot be read counts as nothing configured.
                         (void)futureError(prepared);
                         if (!context || setup.isSetupComplete()) return;
                         SetupWizardDialog::open(context, setup, *importTask, *iconTask);
                       }));
}

}  // namespace zelk
