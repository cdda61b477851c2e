// The two directories that the client data tools need, in declaration order,
// with their texts and their dispatch onto SetupStatusViewModel.
#pragma once

#include <QFuture>
#include <QString>

#include <optional>

namespace zelk {

class SetupStatusViewModel;

enum class DirectoryConfigTarget { clientDir, dbcPath };

inline constexpr DirectoryConfigTarget kDirectoryConfigTargets[] = {DirectoryConfigTarget::clientDir,
                                                                    DirectoryConfigTarget::dbcPath};

QString directoryConfigTargetLabel(DirectoryConfigTarget target);
QString directoryConfigTargetDescription(DirectoryConfigTarget target);
// A glyph name of the icon font, shown in the title of the directory dialog.
QString directoryConfigTargetIcon(DirectoryConfigTarget target);

std::optional<QString> pathOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel);
bool configuredOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel);
std::optional<QString> errorOf(DirectoryConfigTarget target, const SetupStatusViewModel& viewModel);
void clearError(DirectoryConfigTarget target, SetupStatusViewModel& viewModel);
void setError(DirectoryConfigTarget target, SetupStatusViewModel& viewModel, const QString& message);
QFuture<bool> save(DirectoryConfigTarget target, SetupStatusViewModel& viewModel, const QString& path);

}  // namespace zelk
