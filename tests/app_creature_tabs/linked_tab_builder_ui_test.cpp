// The linked-tab view and row-dialog builder over a scripted child table,
// offscreen: the toolbar, the create and edit dialogs with their save button,
// the toasts and error dialogs, the row menu, the edit key captured when the
// dialog opens, and a dialog closed while its save is held.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app_view_model/fake_child_table.hpp"
#include "support/test_receipt.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/linked_tab_view.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_pagination.hpp"

namespace {

using namespace zelk;
using test::ChildKey;
using test::ChildRow;
using test::FakeChildRepository;

// The row as the list shows it. It adds the key, made of link and id, to the plain child row.
struct ChildBrief : ChildRow {
  ChildKey key() const { return {link, id}; }
};

// The receipt the next store's lost answer leaves; none: stores are answered.
std::shared_ptr<test::TestReceipt>& lostStore() {
  // One slot shared by the tests of this process, handed out by reference so that a test can fill
  // it and store can empty it.
  static std::shared_ptr<test::TestReceipt> receipt;
  return receipt;
}

// Takes its behaviour from the shared child traits and replaces the store, the list page and the
// name of a row.
struct ChildTraits : test::ChildTraitsBase<false> {
  using Brief = ChildBrief;
  static Key store(const Repository& r, const Entity& e, WriteContext& write) {
    // exchange empties the slot while taking the receipt, so one lost answer hits one store and
    // cannot leak into a later test. The throw comes before the base store, so the row never
    // reaches the repository.
    if (auto receipt = std::exchange(lostStore(), nullptr)) test::throwCommitUnknown(write, receipt);
    return test::ChildTraitsBase<false>::store(r, e, write);
  }
  // Wraps each stored row of the page in a ChildBrief; the client tables are not needed here.
  static std::vector<Brief> page(const Repository& r, const Link& l, std::int64_t p, AbsentClientTables*) {
    std::vector<Brief> out;
    for (const auto& row : r.page(l, p)) out.push_back({row});
    return out;
  }
  // Names a row by its key alone, so the name is the same whether or not the entity is at hand.
  static std::string entityName(const Key& k, const std::optional<Entity>&) { return k.toString(); }
};

using ChildViewModel = test::ChildRowsViewModel<ChildTraits>;

// The tab under test: two columns, the titles of both dialogs, and a form of two rows. A test that
// wants another kind of tab changes the returned copy.
LinkedTabDeclaration<ChildViewModel> declaration() {
  LinkedTabDeclaration<ChildViewModel> d;
  d.columns = {{QStringLiteral("编号"), 120.0, 1,
                [](const ChildBrief& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
               {QStringLiteral("注释"), std::nullopt, 1,
                [](const ChildBrief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.comment)); }}};
  d.createDialog = {QStringLiteral("新增子项"), QStringLiteral("新增一条子项记录")};
  d.editDialog = {QStringLiteral("编辑子项"), QStringLiteral("编辑选中的子项记录")};
  // The second text of each field becomes its placeholder, and input() finds the fields by it:
  // "link", "id" and "comment".
  d.form = [](ChildViewModel& vm) -> std::vector<RowDialogRow> {
    return {{{numberField(QStringLiteral("关联"), QStringLiteral("link"), vm.form.link()),
              numberField(QStringLiteral("编号"), QStringLiteral("id"), vm.form.id())}},
            {{stringField(QStringLiteral("注释"), QStringLiteral("comment"), vm.form.comment())},
             QStringLiteral("其他")}};
  };
  return d;
}

// Each test starts with a visible tab for link 7 over a scripted repository with the rows 1 to 3.
// Tests click and type like a user, wait for the dialog or toast that follows, and then read the
// repository directly.
class LinkedTabBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(1200, 800);
    window.show();
    // Set before the tab exists, so that its dialogs open over this window, where dialogs() looks
    // for them.
    DialogUtil::instance().setRootWindow(&window);
    repository = std::make_shared<FakeChildRepository>(std::vector<std::int64_t>{7}, 3);
    auto vm = std::make_unique<ChildViewModel>(repository, bus);
    view = new LinkedTabView<ChildViewModel>(7, declaration(), &window, std::move(vm));
    view->resize(1000, 700);
    view->show();
    // The first load ends later, in the event loop; without this wait a test could act on an empty
    // table.
    ASSERT_TRUE(waitFor([&] { return view->table()->rows().size() == 3; }));
  }
  // The view goes first, then the dialogs still open. The root window is cleared last, because the
  // window itself is about to be destroyed with the fixture.
  void TearDown() override {
    delete view;
    for (auto* dialog : dialogs()) dialog->dismiss();
    DialogUtil::instance().setRootWindow(nullptr);
  }

  // Runs the event loop until the condition holds, for up to 30 seconds, and returns as soon as it
  // does. Loads and saves end inside that loop, so a plain check right after a click would come
  // too early.
  template <class F>
  static bool waitFor(F condition) {
    return QTest::qWaitFor(condition, 30000);
  }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window); }
  // The last dialog in the list is the one on top; null when none is open.
  ZelkDialog* top() { return dialogs().isEmpty() ? nullptr : dialogs().back(); }
  // Checks the title again after the wait, whose own result is not used. On a time-out it gives
  // null, which the callers catch with ASSERT_NE.
  ZelkDialog* waitForDialog(const QString& title) {
    waitFor([&] { return top() && top()->titleLabel()->text() == title; });
    return top() && top()->titleLabel()->text() == title ? top() : nullptr;
  }
  static QPushButton* saveButton(ZelkDialog* dialog) {
    return dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"));
  }
  // Searches inside the given dialog alone, so an equal placeholder elsewhere in the window does
  // not matter. Null when no field has it.
  static QLineEdit* input(ZelkDialog* dialog, const QString& placeholder) {
    for (auto* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->placeholderText() == placeholder) return edit;
    }
    return nullptr;
  }
  // Selecting first makes the keys replace the old text. The key events take the same way as a
  // user's typing, which setText would skip.
  static void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  QStringList toasts() { return ZelkToaster::visibleMessages(&window); }
  // Hides the toasts at once instead of waiting for them to go, so that a later wait for the same
  // message cannot be met by an old one.
  void hideToasts() {
    for (auto* toast : window.findChildren<QLabel*>(QStringLiteral("zelkToast"), Qt::FindDirectChildrenOnly)) {
      toast->hide();
    }
    ASSERT_TRUE(toasts().isEmpty());
  }
  // The text of the error dialog on top, empty when there is none.
  QString errorText() {
    // The row dialog may be on top instead, so the title decides; any dialog other than the error
    // dialog gives an empty text.
    ZelkDialog* dialog = top();
    if (!dialog || dialog->titleLabel()->text() != QStringLiteral("错误")) return {};
    return dialog->descriptionLabel()->text();
  }
  // Reads the repository and not the list, so it tells what was written even when the tab shows
  // another link or is gone. The row comes back as a copy.
  std::optional<ChildRow> stored(std::int64_t link, std::int64_t id) {
    for (const auto& row : repository->rows()) {
      if (row.link == link && row.id == id) return row;
    }
    return std::nullopt;
  }

  QWidget window;
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::shared_ptr<FakeChildRepository> repository;
  // TearDown deletes it. A test that deletes it earlier must set it back to null, since deleting
  // null does nothing.
  LinkedTabView<ChildViewModel>* view = nullptr;
};

