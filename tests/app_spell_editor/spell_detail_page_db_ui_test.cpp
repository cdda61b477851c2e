// The spell detail page offscreen against the server: each tab of a stored
// spell, a new spell whose tabs unlock at its first save, and the effect
// sections' worked cases (aura 22 with misc value 2 shows 火焰, 22 -> 13 keeps
// the value as flags, effect 80 enables 连击点数, the chain targets enabling
// 效果伤害倍率 while typing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "app_spell_editor/spell_editor_db.hpp"
#include "di/subsystem_registration.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "page/spell/spell_effect_section.hpp"
#include "page/spell/spell_view.hpp"
#include "support/application_look.hpp"
#include "support/form_check.hpp"
#include "support/real_cases.hpp"
#include "support/qt_wait.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/dbc_locale_field_editor.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_text_area.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// The text of a one-line or a multi-line input.
QString textOf(QWidget* input) {
  if (auto* line = qobject_cast<QLineEdit*>(input)) return line->text();
  if (auto* area = qobject_cast<QPlainTextEdit*>(input)) return area->toPlainText();
  return {};
}

// Replaces the whole text as typing over a selection does.
void typeOver(QWidget* input, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(input)) {
    line->selectAll();
    line->insert(text);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(input)) {
    area->selectAll();
    area->insertPlainText(text);
  }
}

class SpellDetailPageUiTest : public test::SpellEditorDbTest {
 protected:
  void SetUp() override {
    SpellEditorDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    // The loot and spell server tabs take their view models from the locator.
    for (auto group : {di::Group::Repositories, di::Group::InteractionViewModels}) {
      registerLootServices(locator, group);
      registerSpellServerServices(locator, group);
    }
    locator.registerSingleton(repository);
    locator.registerSingleton(bus);
  }
  void TearDown() override {
    page.reset();
    SpellEditorDbTest::TearDown();
  }

  void open(std::optional<std::int64_t> id) {
    page = std::make_unique<SpellDetailPage>(id, std::make_unique<SpellDetailViewModel>(repository, bus));
    page->resize(1400, 900);
    page->show();
    ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().loading.value() && page->viewModel().record.value(); }));
  }
  void select(int index) {
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
  }
  SpellView* form() const { return dynamic_cast<SpellView*>(page->tabPage(0)); }
  SpellEffectSection* effect(int slot) const { return form()->effectSection(slot); }
  bool editable(int slot, const char* field) const {
    QWidget* w = effect(slot)->control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return !edit->isReadOnly();
    return w && w->isEnabled();
  }
  template <class W>
  W* misc(int slot) const {
    return dynamic_cast<W*>(effect(slot)->miscValue()->control());
  }

  std::shared_ptr<SpellRepository> repository = std::make_shared<SpellRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::unique_ptr<SpellDetailPage> page;
};

TEST_F(SpellDetailPageUiTest, AStoredSpellShowsEveryTab) {
  open(1);
  for (int i = 1; i < SpellDetailPage::kTabCount; ++i) {
    select(i);
    EXPECT_EQ(page->tabs()->index(), i) << "tab " << i;
    EXPECT_NE(page->tabPage(i), nullptr) << "tab " << i;
  }
  EXPECT_EQ(page->pageKey(1), QStringLiteral("bonus-1"));
  EXPECT_EQ(page->pageKey(7), QStringLiteral("loot-1"));
  select(0);
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(form()->control("nameLangZhCN"))->text(), QString::fromUtf8("火球术 \"炎\" it's"));
  for (ZelkLocaleControl* picker : form()->localePickers()) EXPECT_TRUE(picker->button()->isEnabled());
  auto* mechanic = dynamic_cast<ZelkShadSelect<qint64>*>(form()->control("mechanic"));
  ASSERT_NE(mechanic, nullptr);
  EXPECT_EQ(mechanic->currentText(), QStringLiteral("未知 (37)"));
  auto* power = dynamic_cast<ZelkShadSelect<qint64>*>(form()->control("powerType"));
  EXPECT_EQ(power->currentText(), QStringLiteral("生命值"));
}

