// Turns any failure caught at the UI boundary into the one Chinese sentence the
// user sees. The application's own exceptions never show their English text;
// a database failure says what happened and what to do, the server's or the
// client's own text following only as detail. Never throws.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "infrastructure/errors/error_kinds.hpp"

namespace zelk {

// Whether a failure is a write of unknown outcome (as its machine told it,
// WriteOutcomeUnknownException::toldAs, or the driver's own): its text is
// shown without a "…失败：" before it.
bool isWriteOutcomeUnknown(const std::exception_ptr& failure);

// A write of unknown outcome as the machine that made it tells it, in the
// words of its `verb` ("保存", "复制", "删除"): not a failure, being looked
// for; the detail names the cause of `failure` (the driver's) in Chinese.
std::string writeOutcomeUnknownText(std::string_view verb, const std::exception_ptr& failure);

// What became of a write of unknown outcome once decided: "已保存（编号 N）",
// "已复制", "已删除"; or that nothing was written and it may be tried again.
std::string writeLandedText(std::string_view verb, const std::optional<std::string>& number = std::nullopt);
std::string writeNotLandedText(std::string_view verb);
// A write of unknown outcome that could not be decided: what to check; the next write goes ahead.
std::string writeUndecidedText(std::string_view verb);
// A write landed but the list that shows it could not be read yet ("已保存，列表暂未刷新…").
std::string listNotRefreshedText(std::string_view verb);

std::string zelkErrorMessage(const std::exception& error);
std::string zelkErrorMessage(const std::exception_ptr& error);

// "必须在 0 到 7 之间", or "不能小于 0" without an upper end: the rule of a range a
// value broke, as every range message words it.
std::string valueRangeRule(std::int64_t min, const std::optional<std::int64_t>& max);

}  // namespace zelk