TEST_F(LinkedTabBuilderTest, ShowsTheRowsAndThePagerOfTheLink) {
  EXPECT_EQ(view->pagination()->total(), 3);
  EXPECT_EQ(view->pagination()->page(), 1);
  EXPECT_TRUE(view->createButton()->isEnabled());
  EXPECT_EQ(view->createButton()->text(), QStringLiteral("新增"));
  EXPECT_EQ(view->tableWidget()->headerLabel(1), QStringLiteral("注释"));
  EXPECT_TRUE(view->inlineError() != nullptr);
  // The line is there from the start but holds no message until a read of the list fails.
  EXPECT_FALSE(view->inlineError()->message());
}

TEST_F(LinkedTabBuilderTest, CreateTypeSaveShowsTheToastAndStoresTheRow) {
  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->descriptionLabel()->text(), QStringLiteral("新增一条子项记录"));
  ASSERT_NE(saveButton(dialog), nullptr);
  EXPECT_EQ(saveButton(dialog)->text(), QStringLiteral("保存"));
  // The link holds the ids 1 to 3, so the default row offers 4.
  EXPECT_EQ(input(dialog, QStringLiteral("id"))->text(), QStringLiteral("4"));  // the default row of the link
  retype(input(dialog, QStringLiteral("comment")), QStringLiteral("fresh"));

  saveButton(dialog)->click();
  // The plain message, without a number: the row went in under the id that the dialog showed.
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("保存成功")); }));
  EXPECT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));
  // Asserted before the row is read, because an empty optional must not be dereferenced.
  ASSERT_TRUE(stored(7, 4));
  EXPECT_EQ(stored(7, 4)->comment, "fresh");
  EXPECT_TRUE(waitFor([&] { return view->table()->rows().size() == 4; }));
}

