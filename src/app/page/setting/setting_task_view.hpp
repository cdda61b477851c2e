// How the settings page and the first-run wizard see one workflow view model
// (the DBC import, the DBC export, the icon extraction): its observable values
// and its operations, taken from any view model with those member names. The
// import adds its table check and the counts of its last result. Holds
// references: the view model must outlive the view. UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "view_model/core/workflow_status.hpp"

namespace zelk {

struct SettingTaskView {
  QProperty<WorkflowStatus>* status = nullptr;
  QProperty<std::optional<double>>* progress = nullptr;
  QProperty<QString>* message = nullptr;
  QProperty<QString>* detail = nullptr;
  QProperty<std::optional<QString>>* error = nullptr;
  std::function<bool()> isRunning;
  std::function<void(const QString&)> setPath;
  std::function<QFuture<void>()> start;
  std::function<QFuture<void>()> retry;
  std::function<QFuture<void>()> cancel;
  // The import only.
  std::function<QFuture<void>()> checkTables;
  std::function<bool()> tablesReady;
  // Files written and skipped by the last run; {0, 0} without a result.
  std::function<std::pair<long long, long long>()> resultCounts;
  // The files the last run skipped as empty; none without a result.
  std::function<std::vector<std::string>()> resultSkippedFiles;
  // Every value whose change should redraw what shows the task.
  std::vector<QUntypedBindable> watched;

  // Preparing, running or cancelling.
  bool busy() const { return status && zelk::isActive(status->value()); }
  WorkflowStatus statusValue() const { return status ? status->value() : WorkflowStatus::idle; }
};

// The observable state alone (what the settings page reads of the export).
template <class ViewModel>
SettingTaskView settingTaskStatusView(ViewModel& vm) {
  SettingTaskView view;
  view.status = &vm.status;
  view.progress = &vm.progress;
  view.message = &vm.message;
  view.detail = &vm.detail;
  view.error = &vm.error;
  view.isRunning = [&vm] { return vm.isRunning(); };
  view.watched = {QUntypedBindable(&vm.status), QUntypedBindable(&vm.progress), QUntypedBindable(&vm.message),
                  QUntypedBindable(&vm.detail), QUntypedBindable(&vm.error), QUntypedBindable(&vm.result)};
  return view;
}

template <class ViewModel>
SettingTaskView settingTaskView(ViewModel& vm) {
  SettingTaskView view = settingTaskStatusView(vm);
  view.setPath = [&vm](const QString& path) { vm.setPath(path); };
  view.start = [&vm] { return vm.start(); };
  view.retry = [&vm] { return vm.retry(); };
  view.cancel = [&vm] { return vm.cancel(); };
  return view;
}

template <class ViewModel>
SettingTaskView settingImportTaskView(ViewModel& vm) {
  SettingTaskView view = settingTaskView(vm);
  view.checkTables = [&vm] { return vm.checkTables(); };
  view.tablesReady = [&vm] { return vm.tablesReady(); };
  view.resultCounts = [&vm]() -> std::pair<long long, long long> {
    const auto& result = vm.result.value();
    if (!result) return {0, 0};
    return {static_cast<long long>(result->written), static_cast<long long>(result->skipped)};
  };
  view.resultSkippedFiles = [&vm]() -> std::vector<std::string> {
    const auto& result = vm.result.value();
    return result ? result->skippedFiles : std::vector<std::string>{};
  };
  return view;
}

}  // namespace zelk
