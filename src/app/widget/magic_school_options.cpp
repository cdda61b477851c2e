/*
 * Keeps the school names in one array indexed by school number, from which the two shared option
 * lists and the name lookup are all drawn.
 */
#include "widget/magic_school_options.hpp"

#include "constant/unknown_value_text.hpp"

#include <array>
#include <cstddef>

namespace zelk {

namespace {

constexpr std::array<const char*, 7> kSchools{"物理", "神圣", "火焰", "自然", "冰霜", "暗影", "奥术"};

// An option's value stays the array index and is not renumbered: starting at 1 gives six options,
// with values 1 to 6.
std::shared_ptr<const ZelkSelectOptions<qint64>> schoolsFrom(std::size_t first) {
  ZelkSelectOptions<qint64> list;
  for (std::size_t i = first; i < kSchools.size(); ++i) list.emplace_back(qint64(i), QString::fromUtf8(kSchools[i]));
  return std::make_shared<const ZelkSelectOptions<qint64>>(std::move(list));
}

}  // namespace

const std::shared_ptr<const ZelkSelectOptions<qint64>>& magicSchoolOptions() {
  static const auto options = schoolsFrom(0);
  return options;
}

const std::shared_ptr<const ZelkSelectOptions<qint64>>& resistanceSchoolOptions() {
  static const auto options = schoolsFrom(1);
  return options;
}

QString magicSchoolName(std::int64_t school) {
  if (school >= 0 && school < std::int64_t(kSchools.size())) return QString::fromUtf8(kSchools[std::size_t(school)]);
  return unknownValueText(school);
}

}  // namespace zelk