// The languages dialog of each of the four texts, opened from the form: it writes its own 15 slots, never the
// form's unsaved zhCN text (which goes back into the form) and never another text's slots.
TEST_F(SpellDetailPageUiTest, EachLanguagesDialogWritesOnlyItsOwnSlotsAndNeverTheDraft) {
  open(1);
  const struct {
    const char* field;
    std::string own;
    std::string other;
  } texts[] = {{"nameLangZhCN", "Name_lang", "NameSubtext_lang"},
               {"nameSubtextLangZhCN", "NameSubtext_lang", "Description_lang"},
               {"descriptionLangZhCN", "Description_lang", "AuraDescription_lang"},
               {"auraDescriptionLangZhCN", "AuraDescription_lang", "Name_lang"}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.field);
    QWidget* input = form()->control(t.field);
    auto* picker = dynamic_cast<ZelkLocaleControl*>(input);
    ASSERT_NE(picker, nullptr);
    const std::string storedZhCN = spellColumn(1, t.own + "_zhCN");
    const std::string otherKoKR = spellColumn(1, t.other + "_koKR");
    typeOver(input, QStringLiteral("草稿"));
    picker->button()->click();
    DbcLocaleFieldEditor* editor = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
      const auto open = ZelkDialogPresenter::openDialogs(page.get());
      editor = open.isEmpty() ? nullptr : dynamic_cast<DbcLocaleFieldEditor*>(open.back());
      return editor != nullptr;
    }));
    EXPECT_EQ(editor->input(4)->text(), QStringLiteral("草稿"));
    editor->input(1)->setText(QString::fromStdString(t.own) + QStringLiteral(" 한국어"));
    editor->saveButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(page.get()).isEmpty(); }));
    EXPECT_EQ(spellColumn(1, t.own + "_koKR"), t.own + " 한국어");
    EXPECT_EQ(spellColumn(1, t.own + "_zhCN"), storedZhCN) << "the form's draft is not stored";
    EXPECT_EQ(spellColumn(1, t.other + "_koKR"), otherKoKR);
    EXPECT_EQ(textOf(input), QStringLiteral("草稿"));
  }
}

// The two descriptions are text areas across the section; a long one of
// several lines is saved as typed (its breaks in the stored text's style) and
// shows again when the spell is opened anew. The aura description is left as stored.
TEST_F(SpellDetailPageUiTest, ALongDescriptionIsATextAreaAcrossTheSectionAndRoundTrips) {
  open(1);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  QApplication::processEvents();
  const auto cell = [&](const char* field) {
    QWidget* item = test::formItemOf(form()->control(field));
    return QRect(item->mapTo(form(), QPoint(0, 0)), item->size());
  };
  for (const char* field : {"descriptionLangZhCN", "auraDescriptionLangZhCN"}) {
    SCOPED_TRACE(field);
    EXPECT_NE(dynamic_cast<ZelkLocaleTextArea*>(form()->control(field)), nullptr);
    EXPECT_EQ(cell(field).left(), cell("id").left());
    EXPECT_EQ(cell(field).right(), cell("nameSubtextLangZhCN").right());
  }
  const std::string auraBefore = spellColumn(1, "AuraDescription_lang_zhCN");
  QString text;
  for (int i = 1; i <= 12; ++i) {
    text += QStringLiteral("第%1段：造成$s1点火焰伤害，并在$d内每3秒造成额外伤害 \"炎\" it's。").arg(i);
    if (i % 4 == 0) text += QLatin1Char('\n');
  }
  text += QStringLiteral("\n\n末行");
  ASSERT_GT(text.size(), 300);
  typeOver(form()->control("descriptionLangZhCN"), text);
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术数据已保存")); }));
  // The stored description broke its lines with "\r\n"; the edit keeps that.
  QString stored = text;
  stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  EXPECT_EQ(spellColumn(1, "Description_lang_zhCN"), stored.toStdString());
  EXPECT_EQ(spellColumn(1, "AuraDescription_lang_zhCN"), auraBefore);

  page.reset();
  open(1);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  EXPECT_EQ(textOf(form()->control("descriptionLangZhCN")), text);
  EXPECT_FALSE(page->viewModel().form().hasChanges()) << "an untouched reopened text is no change";
}