TEST_F(LinkedTabBuilderTest, ARefreshWhileTheEditDialogIsOpenStillUpdatesTheEditedRow) {
  view->editRow({7, 2});
  ZelkDialog* dialog = waitForDialog(QStringLiteral("编辑子项"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(saveButton(dialog)->text(), QStringLiteral("更新"));
  // A refresh lands while the dialog is open and clears editingKey.
  test::settle(view->viewModel().refresh());
  // Makes sure that the situation under test is really there: the view model no longer knows which
  // row is edited, but the dialog does.
  EXPECT_FALSE(view->viewModel().editingKey.value());

  retype(input(dialog, QStringLiteral("comment")), QStringLiteral("changed"));
  saveButton(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("保存成功")); }));
  // Three rows and no call of store mean that the save was an update of {7, 2}. Had it relied on
  // the cleared editingKey, it could have been taken for a new row.
  EXPECT_EQ(repository->rows().size(), 3u);
  EXPECT_EQ(stored(7, 2)->comment, "changed");
  EXPECT_EQ(repository->script.count("store"), 0);
}

TEST_F(LinkedTabBuilderTest, AFailedSaveKeepsTheDialogAndWhatWasTyped) {
  const struct {
    const char* failure;
    const char* shown;
  } cases[] = {
      {"duplicate", "保存失败：相同主键的记录已存在"},
      // A failure without a known cause says so in Chinese; the server's own text is the detail.
      {"server gone", "保存失败：操作失败，请重试（详情：server gone）"},
  };
  for (const auto& c : cases) {
    // The failure is scripted for the update alone, so the load that opens the dialog still
    // succeeds.
    repository->script.failures["update"] = c.failure;
    view->editRow({7, 1});
    ZelkDialog* dialog = waitForDialog(QStringLiteral("编辑子项"));
    ASSERT_NE(dialog, nullptr);
    retype(input(dialog, QStringLiteral("comment")), QStringLiteral("kept"));
    saveButton(dialog)->click();
    ASSERT_TRUE(waitFor([&] { return !errorText().isEmpty(); })) << c.failure;
    EXPECT_EQ(errorText(), QString::fromUtf8(c.shown));
    EXPECT_FALSE(toasts().contains(QStringLiteral("保存成功")));
    // Closes just the error dialog; the row dialog below it must come back on top with its text.
    top()->dismiss();
    ASSERT_TRUE(waitFor([&] { return top() == dialog; }));
    EXPECT_EQ(input(dialog, QStringLiteral("comment"))->text(), QStringLiteral("kept"));
    // The button was disabled during the save and has to be usable again for another try.
    EXPECT_TRUE(saveButton(dialog)->isEnabled());
    dialog->dismiss();
    // The next case waits for a dialog of the same title, so this one must be gone before it
    // starts.
    ASSERT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));
  }
}

