// Forms built in stages, offscreen: the steps run over event-loop turns in
// their order and within a turn's budget, a card's rows come into view with
// its last, a lookup finishes the build, a record filled in before its rows
// exist shows in them, a locale owner given meanwhile reaches the pickers
// built later, a declaration fault throws at once, and a form destroyed
// halfway stops without running the rest. A long
// form keeps its length while its rows come (the part shown stays as first
// drawn), a save before the rest is built still collects every value, and
// its buttons come after its last field in the focus order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "app_editor_form/sample_record.hpp"
#include "support/application_look.hpp"
#include "support/form_check.hpp"
#include "widget/editor/form_column.hpp"
#include "support/qt_wait.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_form_section.hpp"

namespace zelk {
namespace {

using test::noLocaleRows;
using test::pumpUntil;
using test::SampleOwner;
using test::SampleRecord;

const SelectOptionsPtr kStagedQualities = selectOptions({{0, QStringLiteral("普通")}, {1, QStringLiteral("优秀")}});

// Three sections of one row each; the locale picker and the select come last.
std::vector<FormSectionSpec> stagedSections() {
  return {
      {QStringLiteral("基础"),
       {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID")),
         form::input(QStringLiteral("比例"), "ratio", QStringLiteral("Ratio"))}}},
      {QStringLiteral("文本"), {{form::input(QStringLiteral("说明"), "caption", QStringLiteral("Caption"))}}},
      {QStringLiteral("其他"),
       {{form::select(QStringLiteral("品质"), "quality", QStringLiteral("Quality"), kStagedQualities),
         form::locale(QStringLiteral("名称"), "name", QStringLiteral("Name"), noLocaleRows())}}},
  };
}

TEST(StagedBuild, RunsItsStepsInOrderOneTurnAtATime) {
  QObject owner;
  // No budget: every turn runs exactly one step.
  auto* staging = new StagedBuild(&owner, 0);
  std::vector<int> ran;
  for (int i = 0; i < 4; ++i) staging->add([&ran, i] { ran.push_back(i); });
  EXPECT_TRUE(ran.empty()) << "nothing runs before a turn";
  bool done = false;
  staging->whenComplete([&] { done = true; });
  staging->advance();
  EXPECT_EQ(ran, (std::vector<int>{0}));
  EXPECT_FALSE(staging->complete());
  ASSERT_TRUE(pumpUntil([&] { return staging->complete(); }));
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(done);
  EXPECT_TRUE(StagedBuild::allComplete(&owner));

  // A step that needs the whole result finishes the build from inside.
  ran.clear();
  staging->add([&] {
    ran.push_back(10);
    staging->finish();
    ran.push_back(11);
  });
  staging->add([&] { ran.push_back(20); });
  EXPECT_FALSE(StagedBuild::allComplete(&owner));
  staging->advance();
  EXPECT_EQ(ran, (std::vector<int>{10, 20, 11}));
  EXPECT_TRUE(staging->complete());
  bool late = false;
  staging->whenComplete([&] { late = true; });
  EXPECT_TRUE(late) << "a complete build runs the callback at once";
}

TEST(StagedBuild, StopsWithItsOwner) {
  auto owner = std::make_unique<QObject>();
  auto* staging = new StagedBuild(owner.get(), 0);
  int ran = 0;
  for (int i = 0; i < 3; ++i) staging->add([&ran] { ++ran; });
  staging->advance();
  owner.reset();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(ran, 1);
}

// The staged sections over a sample record in a shown window, one row a turn.
struct StagedWindow {
  explicit StagedWindow(SampleOwner& owner) {
    window.resize(900, 600);
    window.show();
    staging = new StagedBuild(&window, 0);
    built = FormBuilder::buildStaged(stagedSections(), owner.form, std::nullopt, *staging, &window);
    built.widget->show();
  }
  QWidget window;
  StagedBuild* staging = nullptr;
  BuiltForm built;
};

// A card's rows come into view together, with its last (each shown on its own would lay every layout above
// it out again); a lookup meanwhile finishes the build, so the caller gets its control shown and laid out.
TEST(FormBuilder, ACardsRowsShowWithItsLastAndALookupMeanwhileFinishesTheBuild) {
  SampleOwner owner;
  QWidget window;
  window.resize(900, 600);
  window.show();
  auto* staging = new StagedBuild(&window, 0);
  const std::vector<FormSectionSpec> sections = {
      {QStringLiteral("基础"),
       {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID"))},
        {form::input(QStringLiteral("比例"), "ratio", QStringLiteral("Ratio"))},
        {form::input(QStringLiteral("说明"), "caption", QStringLiteral("Caption"))}}},
  };
  BuiltForm built = FormBuilder::buildStaged(sections, owner.form, std::nullopt, *staging, &window);
  (new QVBoxLayout(&window))->addWidget(built.widget);
  built.widget->show();
  staging->advance();
  staging->advance();  // two of the card's three rows
  const auto inputs = [&] { return built.widget->findChildren<QLineEdit*>(); };
  ASSERT_EQ(inputs().size(), 2);
  // Not even by the calls queued meanwhile: Qt shows a widget made in a shown card from the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  for (QLineEdit* input : inputs()) EXPECT_FALSE(input->isVisible());
  EXPECT_FALSE(built.complete());

  QWidget* id = built.control("id");
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(built.complete());
  EXPECT_TRUE(id->isVisible());
  EXPECT_GT(test::formItemOf(id)->width(), 150) << "laid out in the card, not at a new widget's size";
  ASSERT_EQ(inputs().size(), 3);
  for (QLineEdit* input : inputs()) EXPECT_TRUE(input->isVisible());
  EXPECT_EQ(test::formItemOf(id)->geometry().left(), test::formItemOf(built.control("caption"))->geometry().left());
  EXPECT_EQ(test::formItemOf(id)->width(), test::formItemOf(built.control("caption"))->width());
}

TEST(FormBuilder, AStagedFormShowsARecordFilledInBeforeItsRowsWereBuilt) {
  SampleOwner owner;
  StagedWindow form(owner);
  BuiltForm& built = form.built;
  StagedBuild* staging = form.staging;
  staging->advance();
  staging->advance();  // the first card and its row
  EXPECT_FALSE(built.complete());

  SampleRecord record{};
  record.id = 42;
  record.caption = "后到的说明";
  record.quality = 6;  // no option names it
  record.name = "名";
  owner.form.apply(record);
  built.setLocaleOwner(7);

  ASSERT_TRUE(pumpUntil([&] { return built.complete(); }));
  EXPECT_EQ(built.controlAs<QLineEdit>("id")->text(), QStringLiteral("42"));
  EXPECT_EQ(built.controlAs<QLineEdit>("caption")->text(), QString::fromUtf8("后到的说明"));
  EXPECT_EQ(built.controlAs<ZelkShadSelect<qint64>>("quality")->currentText(), QStringLiteral("未知 (6)"));
  ASSERT_EQ(built.localePickers().size(), 1u);
  EXPECT_TRUE(built.localePickers()[0]->button()->isEnabled()) << "the owner given before the picker was built";
  EXPECT_TRUE(built.control("quality")->isVisible());
  int sections = 0;
  for (QWidget* w : built.widget->findChildren<QWidget*>()) sections += dynamic_cast<ZelkFormSection*>(w) ? 1 : 0;
  EXPECT_EQ(sections, 3);
  EXPECT_EQ(owner.form.collect(), record) << "untouched, the staged form saves everything back";
}

TEST(FormBuilder, AFormBuildsNoSelectsListUntilItIsOpened) {
  const test::ApplicationLook look;
  SampleOwner owner;
  SampleRecord record{};
  record.quality = 6;  // no option names it
  owner.form.apply(record);
  StagedWindow form(owner);
  ASSERT_TRUE(pumpUntil([&] { return form.built.complete(); }));
  QApplication::processEvents();
  auto* quality = form.built.controlAs<ZelkShadSelect<qint64>>("quality");
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->currentText(), QStringLiteral("未知 (6)"));
  EXPECT_EQ(test::builtSelectLists(form.window), 0);
  quality->showPopup();
  EXPECT_EQ(test::builtSelectLists(form.window), 1);
  quality->hidePopup();
}

