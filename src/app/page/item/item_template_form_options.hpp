// The choices of the item form: the option maps of its selects and the flag
// lists of its mask fields, in the order they are offered.
#pragma once

#include <QtGlobal>

#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk::item_form {

SelectOptionsPtr qualityOptions();
SelectOptionsPtr itemClassOptions();
// The subclasses of a class; empty outside 0-16.
SelectOptionsPtr subclassOptions(qint64 itemClass);
SelectOptionsPtr materialOptions();
SelectOptionsPtr inventoryTypeOptions();
SelectOptionsPtr sheathOptions();
SelectOptionsPtr bondingOptions();
SelectOptionsPtr foodTypeOptions();
SelectOptionsPtr ammoTypeOptions();
SelectOptionsPtr reputationRankOptions();
SelectOptionsPtr pageMaterialOptions();
SelectOptionsPtr languageOptions();
SelectOptionsPtr spellTriggerOptions();
SelectOptionsPtr statTypeOptions();

const std::vector<FlagItem>& bagFamilyFlags();
const std::vector<FlagItem>& itemFlags();
const std::vector<FlagItem>& extraFlags();
const std::vector<FlagItem>& customFlags();
const std::vector<FlagItem>& scalingStatValueFlags();
const std::vector<FlagItem>& allowableClassFlags();
const std::vector<FlagItem>& allowableRaceFlags();
const std::vector<FlagItem>& socketColourFlags();

}  // namespace zelk::item_form