// A failure of the dialog's save, or of the load that opens it, is told once: in
// the error dialog over the row dialog. The tab's line is for its own list: a
// read of it that timed out shows there, and goes once the list reads again.
TEST_F(LinkedTabBuilderTest, ADialogsFailureIsToldOnceAndTheListsOwnTimeOutGoesWithTheNextRead) {
  // Built from the same kind of nested exception as a real time-out, with the cause inside, so the
  // test follows the wording of zelkErrorMessage instead of repeating it.
  const QString timedOut = QString::fromStdString(zelkErrorMessage(
      std::make_exception_ptr(quib::QuibException("statement failed", std::make_exception_ptr(quib::MysqlTimeoutException(
                                                                             "MySQL command exceeded 10000ms"))))));
  const struct {
    const char* call;
    const char* failure;
  } cases[] = {{"update", "timed out"}, {"update", "duplicate"}, {"get", "timed out"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.failure);
    // Drops the failure of the case before, so that in the update cases the dialog can open.
    repository->script.failures.clear();
    if (std::string(c.call) == "update") {
      view->editRow({7, 1});
      ZelkDialog* dialog = waitForDialog(QStringLiteral("编辑子项"));
      ASSERT_NE(dialog, nullptr);
      retype(input(dialog, QStringLiteral("comment")), QStringLiteral("kept"));
      // Set once the dialog is open, so it is the save that fails.
      repository->script.failures[c.call] = c.failure;
      saveButton(dialog)->click();
    } else {
      // Here the failure must be set before editRow, because the load that opens the dialog is
      // what has to fail; no row dialog appears.
      repository->script.failures[c.call] = c.failure;
      view->editRow({7, 1});
    }
    ASSERT_TRUE(waitFor([&] { return !errorText().isEmpty(); }));
    if (std::string(c.failure) == "timed out") {
      // The error dialog puts a prefix in front that differs between a save and a load, so the end
      // of the text is compared.
      EXPECT_TRUE(errorText().endsWith(timedOut)) << errorText().toStdString();
    }
    EXPECT_FALSE(view->viewModel().busy.value());
    EXPECT_EQ(view->inlineError()->message(), std::nullopt) << errorText().toStdString();
    // In the update cases two dialogs are open, the error over the row dialog; in the load case
    // there is one.
    for (auto* open : dialogs()) open->dismiss();
    ASSERT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));
    // Checked again after closing: the failure must not move to the tab's line once its dialog is
    // gone.
    EXPECT_EQ(view->inlineError()->message(), std::nullopt);
  }

  repository->script.failures.clear();
  // count belongs to the reading of the list, so this failure is the tab's own and shows on the
  // line, with no dialog.
  repository->script.failures["count"] = "timed out";
  view->viewModel().refresh();
  ASSERT_TRUE(waitFor([&] { return view->inlineError()->message().has_value(); }));
  EXPECT_TRUE(view->inlineError()->message()->contains(timedOut)) << view->inlineError()->message()->toStdString();
  EXPECT_TRUE(dialogs().isEmpty());
  repository->script.failures.clear();
  // Asking for page 1 reads the list again, this time without a failure, and that clears the line.
  view->viewModel().paginate(1);
  ASSERT_TRUE(waitFor([&] { return !view->viewModel().loading.value(); }));
  EXPECT_EQ(view->inlineError()->message(), std::nullopt);
  EXPECT_TRUE(view->inlineError()->isHidden());
}

TEST_F(LinkedTabBuilderTest, AWriteThatFailsAfterTheLinkChangedIsStillReportedAsFailed) {
  // The store waits at this gate until open(), which gives the test time to change the link in
  // between.
  auto gate = std::make_shared<test::Gate>();
  repository->script.gates["store"] = gate;
  repository->script.failures["store"] = "refused";
  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
  ASSERT_NE(dialog, nullptr);
  saveButton(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return !saveButton(dialog)->isEnabled(); }));  // follows busy
  // The order matters: the link changes while the store is held, and the gate opens once the view
  // model has the new link.
  view->setParentKey(8);
  ASSERT_TRUE(waitFor([&] { return view->viewModel().linkKey.value() == std::int64_t{8}; }));
  gate->open();
  ASSERT_TRUE(waitFor([&] { return !errorText().isEmpty(); }));
  // The dialog belongs to a row of link 7, yet its failure is told although the tab now shows link
  // 8.
  EXPECT_EQ(errorText(), QStringLiteral("保存失败：操作失败，请重试（详情：refused）"));
  EXPECT_FALSE(toasts().contains(QStringLiteral("保存成功")));
}