// The columns of the spell form line up from section to section, the short
// rows and the effect sections included, at any width of the page.
TEST_F(SpellDetailPageUiTest, TheColumnsOfEverySectionLineUp) {
  open(1);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  // The n-th field of a row of each section: 基础文本, 图标视觉, 分类类型 (a row of
  // three), 施法参数, 需求 (three), 标志位, 触发 (three), the first effect, 装备限制 (three), 图腾.
  const std::vector<std::vector<const char*>> columns = {
      {"id", "spellIconID", "dispelType", "castingTimeIndex", "requiredAreasID", "interruptFlags", "procTypeMask",
       "equippedItemClass", "requiredTotemCategoryID0"},
      {"nameLangZhCN", "activeIconID", "preventionType", "durationIndex", "requiresSpellFocus", "auraInterruptFlags",
       "procChance", "equippedItemSubclass", "totem0"},
      {"nameLangFlags", "spellVisualID0", "spellClassSet", "rangeIndex", "facingCasterFlags", "channelInterruptFlags",
       "procCharges", "equippedItemInvTypes", "requiredTotemCategoryID1"},
      {"nameSubtextLangZhCN", "spellVisualID1", "defenseType", "spellDescriptionVariableID", "attributes", "totem1"},
  };
  const char* effectFields[] = {"effect", "effectBasePoints", "effectDieSides", "effectRealPointsPerLevel"};
  for (int width : {1400, 1100}) {
    SCOPED_TRACE(width);
    page->resize(width, 900);
    QApplication::processEvents();
    QApplication::processEvents();
    const auto placed = [&](QWidget* control) {
      EXPECT_NE(control, nullptr);
      if (!control) return QRect();
      return QRect(control->mapTo(form(), QPoint(0, 0)), control->size());
    };
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const QRect first = placed(form()->control(columns[c][0]));
      for (const char* field : columns[c]) {
        SCOPED_TRACE(field);
        const QRect at = placed(form()->control(field));
        EXPECT_EQ(at.x(), first.x());
        EXPECT_EQ(at.width(), first.width());
      }
      SCOPED_TRACE(effectFields[c]);
      const QRect effectAt = placed(effect(0)->control(effectFields[c]));
      EXPECT_EQ(effectAt.x(), first.x());
    }
  }
}

TEST_F(SpellDetailPageUiTest, TheFormComesUpInStagesShowingTheSpellInEverySection) {
  const test::ApplicationLook look;
  page = std::make_unique<SpellDetailPage>(1, std::make_unique<SpellDetailViewModel>(repository, bus));
  page->resize(1400, 900);
  page->show();
  // Whichever comes first, the record or the last rows, every row shows it.
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete() && page->viewModel().record.value(); }));
  auto sections = SpellView::headSections();
  for (auto& section : SpellView::tailSections()) sections.push_back(std::move(section));
  EXPECT_EQ(test::fieldsNotShowingTheirController(
                sections, [&](std::string_view field) { return form()->control(field); }, page->viewModel().form()),
            std::vector<std::string>{});
  EXPECT_EQ(qobject_cast<QLineEdit*>(form()->control("attributesExG"))->text(), QStringLiteral("4294967295 (0xFFFFFFFF)"));
  EXPECT_TRUE(editable(0, "effectBasePoints")) << "effect 6 in use";
  EXPECT_TRUE(form()->buttons()->saveButton()->isVisible()) << "保存 comes with the last section";
  // Some sixty selects, the effect sections' among them: not one has built its option list (a popup) unasked.
  EXPECT_EQ(test::builtSelectLists(*page), 0);

  // A row of three fields keeps the columns of the full row above it.
  QApplication::processEvents();
  const auto item = [&](const char* field) { return test::formItemOf(effect(0)->control(field))->geometry(); };
  for (const auto& [full, shortRow] : {std::pair{"effectRadiusIndex", "effectTriggerSpell"},
                                       std::pair{"effectChainAmplitude", "effectPointsPerCombo"}}) {
    EXPECT_EQ(item(full).x(), item(shortRow).x()) << shortRow;
    EXPECT_EQ(item(full).width(), item(shortRow).width()) << shortRow;
  }
}

TEST_F(SpellDetailPageUiTest, APageClosedWhileItsFormIsBuiltStopsCleanly) {
  page = std::make_unique<SpellDetailPage>(1, std::make_unique<SpellDetailViewModel>(repository, bus));
  page->show();
  QPointer<QWidget> view = page->tabPage(0);
  ASSERT_FALSE(view.isNull());
  page.reset();
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_TRUE(view.isNull());
}

