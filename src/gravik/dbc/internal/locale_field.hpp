// The 16 locale slots of a localized string, and the blocks of fields built
// from them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gravik/dbc/field.hpp"

namespace gravik {

inline constexpr std::array<std::string_view, 16> kDbcLocales = {"enUS", "koKR", "frFR", "deDE", "zhCN", "zhTW",
                                                                 "esES", "esMX", "ruRU", "jaJP", "ptPT", "ptBR",
                                                                 "itIT", "unk1", "unk2", "unk3"};

// 16 string fields "<name>_<locale>" from index start, labelled "<label> (<language>)".
std::vector<Field> createLocaleFields(int start, const std::string& name, const std::string& label);
// The same and "<name>_Flags" (int32) at start + 16, labelled "<label> 标志".
std::vector<Field> createLocaleFieldsWithFlag(int start, const std::string& name, const std::string& label);

}  // namespace gravik