TEST_F(LinkedTabBuilderTest, TheRowMenuCopiesAndDeletesAfterTheConfirmation) {
  view->openRowMenu(view->table()->rows().at(0), view->mapToGlobal(QPoint(50, 50)));
  QMenu* menu = nullptr;
  // The menu may be a child of the view or the active popup, so both places are searched.
  ASSERT_TRUE(waitFor([&] { return (menu = view->findChild<QMenu*>()) != nullptr || (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
  QStringList labels;
  for (auto* action : menu->actions()) labels << action->text();
  EXPECT_EQ(labels, (QStringList{QStringLiteral("编辑"), QStringLiteral("复制"), QStringLiteral("删除")}));
  // Index 1 is the copy action, as the labels checked above show.
  menu->actions().at(1)->trigger();
  // A copy gets a new id, the first after 1 to 3, and the toast names it because no dialog showed
  // it before.
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("复制成功（编号 4）")); }));
  EXPECT_TRUE(stored(7, 4));

  view->destroyRow({7, 1});
  ZelkDialog* confirm = waitForDialog(QStringLiteral("确认删除"));
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->descriptionLabel()->text(), QStringLiteral("将永久删除该记录，确认继续？"));
  // Cancelling must leave the row alone, which the check of {7, 1} below proves before the second
  // round accepts.
  confirm->findChild<QPushButton*>(QStringLiteral("confirmCancel"))->click();
  ASSERT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));
  EXPECT_TRUE(stored(7, 1));

  view->destroyRow({7, 1});
  confirm = waitForDialog(QStringLiteral("确认删除"));
  ASSERT_NE(confirm, nullptr);
  confirm->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("删除成功")); }));
  EXPECT_FALSE(stored(7, 1));
}

TEST_F(LinkedTabBuilderTest, AToolbarTabActsOnTheClickedRowAndHasNoMenu) {
  EXPECT_EQ(view->editButton(), nullptr) << "a menu tab has no selection buttons";
  auto d = declaration();
  d.selectionToolbar = true;
  // A second tab beside the fixture's own, with its own view model and selection but the same
  // repository.
  auto* bar = new LinkedTabView<ChildViewModel>(7, std::move(d), &window,
                                                std::make_unique<ChildViewModel>(repository, bus));
  bar->resize(1000, 700);
  bar->show();
  ASSERT_TRUE(waitFor([&] { return bar->table()->rows().size() == 3; }));
  // Nothing is selected yet, so the three buttons exist but cannot be used.
  for (QPushButton* button : {bar->editButton(), bar->copyButton(), bar->deleteButton()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
  }
  EXPECT_EQ(bar->copyButton()->text(), QStringLiteral("复制"));
  bar->table()->handleRowSecondaryTapDown(2);
  // Gives a menu the chance to open, so that its absence means something.
  QCoreApplication::processEvents();
  EXPECT_EQ(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);

  bar->table()->handleRowTap(2);  // the second body row
  // The tap counts the header as row 0, so a tap on 2 is the body row with index 1, which has the
  // id 2. isHighlighted counts body rows from 0.
  EXPECT_EQ(bar->viewModel().selectedKey.value(), (ChildKey{7, 2}));
  EXPECT_TRUE(bar->table()->isHighlighted(1));
  EXPECT_FALSE(bar->table()->isHighlighted(0));
  for (QPushButton* button : {bar->editButton(), bar->copyButton(), bar->deleteButton()}) {
    EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
  }
  bar->editButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("编辑子项"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(input(dialog, QStringLiteral("id"))->text(), QStringLiteral("2"));
  dialog->dismiss();
  ASSERT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));

  // The selection survived the dismissed dialog, so the copy still acts on row 2.
  bar->copyButton()->click();
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("复制成功（编号 4）")); }));
  EXPECT_TRUE(stored(7, 4));
  // The refresh after the copy clears the selection.
  ASSERT_TRUE(waitFor([&] { return !bar->editButton()->isEnabled(); }));

  // The refresh took the selection away, so a row has to be chosen again before the delete button
  // works. Tap 1 is the first body row, id 1.
  bar->table()->handleRowTap(1);
  bar->deleteButton()->click();
  ZelkDialog* confirm = waitForDialog(QStringLiteral("确认删除"));
  ASSERT_NE(confirm, nullptr);
  confirm->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("删除成功")); }));
  EXPECT_FALSE(stored(7, 1));
  // This tab was made by the test, and TearDown deletes only the fixture's view.
  delete bar;
}

