// The item name tables: lengths per class, the repeated names, and values
// outside a table, which have no name.
#include <gtest/gtest.h>

#include "constant/item_class_names.hpp"

namespace {

using namespace zelk;

// Pins the size of each subclass row and some names, then checks that an index below zero or past
// the end of a table gives no value.
TEST(ItemClassNamesTest, RowsHaveTheirOwnLengths) {
  // The position is the class number, from 0 to 16.
  const std::size_t lengths[] = {9, 9, 21, 9, 11, 1, 5, 16, 1, 11, 1, 4, 1, 2, 1, 6, 12};
  for (std::size_t c = 0; c < kItemSubclassNames.size(); ++c) {
    EXPECT_EQ(kItemSubclassNames[c].size(), lengths[c]) << "class " << c;
  }
  EXPECT_EQ(*itemSubclassName(2, 11), "外来的");
  EXPECT_EQ(*itemSubclassName(2, 12), "外来的");
  EXPECT_EQ(*itemSubclassName(16, 0), "无");
  EXPECT_EQ(*itemSubclassName(16, 10), "无");
  // Class 2 has 21 names, so 20 is its last index and 21, tested below, the first without a name.
  EXPECT_EQ(*itemSubclassName(2, 20), "钓鱼竿");
  EXPECT_EQ(*itemClassName(16), "雕文");
  EXPECT_EQ(*inventoryTypeName(28), "圣物");
}

TEST(ItemClassNamesTest, ValuesOutsideATableHaveNoName) {
  EXPECT_FALSE(itemClassName(17));
  EXPECT_FALSE(itemClassName(-1));
  EXPECT_FALSE(itemSubclassName(2, 21));
  EXPECT_FALSE(itemSubclassName(17, 0));
  EXPECT_FALSE(itemSubclassName(0, -1));
  EXPECT_FALSE(inventoryTypeName(29));
  EXPECT_FALSE(inventoryTypeName(-1));
}

}  // namespace
