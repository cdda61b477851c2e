// The Chinese names of three item_template columns: class, subclass (by
// class) and InventoryType; the position in each table is the column value.
// The item list shows them in its cells, the item form offers them as choices.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zelk {

extern const std::array<std::string_view, 17> kItemClassNames;
// Row by class 0-16, each of its own length.
extern const std::array<std::span<const std::string_view>, 17> kItemSubclassNames;
extern const std::array<std::string_view, 29> kInventoryTypeNames;

// The name of a value, or nothing for a value outside its table (each user
// decides what to show instead).
std::optional<std::string_view> itemClassName(long long classId);
std::optional<std::string_view> itemSubclassName(long long classId, long long subclass);
std::optional<std::string_view> inventoryTypeName(long long inventoryType);

}  // namespace zelk
