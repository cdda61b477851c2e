// The state of the icon extraction workflow, shared by the settings dialog and
// the first-run wizard: one instance for the process (a global-state view model
// of the service locator), so a run outlives the dialog that started it.
// UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>

#include <memory>
#include <optional>

#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "view_model/core/workflow_view_model.hpp"

namespace zelk {

class ConfigUtil;
class ExtractGameIconsUseCase;

// "提取结束，部分文件失败（成功 N，跳过 M）：" and the first five errors.
QString formatIconExtractionFailureSummary(const GameIconExtractionResult& result);

class IconExtractWorkflowViewModel : public WorkflowViewModel {
  Q_OBJECT

 public:
  IconExtractWorkflowViewModel(std::shared_ptr<ExtractGameIconsUseCase> useCase, std::shared_ptr<ConfigUtil> configUtil);
  ~IconExtractWorkflowViewModel() override;

  QProperty<std::optional<QString>> path;
  QProperty<std::optional<GameIconExtractionResult>> result;

  // Reads the configured client directory (nothing while a run is active).
  QFuture<void> prepare();
  // Starts a run over `path` (nothing while one is active).
  QFuture<void> start();
  QFuture<void> cancel();
  QFuture<void> retry();
  void setPath(const QString& text);
  bool isRunning() const;

  ExtractGameIconsUseCase& useCase() const { return *useCase_; }

 private:
  void applyProgress(quint64 generation, const GameIconExtractProgress& value);

  std::shared_ptr<ExtractGameIconsUseCase> useCase_;
};

}  // namespace zelk
