// The description of zelk.dbc_spell_icon: the name text is found anywhere in the texture path.
#include "repository/spell/spell_icon_repository.hpp"

namespace zelk {

const LookupSpec<SpellIconFilter>& SpellIconRepository::spec() {
  static const LookupSpec<SpellIconFilter> kSpec{
      .table = "zelk.dbc_spell_icon",
      .briefColumns = {"ID", "TextureFilename"},
      .conditions = {idCondition(&SpellIconFilter::id, "ID"), likeCondition(&SpellIconFilter::name, "TextureFilename")},
  };
  return kSpec;
}

SpellIconRepository::SpellIconRepository() : LookupRepository(spec()) {}

}  // namespace zelk
