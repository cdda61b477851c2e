// The data schema of the game object types: labels, editor kinds, options and
// reference tables of chosen columns, the types without a schema, the columns
// a schema leaves out, and the refused index.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "constant/game_object_constants.hpp"

namespace {

using namespace zelk;
using R = GameObjectDataReference;

// Returns a std::string so that EXPECT_EQ against a literal compares the text, and a failure
// prints it.
std::string label(std::int64_t type, int index) {
  return integerFieldSpecLabel(gameObjectDataFieldSpec(type, index)).toStdString();
}
IntegerFieldEditor editor(std::int64_t type, int index) {
  return integerFieldEditorOf(gameObjectDataFieldSpec(type, index));
}
// Gives the table only when the spec holds the reference alternative. For a select or number
// column get_if yields null and the result is nullopt, so 0/1 gives R::lock and 0/0 gives nothing.
std::optional<R> referenceOf(std::int64_t type, int index) {
  // The spec needs a name here: get_if takes its address, and ref points into it until the enum
  // value is copied out.
  const auto spec = gameObjectDataFieldSpec(type, index);
  if (const auto* ref = std::get_if<IntegerReferenceFieldSpec<R>>(&spec)) return ref->reference;
  return std::nullopt;
}

TEST(GameObjectDataSchemaTest, ChosenColumnsHaveTheirLabelsEditorsAndTables) {
  const struct {
    std::int64_t type;
    int index;
    const char* label;
    IntegerFieldEditor editor;
    // Set exactly in the rows whose editor is reference; select and number rows expect nullopt.
    std::optional<R> reference;
  } cases[] = {
      {3, 1, "掉落模板", IntegerFieldEditor::reference, R::gameObjectLoot},
      {0, 1, "锁 ID", IntegerFieldEditor::reference, R::lock},
      {0, 0, "初始开启", IntegerFieldEditor::select, std::nullopt},
      {0, 6, "寻路忽略", IntegerFieldEditor::select, std::nullopt},
      {0, 2, "自动关闭时间", IntegerFieldEditor::number, std::nullopt},
      {2, 3, "对话菜单", IntegerFieldEditor::reference, R::gossipMenu},
      {8, 0, "法术焦点 ID", IntegerFieldEditor::reference, R::spellFocusObject},
      {9, 0, "页面文本", IntegerFieldEditor::reference, R::pageText},
      {10, 20, "设置世界状态", IntegerFieldEditor::select, std::nullopt},
      {13, 1, "过场动画", IntegerFieldEditor::reference, R::cinematicSequence},
      {15, 0, "飞行路径", IntegerFieldEditor::reference, R::taxiPath},
      {15, 6, "地图 ID", IntegerFieldEditor::reference, R::map},
      {21, 0, "生物模板", IntegerFieldEditor::reference, R::creatureTemplate},
      {23, 2, "区域 ID", IntegerFieldEditor::reference, R::area},
      {29, 21, "单向", IntegerFieldEditor::select, std::nullopt},
      {32, 0, "椅子高度", IntegerFieldEditor::select, std::nullopt},
      {33, 4, "损坏显示 ID", IntegerFieldEditor::reference, R::gameObjectDisplayInfo},
      {33, 18, "可破坏模型", IntegerFieldEditor::reference, R::destructibleModelData},
      {35, 0, "暂停时触发", IntegerFieldEditor::number, std::nullopt},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
  // type/index tells which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(label(c.type, c.index), c.label) << c.type << "/" << c.index;
    EXPECT_EQ(editor(c.type, c.index), c.editor) << c.type << "/" << c.index;
    EXPECT_EQ(referenceOf(c.type, c.index), c.reference) << c.type << "/" << c.index;
    // A described number column such as 0/2 has the same editor kind as an undescribed one, so the
    // used flag is checked as well.
    EXPECT_TRUE(integerFieldSpecUsed(gameObjectDataFieldSpec(c.type, c.index)));
  }
}

TEST(GameObjectDataSchemaTest, UndescribedColumnsAndTypesAreUnusedNumbers) {
  // Type 33 skips 6 to 8 between "损坏态生命值" and "损坏状态事件".
  EXPECT_EQ(label(33, 5), "损坏态生命值");
  // The gap must not shift later columns: the label after 6 to 8 is still found at index 9.
  EXPECT_EQ(label(33, 9), "损坏状态事件");
  // 23 is the last index accepted, since 24 throws.
  for (const int index : {6, 7, 8, 23}) {
    EXPECT_EQ(label(33, index), "未使用") << index;
    EXPECT_FALSE(integerFieldSpecUsed(gameObjectDataFieldSpec(33, index)));
  }
  // No schema: the eight types without one, a type outside the 36, a negative one.
  for (const std::int64_t type : {4, 14, 16, 17, 19, 20, 28, 34, 36, 40, -1}) {
    // Every column is walked for each type, and the ASSERTs end the test at the first mismatch
    // instead of repeating it for the rest.
    for (int index = 0; index < kGameObjectDataFieldCount; ++index) {
      const auto spec = gameObjectDataFieldSpec(type, index);
      ASSERT_EQ(integerFieldEditorOf(spec), IntegerFieldEditor::number) << type;
      ASSERT_FALSE(integerFieldSpecUsed(spec)) << type << "/" << index;
      ASSERT_EQ(integerFieldSpecLabel(spec).toStdString(), "未使用");
    }
  }
  // Types 0 to 35 make 36, less the eight listed above without a schema: 28. Giving one of those a
  // schema changes both this count and that list.
  EXPECT_EQ(gameObjectDataSchemas().size(), 28u);
}

TEST(GameObjectDataSchemaTest, SelectOptionsOfTheSharedKinds) {
  const auto options = [](std::int64_t type, int index) {
    // std::get throws if the column is not a select, which fails the test. The options are
    // returned by value because the spec is a temporary.
    return std::get<IntegerSelectFieldSpec>(gameObjectDataFieldSpec(type, index)).options;
  };
  using Options = std::vector<std::pair<qint64, QString>>;
  // Whole vectors are compared, so the stored values and their order count as much as the labels.
  EXPECT_EQ(options(6, 4), (Options{{0, QStringLiteral("非炸弹陷阱")},
                                    {1, QStringLiteral("炸弹陷阱")},
                                    {2, QStringLiteral("自动关闭陷阱")}}));
  EXPECT_EQ(options(7, 1), (Options{{0, QStringLiteral("低")}, {1, QStringLiteral("中")}, {2, QStringLiteral("高")}}));
  // "初始开启" of five types.
  const std::pair<std::int64_t, int> startOpen[] = {{0, 0}, {1, 0}, {11, 1}, {30, 0}, {35, 1}};
  // The column differs by type: index 0 for types 0, 1 and 30, but index 1 for 11 and 35.
  for (const auto& [type, index] : startOpen) {
    EXPECT_EQ(label(type, index), "初始开启");
    EXPECT_EQ(options(type, index), (Options{{0, QStringLiteral("否")}, {1, QStringLiteral("是")}})) << type;
  }
}

TEST(GameObjectDataSchemaTest, AnIndexOutsideTheColumnsIsRefusedFirst) {
  for (const int index : {-1, 24, 100}) {
    // Type 4 has no schema and 99 is no type, yet both must throw like type 0. With a valid index
    // they would get the unused number spec, so this shows that the index is checked before the
    // type.
    for (const std::int64_t type : {0, 4, 99}) {
      EXPECT_THROW(gameObjectDataFieldSpec(type, index), std::out_of_range) << type << "/" << index;
    }
  }
  EXPECT_EQ(toString(R::lock), QStringLiteral("GameObjectDataReference.lock"));
  // The enumerator none has a text of its own; it is not the nullopt that referenceOf returns.
  EXPECT_EQ(toString(R::none), QStringLiteral("GameObjectDataReference.none"));
}

}  // namespace
