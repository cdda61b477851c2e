// What the 24 data columns Data0 .. Data23 of a game object mean for each of
// its types: per type and column a label and how the value is edited (a plain
// number, a select with named values, or the id of a row of another table).
// Columns a type does not describe are "未使用" (not used). Constant data.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <utility>

#include "constant/integer_field_spec.hpp"

namespace zelk {

// The tables a data column can name, in declaration order.
enum class GameObjectDataReference {
  none,
  area,
  cinematicSequence,
  creatureTemplate,
  destructibleModelData,
  gameObjectLoot,
  gameObjectDisplayInfo,
  gameObjectTemplate,
  gossipMenu,
  lock,
  map,
  pageText,
  questTemplate,
  spell,
  spellFocusObject,
  taxiPath,
};

// "GameObjectDataReference.lock".
QString toString(GameObjectDataReference reference);

using GameObjectDataFieldSpec = IntegerFieldSpec<GameObjectDataReference>;

// The columns one type describes, by index 0 to 23.
class GameObjectDataSchema {
 public:
  GameObjectDataSchema() = default;
  explicit GameObjectDataSchema(std::map<int, GameObjectDataFieldSpec> fields) : fields_(std::move(fields)) {}

  // The column's description, or "未使用" (not used) when the schema has none.
  GameObjectDataFieldSpec field(int index) const;
  const std::map<int, GameObjectDataFieldSpec>& fields() const { return fields_; }

 private:
  std::map<int, GameObjectDataFieldSpec> fields_;
};

inline constexpr int kGameObjectDataFieldCount = 24;

// The schemas by type; 28 of the 36 types have one.
const std::map<std::int64_t, GameObjectDataSchema>& gameObjectDataSchemas();

// The description of column `index` for `type`; an index outside 0 .. 23
// throws std::out_of_range ("index"). A type without a schema, or a column
// its schema does not list, gives "未使用" (not used).
GameObjectDataFieldSpec gameObjectDataFieldSpec(std::int64_t type, int index);

}  // namespace zelk
