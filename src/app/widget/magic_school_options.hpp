// The seven magic schools, 0 "物理" to 6 "奥术": the options of every select
// that picks one (a creature's melee school, a resistance row's school, an
// enchantment's resistance, an item's damage types, a resistance aura's misc
// value) and the name a list shows for a school number.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>

#include "widget/zelk_shad_select.hpp"

namespace zelk {

const std::shared_ptr<const ZelkSelectOptions<qint64>>& magicSchoolOptions();
// The six schools a resistance row may hold, 1 "神圣" to 6 "奥术": physical
// damage has no resistance row (the table refuses school 0).
const std::shared_ptr<const ZelkSelectOptions<qint64>>& resistanceSchoolOptions();
// The school's name, or "未知 (n)" for a number outside 0 to 6.
QString magicSchoolName(std::int64_t school);

}  // namespace zelk