TEST_F(LinkedTabBuilderTest, AGuardFailureShowsItsPrefixAndALinkOfZeroDisablesCreate) {
  // No row has the id 99, so the load that would open the dialog fails and the error dialog
  // appears alone.
  view->editRow({7, 99});
  ASSERT_TRUE(waitFor([&] { return !errorText().isEmpty(); }));
  EXPECT_EQ(errorText(), QStringLiteral("加载失败：记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(view->inlineError()->message(), std::nullopt) << "told in the error dialog, not on the tab too";
  top()->dismiss();
  ASSERT_TRUE(waitFor([&] { return dialogs().isEmpty(); }));

  // Link 0 has no rows and no parent to create one under, hence the empty table and the disabled
  // button.
  view->setParentKey(0);
  ASSERT_TRUE(waitFor([&] { return view->table()->rows().empty(); }));
  EXPECT_FALSE(view->createButton()->isEnabled());
}

TEST_F(LinkedTabBuilderTest, ADialogClosedDuringAHeldSaveLeavesTheWriteToFinish) {
  const struct {
    const char* close;  // "cancel" or "outside"
    const char* failure;
    const char* shown;
  } cases[] = {
      {"cancel", "", "保存成功"},
      {"outside", "", "保存成功"},
      {"cancel", "refused", "保存失败：操作失败，请重试（详情：refused）"},
  };
  // The id the next stored row gets. It rises after a success alone: the first two cases use 4 and
  // 5, and the refused one checks that 6 was not stored.
  std::int64_t next = 4;
  for (const auto& c : cases) {
    const std::string label = std::string(c.close) + "/" + c.failure;
    // A new gate for each case, because the one before is already open and would not hold the
    // store.
    auto gate = std::make_shared<test::Gate>();
    repository->script.gates["store"] = gate;
    repository->script.failures.clear();
    if (*c.failure) repository->script.failures["store"] = c.failure;
    view->createButton()->click();
    ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
    ASSERT_NE(dialog, nullptr) << label;
    retype(input(dialog, QStringLiteral("comment")), QStringLiteral("held"));
    saveButton(dialog)->click();
    // The disabled button shows that the save is under way; closing the dialog earlier would test
    // an ordinary cancel.
    ASSERT_TRUE(waitFor([&] { return !saveButton(dialog)->isEnabled(); })) << label;
    // A QPointer turns null when its object is deleted, so the wait below can watch the dialog
    // without touching freed memory.
    QPointer<ZelkDialog> watched(dialog);
    if (std::string(c.close) == "cancel") {
      dialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
    } else {
      auto* barrier = window.findChild<QWidget*>(QStringLiteral("zelkModalBarrier"));
      ASSERT_NE(barrier, nullptr) << label;
      // A point in the corner of the barrier, away from the dialog, counts as a click outside.
      QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(3, 3));
    }
    ASSERT_TRUE(waitFor([&] { return !watched; })) << label;  // closed and gone while the write is held
    hideToasts();  // the previous case's toast would answer for this one
    gate->open();
    if (*c.failure) {
      ASSERT_TRUE(waitFor([&] { return !errorText().isEmpty(); })) << label;
      // The row dialog is gone, but the failure of its save still gets an error dialog of its own.
      EXPECT_EQ(errorText(), QString::fromUtf8(c.shown)) << label;
      top()->dismiss();
      EXPECT_FALSE(stored(7, next)) << label;
    } else {
      ASSERT_TRUE(waitFor([&] { return toasts().contains(QString::fromUtf8(c.shown)); })) << label;
      ASSERT_TRUE(stored(7, next)) << label;
      // The text typed before the dialog closed is in the stored row, so the write did not depend
      // on the dialog's inputs.
      EXPECT_EQ(stored(7, next)->comment, "held") << label;
      ++next;
    }
    // The view model must be idle and the dialogs gone before the next case clicks the create
    // button.
    ASSERT_TRUE(waitFor([&] { return !view->viewModel().busy.value() && dialogs().isEmpty(); })) << label;
  }
  // Three rows from the start and two from the successful cases; the refused one added none.
  EXPECT_EQ(view->table()->rows().size(), 5u);
}

TEST_F(LinkedTabBuilderTest, TheToastNamesTheNumberARowWentUnderWhenItsOwnWasTaken) {
  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
  ASSERT_NE(dialog, nullptr);
  retype(input(dialog, QStringLiteral("id")), QStringLiteral("2"));  // taken: the store moves it to 4
  saveButton(dialog)->click();
  // The number appears in the toast because the row did not keep the id 2 that was typed.
  ASSERT_TRUE(waitFor([&] { return toasts().contains(QStringLiteral("保存成功（编号 4）")); }));
  ASSERT_TRUE(waitFor([&] { return view->table()->rows().size() == 4; }));
  EXPECT_EQ(view->table()->rows().back().id, 4);
}

TEST_F(LinkedTabBuilderTest, ATabClosedDuringAHeldSaveStillWritesAndLogsOnce) {
  // Listens on the bus, which outlives the tab, so it still hears an entry published after the
  // view is deleted.
  test::ActivityRecorder recorder(*bus);
  auto gate = std::make_shared<test::Gate>();
  repository->script.gates["store"] = gate;
  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
  ASSERT_NE(dialog, nullptr);
  saveButton(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return !saveButton(dialog)->isEnabled(); }));
  delete view;  // the tab, its dialog and its view model go while the write is held
  view = nullptr;
  gate->open();
  // Both are waited for: the write itself and the activity entry that follows it.
  ASSERT_TRUE(waitFor([&] { return stored(7, 4).has_value() && !recorder.entries.empty(); }));
  // Lets pending events run first, so that a second entry for the same write would be here to be
  // counted.
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_TRUE(dialogs().isEmpty());
}