// Every float field of the form over the reals that go wrong (the largest float, the smallest normal and
// denormal, seven to nine digits, the exponent forms, -0.0): each shows in a text its input keeps, the
// spell opens unchanged, and an untouched save and one after a digit typed and deleted again in every
// editable field write each value back bit for bit (MariaDB's -0.0 is its stored 0).
TEST_F(SpellDetailPageUiTest, EveryRealShowsAsItsInputKeepsItAndIsSavedBackBitForBit) {
  struct Slot {
    std::string field;   // the form's
    std::string column;  // the table's
    int effect;          // -1: the main form
  };
  std::vector<Slot> realFields = {{"speed", "Speed", -1}};
  for (const char* field : {"effectRealPointsPerLevel", "effectAmplitude", "effectPointsPerCombo",
                            "effectChainAmplitude", "effectBonusCoefficient"}) {
    for (int e = 0; e < 3; ++e) {
      std::string column = field;
      column[0] = 'E';
      realFields.push_back({field, column + std::to_string(e), e});
    }
  }
  std::vector<test::RealCase> floats;
  for (const auto& c : test::realCases()) {
    if (c.isFloat) floats.push_back(c);
  }
  const bool mysql = test::onMysql();
  std::string set;
  for (std::size_t k = 0; k < realFields.size(); ++k) {
    set += (k ? ", `" : "`") + realFields[k].column + "` = " + test::realLiteral(floats[k % floats.size()].value);
  }
  admin_.exec("update zelk.dbc_spell set " + set + " where ID = 1");
  open(1);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  auto input = [&](const Slot& slot) {
    return qobject_cast<QLineEdit*>(slot.effect < 0 ? form()->control(slot.field) : effect(slot.effect)->control(slot.field));
  };
  auto expectStored = [&](const char* when) {
    for (std::size_t k = 0; k < realFields.size(); ++k) {
      const auto& c = floats[k % floats.size()];
      const double stored =
          test::realOfText(admin_.scalar("select cast(`" + realFields[k].column + "` as double) from zelk.dbc_spell where ID = 1"));
      EXPECT_EQ(test::bitsOf(stored), test::bitsOf(test::storedBy(mysql, c.value)))
          << when << ": " << realFields[k].column << ", " << c.name << ", " << stored;
    }
  };
  int editable = 0;
  for (std::size_t k = 0; k < realFields.size(); ++k) {
    QLineEdit* edit = input(realFields[k]);
    ASSERT_NE(edit, nullptr) << realFields[k].field;
    const auto& c = floats[k % floats.size()];
    EXPECT_EQ(edit->text().toStdString(), test::shownAsStored(mysql, c)) << realFields[k].column << ", " << c.name;
    if (!edit->isReadOnly()) ++editable;
  }
  EXPECT_GE(editable, 8);
  EXPECT_FALSE(hasUnsavedChanges(page.get()));

  auto save = [&] {
    EXPECT_EQ(test::settle(page->viewModel().persist()), "");
  };
  save();
  expectStored("untouched");
  for (const Slot& slot : realFields) {
    QLineEdit* edit = input(slot);
    if (edit->isReadOnly()) continue;
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    QTest::keyClick(edit, Qt::Key_Backspace);
  }
  EXPECT_FALSE(hasUnsavedChanges(page.get()));
  save();
  expectStored("a digit typed and deleted");
}

TEST_F(SpellDetailPageUiTest, ANewSpellUnlocksItsTabsAtItsFirstSave) {
  open(std::nullopt);
  for (int i = 1; i < SpellDetailPage::kTabCount; ++i) {
    select(i);
    EXPECT_EQ(page->tabs()->index(), 0) << "tab " << i << " is disabled";
  }
  for (ZelkLocaleControl* picker : form()->localePickers()) EXPECT_FALSE(picker->button()->isEnabled());
  // An unused effect slot: only the type and the class masks can be changed.
  EXPECT_TRUE(editable(0, "effect"));
  EXPECT_FALSE(editable(0, "effectBasePoints"));
  EXPECT_FALSE(editable(0, "effectAura"));
  EXPECT_EQ(effect(0)->label("effectMiscValue"), QStringLiteral("杂项值"));
  EXPECT_EQ(effect(0)->label("effectMiscValueB"), QStringLiteral("杂项值B"));
  ASSERT_NE(misc<QLineEdit>(0), nullptr);
  EXPECT_TRUE(misc<QLineEdit>(0)->isReadOnly());

  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术数据已保存")); }));
  EXPECT_EQ(page->viewModel().storedKey.value(), 101);
  EXPECT_EQ(page->pageKey(1), QStringLiteral("bonus-101"));
  select(7);
  EXPECT_EQ(page->tabs()->index(), 7);
  select(0);
  for (ZelkLocaleControl* picker : form()->localePickers()) EXPECT_TRUE(picker->button()->isEnabled());
}

