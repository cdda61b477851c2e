// The texts and icons of the DBC export dialog, in one place for its files.
#pragma once

#include <QString>

namespace zelk::dbc_export_text {

// Labels are kept as plain UTF-8 literals that cost nothing until tr8() turns them into a QString,
// while icon names are ready-made strings handed directly to the widget helpers.
inline constexpr const char* kTitle = "导出 DBC";
inline constexpr const char* kTitleDone = "导出完成";
inline constexpr const char* kTitleRunning = "正在导出 DBC";
inline constexpr const char* kLoading = "正在读取表统计…";
inline constexpr const char* kHint = "将数据库中的 DBC 表写出为 .dbc 文件。空表会自动跳过。";
inline constexpr const char* kDirLabel = "输出目录";
inline constexpr const char* kDirPlaceholder = "选择导出目录";
inline constexpr const char* kRetry = "重试";
inline constexpr const char* kSelectAll = "全选";
inline constexpr const char* kUnselectAll = "取消全选";
inline constexpr const char* kSearch = "搜索表名…";
inline constexpr const char* kFileHeader = "文件";
inline constexpr const char* kCountHeader = "记录数";
// Shown when a search leaves no rows; the next text is for an empty list without a search.
inline constexpr const char* kNoMatch = "没有匹配的表";
inline constexpr const char* kNoTables = "没有可导出的表";
inline constexpr const char* kClose = "关闭";
inline constexpr const char* kStart = "开始导出";
inline constexpr const char* kDone = "完成";
// QString cannot be constexpr here, so these are inline constants: one object shared by the files
// that include the header.
inline const QString kIconTitle = QStringLiteral("fileOutput");
inline const QString kIconSuccess = QStringLiteral("circleCheck");
inline const QString kIconError = QStringLiteral("circleAlert");
inline const QString kIconWarning = QStringLiteral("triangleAlert");
inline const QString kIconStart = QStringLiteral("download");
inline const QString kIconSearch = QStringLiteral("search");

// Only decodes UTF-8 and looks up no translation. Each call builds a new string.
inline QString tr8(const char* text) { return QString::fromUtf8(text); }

}  // namespace zelk::dbc_export_text
