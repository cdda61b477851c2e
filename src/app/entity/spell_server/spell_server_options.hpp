// The fixed choices of the spell server tables: the link types of
// spell_linked_spell, the quest status, race, gender and autocast choices of
// spell_area, and the 32 custom attributes of spell_custom_attr. The lists and
// their table cells both read these.
#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

#include "constant/flag_item.hpp"

namespace zelk {

using SpellServerChoices = std::vector<std::pair<qint64, QString>>;

// 0 "施放", 1 "命中", 2 "光环".
const SpellServerChoices& spellLinkTypes();
// The name of a link type, or the type in decimal.
QString spellLinkTypeLabel(qint64 type);

const std::vector<FlagItem>& spellAreaQuestStatusFlags();
const std::vector<FlagItem>& spellAreaRaceFlags();
const SpellServerChoices& spellAreaGenders();
const SpellServerChoices& spellAreaAutocastChoices();

const std::vector<FlagItem>& spellCustomAttrFlags();

}  // namespace zelk