// A new spell's zeros are named where the game names them: each effect's targets are none, not unknown.
TEST_F(SpellDetailPageUiTest, ANewSpellsSelectsShowNamesNotUnknownZeros) {
  open(std::nullopt);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  for (int slot = 0; slot < 3; ++slot) {
    for (const char* field : {"implicitTargetA", "implicitTargetB"}) {
      auto* select = dynamic_cast<ZelkShadSelect<qint64>*>(effect(slot)->control(field));
      ASSERT_NE(select, nullptr) << field;
      EXPECT_EQ(select->currentText(), QStringLiteral("无")) << field << slot;
    }
  }
  QStringList unknown;
  for (auto* select : form()->findChildren<ZelkShadSelect<qint64>*>()) {
    if (select->currentText().startsWith(QStringLiteral("未知 ("))) unknown << select->currentText();
  }
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(SpellDetailPageUiTest, ANewSpellUnderATakenNumberIsToldTheNumberItGot) {
  open(std::nullopt);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  page->viewModel().idController().init(1);
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] {
    return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术数据已保存（编号 101）"));
  })) << ZelkToaster::visibleMessages(page.get()).join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(page->viewModel().storedKey.value(), 101);
}

TEST_F(SpellDetailPageUiTest, TheMiscValueFollowsTheEffectAndTheAura) {
  open(1);
  auto& vm = page->viewModel();
  // Effect 6, aura 22, misc value 2: the resistance select shows 火焰.
  EXPECT_EQ(effect(0)->label("effectMiscValue"), QStringLiteral("抗性类型"));
  auto* resistance = misc<ZelkShadSelect<qint64>>(0);
  ASSERT_NE(resistance, nullptr);
  EXPECT_EQ(resistance->currentText(), QStringLiteral("火焰"));
  EXPECT_TRUE(editable(0, "effectAura"));
  EXPECT_FALSE(editable(0, "effectAuraPeriod"));
  resistance->activated(4);  // 冰霜
  EXPECT_EQ(vm.form().intController("effectMiscValue0").collect(), 4);

  // 22 -> 13: the value stays, now as the school mask.
  vm.form().intController("effectMiscValue0").init(6);
  vm.form().selectController("effectAura0").init(13);
  EXPECT_EQ(effect(0)->label("effectMiscValue"), QStringLiteral("法术类型掩码"));
  auto* schools = misc<ZelkFlagPicker>(0);
  ASSERT_NE(schools, nullptr);
  EXPECT_EQ(schools->currentValue(), 6);
  EXPECT_EQ(vm.form().intController("effectMiscValue0").collect(), 6);

  // Effect 6 -> 2: a plain number input keeps the value; the aura gives way.
  vm.form().selectController("effect0").init(2);
  ASSERT_NE(misc<QLineEdit>(0), nullptr);
  EXPECT_EQ(misc<QLineEdit>(0)->text(), QStringLiteral("6"));
  EXPECT_FALSE(misc<QLineEdit>(0)->isReadOnly());
  EXPECT_FALSE(editable(0, "effectAura"));
  EXPECT_EQ(vm.form().selectController("effectAura0").collect(), 13);

  // Effect 80 (slot 1) enables 连击点数; the other realFields keep it read-only.
  EXPECT_TRUE(editable(1, "effectPointsPerCombo"));
  EXPECT_EQ(effect(1)->label("effectMiscValue"), QStringLiteral("连击点数"));
  EXPECT_FALSE(editable(0, "effectPointsPerCombo"));

  // Typing a chain-target count enables 效果伤害倍率 without losing the input.
  EXPECT_FALSE(editable(1, "effectChainAmplitude"));
  auto* chain = qobject_cast<QLineEdit*>(effect(1)->control("effectChainTargets"));
  ASSERT_NE(chain, nullptr);
  chain->setText(QStringLiteral("1"));
  EXPECT_TRUE(editable(1, "effectChainAmplitude"));
  EXPECT_EQ(effect(1)->control("effectChainTargets"), chain);
}