// A new row's save whose answer is lost: the error dialog over the row dialog
// says that its outcome is being looked for, and the tab's line, which is for
// the tab's own list, does not say it again; once decided (here: it did not
// land), the dialog says what became of it, and the line still says nothing.
TEST_F(LinkedTabBuilderTest, TheDecisionOfASaveOfUnknownOutcomeReplacesWhatTheDialogAndTheLineSaid) {
  const auto receipt = std::make_shared<test::TestReceipt>(false);
  // Filled before the save is clicked; the store that follows takes it and answers with an unknown
  // outcome.
  lostStore() = receipt;
  view->showCreateDialog();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增子项"));
  ASSERT_NE(dialog, nullptr);
  saveButton(dialog)->click();
  ASSERT_TRUE(waitFor([&] { return errorText().startsWith(QStringLiteral("保存结果未知：")); })) << errorText().toStdString();
  // Kept so that the later check looks at this same dialog: its text must change in place, with no
  // second dialog for the decision.
  ZelkDialog* alert = top();
  EXPECT_EQ(view->inlineError()->message().value_or(QString()), QString());

  // Until this is set the receipt has no decision, and the dialog keeps saying that the outcome is
  // unknown.
  receipt->ended = true;  // the write's session went: it did not land
  const QString decided = QStringLiteral("保存没有写入，可以重试");
  ASSERT_TRUE(waitFor([&] { return alert->descriptionLabel()->text() == decided; }))
      << alert->descriptionLabel()->text().toStdString();
  EXPECT_EQ(view->inlineError()->message().value_or(QString()), QString());
  // The lost store threw before it reached the repository, so the three rows from the start are
  // still what it holds.
  EXPECT_TRUE(repository->rows().size() == 3u);
}

}  // namespace
