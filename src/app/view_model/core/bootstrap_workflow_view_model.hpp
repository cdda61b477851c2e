// The connection page's state: the five inputs, the workflow status and the
// result of the last bootstrap. One per page. Each prepare/start remembers the
// run counter and drops its result when a newer run or dispose moved it on.
// UI thread only; the use case runs in the background.
#pragma once

#include <QFuture>
#include <QObject>
#include <QProperty>
#include <memory>
#include <optional>

#include "use_case/bootstrap/bootstrap_application_use_case.hpp"
#include "view_model/core/workflow_status.hpp"
#include "form_model/field_controller.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

class ConfigUtil;

// The port in the text, 1 to 65535 (decimal with an optional sign, or 0x hex); nothing otherwise.
std::optional<int> parseMysqlPort(const QString& text);

class BootstrapWorkflowViewModel : public QObject, public FieldControllerMixin {
 public:
  BootstrapWorkflowViewModel();
  BootstrapWorkflowViewModel(std::shared_ptr<BootstrapApplicationUseCase> useCase, std::shared_ptr<ConfigUtil> config);
  ~BootstrapWorkflowViewModel() override;

  StringFieldController& hostController();
  StringFieldController& portController();
  StringFieldController& databaseController();
  StringFieldController& usernameController();
  StringFieldController& passwordController();

  QProperty<WorkflowStatus> status{WorkflowStatus::idle};
  QProperty<std::optional<double>> progress;
  QProperty<QString> message;
  QProperty<QString> detail;
  QProperty<std::optional<QString>> error;
  // Set by prepare when config.yaml could not be used and was moved aside (once per process).
  QProperty<std::optional<QString>> notice;
  QProperty<std::optional<BootstrapApplicationResult>> result;
  QProperty<QString> appVersion;

  QFuture<void> prepare();
  QFuture<void> start();
  void dispose();

 private:
  bool isActive() const;
  StringFieldController& controller(StringFieldController*& slot);

  std::shared_ptr<BootstrapApplicationUseCase> useCase_;
  std::shared_ptr<ConfigUtil> config_;
  StringFieldController* host_ = nullptr;
  StringFieldController* port_ = nullptr;
  StringFieldController* database_ = nullptr;
  StringFieldController* username_ = nullptr;
  StringFieldController* password_ = nullptr;
  int runCounter_ = 0;
  bool disposed_ = false;
};

}  // namespace zelk
