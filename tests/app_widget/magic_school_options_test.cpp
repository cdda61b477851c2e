// The seven magic schools every school select offers (a creature's melee
// school, a resistance row, an enchantment's resistance) and the name a list
// shows for a number, known or not.
#include <gtest/gtest.h>

#include "widget/magic_school_options.hpp"

namespace zelk {
namespace {

TEST(MagicSchools, SevenNamedSchoolsAndAnUnknownNumberShownAsItself) {
  const QStringList names{QStringLiteral("物理"), QStringLiteral("神圣"), QStringLiteral("火焰"), QStringLiteral("自然"),
                          QStringLiteral("冰霜"), QStringLiteral("暗影"), QStringLiteral("奥术")};
  const auto& options = *magicSchoolOptions();
  ASSERT_EQ(options.size(), std::size_t(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) {
    EXPECT_EQ(options[std::size_t(i)].first, qint64(i));
    EXPECT_EQ(options[std::size_t(i)].second, names[i]);
    EXPECT_EQ(magicSchoolName(i), names[i]);
  }
  // A resistance row takes schools 1 to 6 only.
  const auto& resistances = *resistanceSchoolOptions();
  ASSERT_EQ(resistances.size(), 6u);
  for (std::size_t i = 0; i < resistances.size(); ++i) EXPECT_EQ(resistances[i], options[i + 1]);
  EXPECT_EQ(magicSchoolName(7), QStringLiteral("未知 (7)"));
  EXPECT_EQ(magicSchoolName(-1), QStringLiteral("未知 (-1)"));
}

}  // namespace
}  // namespace zelk