TEST(FormBuilder, AStagedFormsLookupsFinishItsBuild) {
  SampleOwner owner;
  QObject keeper;
  auto* staging = new StagedBuild(&keeper);
  BuiltForm built = FormBuilder::buildStaged(stagedSections(), owner.form, 3, *staging, nullptr);
  std::unique_ptr<QWidget> holder(built.widget);
  const BuiltForm copy = built;  // copies share the form
  EXPECT_FALSE(copy.complete());
  ASSERT_NE(copy.controlAs<ZelkLocalePicker>("name"), nullptr);
  EXPECT_TRUE(built.complete());
  EXPECT_TRUE(built.localePickers()[0]->button()->isEnabled());
  EXPECT_EQ(built.control("big"), nullptr) << "a field no row names gets no control";
}

TEST(FormBuilder, AStagedFormRefusesAFaultyDeclarationAtOnce) {
  SampleOwner owner;
  QObject keeper;
  auto* staging = new StagedBuild(&keeper);
  auto sections = stagedSections();
  sections[2].rows[0].push_back(form::select(QStringLiteral("x"), "mask", {}, nullptr));  // a select without options
  EXPECT_THROW(FormBuilder::buildStaged(sections, owner.form, std::nullopt, *staging, nullptr), std::logic_error);
  EXPECT_TRUE(staging->complete()) << "nothing was queued";
}

