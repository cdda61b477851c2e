// Records of zelk.dbc_lock, the client's locks (eight entries of type, index, skill and action):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_LOCK_FIELDS(F) \
  F(id, "ID", Int, 0)           \
  F(type0, "Type0", Int, 0)     \
  F(type1, "Type1", Int, 0)     \
  F(type2, "Type2", Int, 0)     \
  F(type3, "Type3", Int, 0)     \
  F(type4, "Type4", Int, 0)     \
  F(type5, "Type5", Int, 0)     \
  F(type6, "Type6", Int, 0)     \
  F(type7, "Type7", Int, 0)     \
  F(index0, "Index0", Int, 0)   \
  F(index1, "Index1", Int, 0)   \
  F(index2, "Index2", Int, 0)   \
  F(index3, "Index3", Int, 0)   \
  F(index4, "Index4", Int, 0)   \
  F(index5, "Index5", Int, 0)   \
  F(index6, "Index6", Int, 0)   \
  F(index7, "Index7", Int, 0)   \
  F(skill0, "Skill0", Int, 0)   \
  F(skill1, "Skill1", Int, 0)   \
  F(skill2, "Skill2", Int, 0)   \
  F(skill3, "Skill3", Int, 0)   \
  F(skill4, "Skill4", Int, 0)   \
  F(skill5, "Skill5", Int, 0)   \
  F(skill6, "Skill6", Int, 0)   \
  F(skill7, "Skill7", Int, 0)   \
  F(action0, "Action0", Int, 0) \
  F(action1, "Action1", Int, 0) \
  F(action2, "Action2", Int, 0) \
  F(action3, "Action3", Int, 0) \
  F(action4, "Action4", Int, 0) \
  F(action5, "Action5", Int, 0) \
  F(action6, "Action6", Int, 0) \
  F(action7, "Action7", Int, 0)

#define ZELK_BRIEF_LOCK_FIELDS(F) \
  F(id, "ID", Int, 0)         \
  F(type0, "Type0", Int, 0)   \
  F(index0, "Index0", Int, 0) \
  F(skill0, "Skill0", Int, 0)

namespace zelk {

struct LockEntity {
  ZELK_RECORD_FIELDS(LockEntity, ZELK_LOCK_FIELDS)
};

struct BriefLockEntity {
  ZELK_LIST_ROW_FIELDS(BriefLockEntity, ZELK_BRIEF_LOCK_FIELDS)
};

// Searched by id alone.
using LockFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_LOCK_FIELDS
#undef ZELK_BRIEF_LOCK_FIELDS
