/*
 * Maps each directory target to its texts, its icon and the matching members of
 * SetupStatusViewModel, so callers can handle both directories with the same code. It keeps no
 * state: paths, errors and saving all belong to the view model passed in.
 */
#include "view_model/setting/directory_config_target.hpp"

#include "view_model/setting/setup_status_view_model.hpp"

namespace zelk {

QString directoryConfigTargetLabel(DirectoryConfigTarget target) {
  switch (target) {
    case DirectoryConfigTarget::clientDir:
      return QStringLiteral("客户端目录");
    case DirectoryConfigTarget::dbcPath:
      return QStringLiteral("服务端 DBC 目录");
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers that
  // check enum switches can point out a new target that has no label.
  return {};
}

QString directoryConfigTargetDescription(DirectoryConfigTarget target) {
  switch (target) {
    case DirectoryConfigTarget::clientDir:
      return QStringLiteral("魔兽客户端根目录（含 Data 目录），用于从 MPQ 归档提取游戏图标。");
    case DirectoryConfigTarget::dbcPath:
      return QStringLiteral(
          "包含 Spell.dbc、Faction.dbc 等 .dbc 文件的目录，用于导入 DBC 数据到 zelk 库（以 DBC 为准覆盖对应表）。");
  }
  return {};
}

QString directoryConfigTargetIcon(DirectoryConfigTarget target) {
  // Unlike the switches above, this and the functions below treat every target other than
  // clientDir as dbcPath. A third target would need its own branch in each of them.
  return target == DirectoryConfigTarget::clientDir ? QStringLiteral("gamepad2") : QStringLiteral("database");
}

// The optional is passed on as the view model holds it.
std::optional<QString> pathOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel) {
  return target == DirectoryConfigTarget::clientDir ? viewModel.clientDir.value() : viewModel.dbcPath.value();
}

bool configuredOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel) {
  return target == DirectoryConfigTarget::clientDir ? viewModel.isClientDirConfigured()
                                                    : viewModel.isDbcPathConfigured();
}

std::optional<QString> errorOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel) {
  return target == DirectoryConfigTarget::clientDir ? viewModel.clientDirError.value()
                                                    : viewModel.dbcPathError.value();
}

void clearError(DirectoryConfigTarget target, SetupStatusViewModel& viewModel) {
  // Bound by reference so that the assignment reaches the view model's own member; nullopt stands
  // for no error.
  auto& error = target == DirectoryConfigTarget::clientDir ? viewModel.clientDirError : viewModel.dbcPathError;
  error = std::nullopt;
}

void setError(DirectoryConfigTarget target, SetupStatusViewModel& viewModel, const QString& message) {
  // Replaces an earlier message for this target and leaves the other target's error alone.
  auto& error = target == DirectoryConfigTarget::clientDir ? viewModel.clientDirError : viewModel.dbcPathError;
  error = message;
}

QFuture<bool> save(DirectoryConfigTarget target, SetupStatusViewModel& viewModel, const QString& path) {
  // The future comes straight from the view model's save method; nothing is checked or reported
  // here.
  return target == DirectoryConfigTarget::clientDir ? viewModel.saveClientDir(path) : viewModel.saveDbcPath(path);
}

}  // namespace zelk