TEST(FormBuilder, AStagedFormDestroyedHalfwayBuildsNoMore) {
  SampleOwner owner;
  QObject keeper;  // the staging outlives the form
  auto* staging = new StagedBuild(&keeper, 0);
  BuiltForm built = FormBuilder::buildStaged(stagedSections(), owner.form, std::nullopt, *staging, nullptr);
  staging->advance();
  delete built.widget;
  ASSERT_TRUE(pumpUntil([&] { return staging->complete(); }));
  owner.form.apply(SampleRecord{});
}

// Eight sections of two rows: far longer than the window that shows it.
std::vector<FormSectionSpec> longSections() {
  std::vector<FormSectionSpec> sections;
  for (int n = 0; n < 8; ++n) {
    sections.push_back({QStringLiteral("第%1部分").arg(n + 1),
                        {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID")),
                          form::input(QStringLiteral("严格"), "strict", QStringLiteral("Strict")),
                          form::input(QStringLiteral("比例"), "ratio", QStringLiteral("Ratio")),
                          form::input(QStringLiteral("大数"), "big", QStringLiteral("Big"))},
                         {form::select(QStringLiteral("品质"), "quality", QStringLiteral("Quality"), kStagedQualities),
                          form::input(QStringLiteral("目标"), "target", QStringLiteral("Target")),
                          form::input(QStringLiteral("可空"), "maybeInt", QStringLiteral("MaybeInt"))}}});
  }
  return sections;
}

struct LongForm {
  SampleOwner owner;
  QWidget window;
  QProperty<bool> busy{false};
  StagedBuild* staging = new StagedBuild(&window, 0);
  FormColumn column;
  BuiltForm built;
  ZelkFormButtons* buttons = nullptr;

  LongForm() {
    window.resize(900, 500);
    column = scrollingFormColumn(&window, {});
    built = FormBuilder::buildStaged(longSections(), owner.form, std::nullopt, *staging, column.content);
    column.column->addWidget(built.widget);
    buttons = addHeldFormButtons(column, busy, [] {});
    staging->add([this] { revealFormButtons(column, buttons); });
    window.show();
  }
  int length() {
    column.content->layout()->activate();
    return column.content->sizeHint().height();
  }
};

TEST(FormBuilder, AStagedFormKeepsItsLengthWhileItsRowsAreBuilt) {
  test::ApplicationLook look;
  LongForm form;
  const int first = form.length();
  form.staging->advance();  // the first row
  EXPECT_FALSE(form.built.complete());
  ASSERT_TRUE(pumpUntil([&] { return form.built.complete(); }));
  // Before, the column grew by every row built: a scroll bar that changed for as long as the build ran.
  EXPECT_NEAR(form.length(), first, 8) << "the cards held their rows' place from the first frame";
  EXPECT_TRUE(form.buttons->isVisible());
}

TEST(FormBuilder, AStagedFormSavesEveryValueBeforeItsRowsAreBuilt) {
  LongForm form;
  SampleRecord record{};
  record.id = 5;
  record.target = 77;
  record.quality = 1;
  record.maybeInt = 9;
  form.owner.form.apply(record);
  form.staging->advance();
  ASSERT_FALSE(form.built.complete());
  EXPECT_EQ(form.owner.form.collect(), record) << "the last sections' rows are not built, their values are saved";
  EXPECT_FALSE(form.owner.form.hasChanges());
}

TEST(FormBuilder, AStagedFormsButtonsFollowItsLastFieldInTheFocusOrder) {
  LongForm form;
  ASSERT_TRUE(pumpUntil([&] { return form.staging->complete(); }));
  // The last section's last field, then 保存, then 取消, though the buttons were made before every row.
  QWidget* last = form.built.control("maybeInt");
  std::vector<QWidget*> all;
  for (QWidget* w : form.column.content->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && !form.buttons->isAncestorOf(w)) all.push_back(w);
  }
  ASSERT_EQ(all.back(), last);
  QWidget* next = last->nextInFocusChain();
  while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, form.buttons->saveButton());
  next = next->nextInFocusChain();
  while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, form.buttons->cancelButton());
}

}  // namespace
}  // namespace zelk