TEST_F(SpellDetailPageUiTest, AStoredSchoolMaskOpensAsFlags) {
  open(2);
  EXPECT_EQ(effect(0)->label("effectMiscValue"), QStringLiteral("法术类型掩码"));
  auto* schools = misc<ZelkFlagPicker>(0);
  ASSERT_NE(schools, nullptr);
  EXPECT_EQ(schools->currentValue(), 6);  // 神圣 and 火焰
  // 174 adds the stat select to misc value B.
  page->viewModel().form().selectController("effectAura0").init(174);
  EXPECT_EQ(effect(0)->label("effectMiscValueB"), QStringLiteral("属性ID"));
  auto* stat = dynamic_cast<ZelkShadSelect<qint64>*>(effect(0)->miscValueB()->control());
  ASSERT_NE(stat, nullptr);
  EXPECT_EQ(stat->count(), 5);
  EXPECT_EQ(stat->itemText(0), QStringLiteral("力量"));
}

}  // namespace

namespace {

// The share of the base mana is a percentage: 150 is refused by its label and nothing is written.
TEST_F(SpellDetailPageUiTest, AManaCostPercentOverHundredIsRefusedByItsLabel) {
  open(1);
  ASSERT_TRUE(pumpUntil([&] { return page->isFormComplete(); }));
  const std::string before = checksum();
  typeOver(form()->control("manaCostPct"), QStringLiteral("150"));
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  const QString refused = QStringLiteral("「法力消耗率」的值必须在 0 到 100 之间，请检查后重试");
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(refused); }))
      << ZelkToaster::visibleMessages(page.get()).join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(checksum(), before);
  typeOver(form()->control("manaCostPct"), QStringLiteral("100"));
  QTest::mouseClick(form()->buttons()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QStringLiteral("法术数据已保存")); }));
  EXPECT_EQ(spellColumn(1, "ManaCostPct"), "100");
}

// A name longer than its input shows from its start in the languages dialog, not scrolled to its end.
TEST_F(SpellDetailPageUiTest, TheLanguagesDialogShowsALongNameFromItsStart) {
  const std::string longName =
      "Summon Voidwalker of the Northern Ridge and the Long Forgotten Shore, a name far too long for its field";
  admin_.exec("update zelk.dbc_spell set Name_lang_enUS = '" + longName + "', Name_lang_deDE = '" + longName +
              "' where ID = 1");
  open(1);
  auto* picker = dynamic_cast<ZelkLocaleControl*>(form()->control("nameLangZhCN"));
  ASSERT_NE(picker, nullptr);
  picker->button()->click();
  DbcLocaleFieldEditor* editor = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    const auto open = ZelkDialogPresenter::openDialogs(page.get());
    editor = open.isEmpty() ? nullptr : dynamic_cast<DbcLocaleFieldEditor*>(open.back());
    return editor != nullptr && editor->input(0)->text() == QString::fromStdString(longName);
  }));
  QApplication::processEvents();
  for (int slot : {0, 3}) {  // enUS (the focused first input) and deDE
    SCOPED_TRACE(slot);
    QLineEdit* input = editor->input(slot);
    ASSERT_GT(input->fontMetrics().horizontalAdvance(input->text()), input->width()) << "the name is cut";
    EXPECT_EQ(input->cursorPosition(), 0);
    EXPECT_LT(input->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 20) << "the start of the name is in view";
  }
  editor->dismiss();
}

// Each tab of a stored spell as the screen shows it, saved when ZELK_SCREENSHOT_DIR names a folder.
TEST_F(SpellDetailPageUiTest, TabsScreenshot) {
  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ZELK_SCREENSHOT_DIR to save the pictures";
  QDir().mkpath(dir);
  // Drawn as the application draws.
  const test::ApplicationLook look;
  admin_.exec("insert into `" + scratch_.name() + "`.spell_loot_template (Entry, Item, Chance, Comment) values "
              "(1, 25, 50, 'screenshot')");
  open(1);
  for (int i = 0; i < SpellDetailPage::kTabCount; ++i) {
    select(i);
    QTest::qWait(400);
    const QImage shot = page->screen()->grabWindow(page->winId()).toImage();
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/spell_tab_%1.png").arg(i)));
  }
}

}  // namespace
