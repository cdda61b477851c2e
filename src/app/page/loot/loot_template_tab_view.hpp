// The loot tab, written once over a loot tab view model: the inline error, a toolbar with "新增" and
// the pagination, the table of the link's rows; the row actions, the delete confirmation and the
// row dialog are the linked tabs' own (LinkedRowActions). Three kinds: the ordinary tabs act on a row through double click and a context menu; the
// game object tab selects a row and acts on it from its toolbar; the spell tab has its own columns
// and a form of plain number inputs. The view owns its view model (a new one from the locator) and
// links it once; a follow-up of an await shows nothing once the view is gone. UI thread only.
#pragma once

#include <QFuture>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyNotifier>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "di/service_locator.hpp"
#include "page/loot/loot_tab_support.hpp"
#include "widget/editor/linked_row_actions.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_inline_notice.hpp"
#include "widget/zelk_pagination.hpp"

namespace zelk {

// The kind steers the toolbar, the row gestures, the dialog wording and the form at run time. The
// columns are first split by the shape of the view model's Brief, so the kind a subclass passes
// has to fit its view model.
enum class LootTabKind { ordinary, gameObject, spell };

// The labels that differ between the tabs' forms.
struct LootFormLabels {
  // Read by the forms of the ordinary and game object tabs; the spell form returns before it looks
  // at them.
  QString entry = QStringLiteral("掉落模板 ID");
  QString item = QStringLiteral("物品ID");
  QString reference = QStringLiteral("关联ID");
  QString groupId = QStringLiteral("组ID");
};

// fallback matters only to the ordinary tabs' name column: the game object tab has its own colour
// function, and the spell columns carry no quality colour.
struct LootTabOptions {
  LootTabKind kind = LootTabKind::ordinary;
  LootFormLabels labels;
  LootQualityFallback fallback = LootQualityFallback::black;
};

inline LootTabOptions ordinaryLootTab(LootFormLabels labels, LootQualityFallback fallback) {
  return {.kind = LootTabKind::ordinary, .labels = std::move(labels), .fallback = fallback};
}

inline constexpr char32_t kLootGlyphAdd = 57661;
inline constexpr char32_t kLootGlyphEdit = 57714;
inline constexpr char32_t kLootGlyphDelete = 57741;

// VM has to supply TraitsType with Brief and Key, the observed properties, and a controller per
// form field. The constructor is protected, so a concrete tab is a subclass that passes its link
// and options.
template <class VM>
class LootTemplateTabView : public QWidget {
 public:
  using Traits = typename VM::TraitsType;
  using Brief = typename Traits::Brief;
  using Key = typename Traits::Key;

  VM& viewModel() { return *vm_; }
  ZelkDataTable<Brief>* table() const { return table_; }
  ZelkPagination* pagination() const { return pagination_; }
  ZelkInlineError* inlineError() const { return error_; }
  // The note on client tables the rows go without.
  ZelkInlineNotice* notice() const { return notice_; }
  QPushButton* createButton() const { return create_; }
  // The game object tab's toolbar; none on the others.
  QPushButton* editButton() const { return edit_; }
  QPushButton* deleteButton() const { return delete_; }
  // The row dialog while it is open, and its save button.
  ZelkDialog* openDialog() const { return actions_.dialog(); }
  // Looked up by object name at each call, since the button exists only as long as its dialog;
  // null when no dialog is open. Renaming "rowDialogSave" where the dialog is built would make
  // this null too.
  QPushButton* saveButton() const {
    ZelkDialog* dialog = openDialog();
    return dialog ? dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave")) : nullptr;
  }

  // The actions the table and the menu run, open to tests as the user's gestures.
  void showCreateDialog() { actions_.create(); }
  void editRow(const Key& key) { actions_.edit(key); }
  void destroyRow(const Key& key) { actions_.destroy(key); }
  void showRowMenu(const Brief& row, const QPoint& globalPosition) { actions_.openMenu(row.key(), globalPosition); }

  // The dialog's fields are bound to controllers inside vm_, so the dialog is closed while vm_
  // still exists. Only then are the notifiers dropped, before any member goes, so that no late
  // change runs showState() on a view being torn down.
  ~LootTemplateTabView() override {
    actions_.closeDialog();
    notifiers_.clear();
  }

 protected:
  // dialogs() is called in the initialiser list, before the body has run; it may read options_,
  // which is already set, but not the widgets, which are still null.
  LootTemplateTabView(std::int64_t link, LootTabOptions options, QWidget* parent)
      : QWidget(parent),
        options_(std::move(options)),
        vm_(ServiceLocator::instance().create<VM>()),
        actions_(*this, *vm_, dialogs()) {
    // The order matters: build() makes the widgets that showState() writes to, observe() connects
    // them to the view model, and the link comes last so that whatever it changes reaches a table
    // that is already listening.
    build();
    observe();
    vm_->setLinkKey(link);
  }
  // The spell tab follows its spell under the same identity.
  void relink(std::int64_t link) { vm_->setLinkKey(link); }

 private:
  bool isToolbarKind() const { return options_.kind == LootTabKind::gameObject; }

  void build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(16);
    error_ = new ZelkInlineError(std::nullopt, this);
    column->addWidget(error_);
    // The inline error is written only through the banner of actions_; showState() reports the
    // view model's error to that banner and not to the widget.
    actions_.banner().setShow([this](const std::optional<QString>& message) { error_->setMessage(message); });
    notice_ = new ZelkInlineNotice(this);
    column->addWidget(notice_);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    create_ = lootButton(QStringLiteral("新增"), theme::ButtonStyle::primary,
                         isToolbarKind() ? std::optional<char32_t>(kLootGlyphAdd) : std::nullopt, this);
    connect(create_, &QPushButton::clicked, this, [this] { showCreateDialog(); });
    toolbar->addWidget(create_);
    // The game object toolbar reads create, edit, a stretch, the pagination, delete. The other
    // kinds skip edit and delete, so both pointers stay null there.
    if (isToolbarKind()) {
      edit_ = lootButton(QStringLiteral("编辑"), theme::ButtonStyle::ghost, kLootGlyphEdit, this);
      connect(edit_, &QPushButton::clicked, this, [this] {
        // The key is read at the time of the click, so it is the current selection; with none, the
        // click does nothing.
        if (vm_->selectedKey.value()) editRow(*vm_->selectedKey.value());
      });
      toolbar->addWidget(edit_);
    }
    toolbar->addStretch(1);
    pagination_ = new ZelkPagination(this);
    // Only asks for the page. The pagination shows the new number when the view model's page
    // property changes and showState() runs.
    pagination_->setOnChange([this](int page) { vm_->paginate(page); });
    toolbar->addWidget(pagination_);
    if (isToolbarKind()) {
      delete_ = lootButton(QStringLiteral("删除"), theme::ButtonStyle::destructive, kLootGlyphDelete, this);
      connect(delete_, &QPushButton::clicked, this, [this] {
        if (vm_->selectedKey.value()) destroyRow(*vm_->selectedKey.value());
      });
      toolbar->addWidget(delete_);
    }
    column->addLayout(toolbar);

    table_ = new ZelkDataTable<Brief>(this);
    table_->setShrinkWrap(true);
    // The view does not touch the loading state again: rows simply change when items changes.
    table_->setLoading(false);
    table_->setColumns(columns());
    // Set for every kind, so a double click edits in the game object tab as well.
    table_->setOnRowDoubleTap([this](const Brief& row) { editRow(row.key()); });
    if (isToolbarKind()) {
      // The table compares rows by this text, and showState() selects by the same toString(). The
      // two conversions must stay alike, or the highlight would find no row.
      table_->setRowKey([](const Brief& row) { return QVariant(QString::fromStdString(row.key().toString())); });
      // A tap only writes the property; its notifier then moves the highlight and enables the two
      // buttons.
      table_->setOnRowTap([this](const Brief& row) { vm_->selectedKey = row.key(); });
    } else {
      // These kinds have no lasting selection: the menu gets the key of the row it was opened on.
      table_->setOnRowSecondaryTap(
          [this](const Brief& row, const ZelkTapDetails& tap) { showRowMenu(row, tap.globalPosition.toPoint()); });
    }
    column->addWidget(table_);
    column->addStretch(1);
  }

  // One handler serves all seven properties, so a load that changes three of them can run
  // showState() three times. It therefore sets the whole state anew and adds up nothing. A
  // property newly read there needs a notifier here too.
  void observe() {
    const auto show = [this] { showState(); };
    // The returned notifiers must be kept: a QPropertyNotifier that is destroyed stops notifying.
    notifiers_.push_back(vm_->items.addNotifier(show));
    notifiers_.push_back(vm_->page.addNotifier(show));
    notifiers_.push_back(vm_->total.addNotifier(show));
    notifiers_.push_back(vm_->error.addNotifier(show));
    notifiers_.push_back(vm_->clientTableNote.addNotifier(show));
    notifiers_.push_back(vm_->selectedKey.addNotifier(show));
    notifiers_.push_back(vm_->canCreate.addNotifier(show));
    // addNotifier reports later changes only, so the present values are shown once by hand.
    showState();
  }

  void showState() {
    actions_.banner().errorChanged(vm_->error);
    notice_->setMessage(vm_->clientTableNote.value());
    create_->setEnabled(vm_->canCreate.value());
    // total is narrowed to int for the pagination; the page size is the shared kListPageSize, the
    // same for every loot tab.
    pagination_->setState(vm_->page.value(), kListPageSize, static_cast<int>(vm_->total.value()));
    table_->setRows(vm_->items.value());
    // The guard is needed for more than looks: outside the toolbar kind edit_ and delete_ are
    // null.
    if (isToolbarKind()) {
      const auto& selected = vm_->selectedKey.value();
      // No selection is passed on as nullopt, which clears an earlier highlight.
      table_->setSelectedKey(selected ? std::optional<QVariant>(QString::fromStdString(selected->toString()))
                                      : std::nullopt);
      edit_->setEnabled(selected.has_value());
      delete_->setEnabled(selected.has_value());
    }
  }

  std::vector<ZelkTableColumn<Brief>> columns() const {
    // Decided at compile time by whether Brief has a localeName member. The branch not taken is
    // never instantiated, so a Brief needs only the fields its own branch reads, such as
    // itemQuality in the second.
    if constexpr (requires(const Brief& row) { row.localeName; }) {
      return {
          {QStringLiteral("编号"), 80, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.item)); }},
          {QStringLiteral("名称"), std::nullopt, 1,
           [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.displayName())); }},
          {QStringLiteral("关联"), 80, 1,
           [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.reference)); }},
          {QStringLiteral("几率"), 100, 1,
           [](const Brief& r) { return ZelkTableCell::ofText(lootChanceText(r.chance) + QLatin1Char('%')); }},
          {QStringLiteral("需要任务"), 100, 1,
           [](const Brief& r) {
             // Words of its own replace the default pair; a value such as 2 still shows as its
             // number.
             return ZelkTableCell::ofText(
                 lootQuestRequiredText(r.questRequired, QStringLiteral("需要"), QStringLiteral("不需要")));
           }},
          {QStringLiteral("最小数量"), 80, 1,
           [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.minCount)); }},
          {QStringLiteral("最大数量"), 80, 1,
           [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.maxCount)); }},
      };
    } else {
      // Copied into locals so that the cell functions capture plain values and no pointer to the
      // view.
      const bool gameObject = isToolbarKind();
      const LootQualityFallback fallback = options_.fallback;
      std::vector<ZelkTableColumn<Brief>> out;
      // For item 25 with reference 34001 the game object tab shows "25", the ordinary one "34001
      // (R)".
      out.push_back({QStringLiteral("物品ID"), 120, 1, [gameObject](const Brief& r) {
                       return ZelkTableCell::ofText(gameObject ? QString::number(r.item)
                                                               : lootItemIdText(r.item, r.reference));
                     }});
      out.push_back({QStringLiteral("物品名称"), std::nullopt, 1, [gameObject, fallback](const Brief& r) {
                       const QString name = QString::fromStdString(r.displayName());
                       if (gameObject) {
                         // A reference row keeps its name here, put in brackets, and its quality
                         // colour.
                         return ZelkTableCell::ofText(r.reference != 0 ? QLatin1Char('[') + name + QLatin1Char(']')
                                                                       : name,
                                                      gameObjectLootQualityColor(r.itemQuality));
                       }
                       // Tested before the quality, so a reference row gets the fixed dimmed text
                       // whatever name or quality it carries.
                       if (r.reference != 0) return ZelkTableCell::ofText(QStringLiteral("关联掉落"), lootReferenceColor());
                       return ZelkTableCell::ofText(name, lootQualityColor(r.itemQuality, fallback));
                     }});
      // The game object tab shows the bare number: 0.5 there is "0.5", elsewhere "0.5%".
      out.push_back({QStringLiteral("几率"), 120, 1, [gameObject](const Brief& r) {
                       return ZelkTableCell::ofText(lootChanceText(r.chance) +
                                                    (gameObject ? QString() : QStringLiteral("%")));
                     }});
      out.push_back({QStringLiteral("数量"), 120, 1,
                     [](const Brief& r) { return ZelkTableCell::ofText(lootCountText(r.minCount, r.maxCount)); }});
      out.push_back({QStringLiteral("任务"), 120, 1, [](const Brief& r) {
                       return ZelkTableCell::ofText(lootQuestRequiredText(r.questRequired));
                     }});
      out.push_back({QStringLiteral("组"), 120, 1,
                     [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.groupId)); }});
      return out;
    }
  }

  LinkedRowDialogs<VM> dialogs() const {
    // The noun goes into the titles and descriptions of both dialogs. The game object tab shares
    // the ordinary wording.
    const QString noun = options_.kind == LootTabKind::spell ? QStringLiteral("技能掉落") : QStringLiteral("掉落");
    // The form function takes a copy of the options and gets the view model as an argument, so it
    // does not reach back into the view.
    return {{QStringLiteral("新增") + noun, QStringLiteral("新增一条") + noun + QStringLiteral("记录")},
            {QStringLiteral("编辑") + noun, QStringLiteral("编辑选中的") + noun + QStringLiteral("记录")},
            [options = options_](VM& vm) { return formRows(vm, options); },
            {kLootGlyphEdit, std::nullopt, kLootGlyphDelete}};
  }

  // Static, so a form can depend only on the view model and the options handed in. The rows hold
  // references to the view model's controllers and must not be used after it is gone.
  static std::vector<RowDialogRow> formRows(VM& vm, const LootTabOptions& options) {
    // Built once per VM type and shared by each dialog opened later. It offers only 0 and 1,
    // although the list can show other numbers.
    static const auto questOptions = std::make_shared<const ZelkSelectOptions<qint64>>(
        ZelkSelectOptions<qint64>{{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
    RowDialogField lootMode;
    // The type of the controller decides the input: a FlagFieldController gets the flag picker,
    // any other a plain number field. It must be a compile-time choice, because the picker's call
    // need not compile for the other controller types.
    if constexpr (std::is_same_v<typename VM::LootModeController, FlagFieldController>) {
      lootMode = {QStringLiteral("掉落模式"), [&vm](QWidget* parent) -> QWidget* {
                    // The picker is made only when the dialog calls this with its parent, so vm is
                    // captured by reference and has to be alive then.
                    return new ZelkFlagPicker(vm.lootModeController(), lootModeFlags(), QStringLiteral("掉落模式"),
                                              QStringLiteral("LootMode"), parent);
                  }};
    } else {
      lootMode = numberField(QStringLiteral("掉落模式"), QStringLiteral("LootMode"), vm.lootModeController());
    }
    RowDialogField quest = selectField(QStringLiteral("需要任务"), QStringLiteral("QuestRequired"),
                                       vm.questRequiredController(), questOptions);
    RowDialogField minCount = numberField(QStringLiteral("最小数量"), QStringLiteral("MinCount"), vm.minCountController());
    RowDialogField maxCount = numberField(QStringLiteral("最大数量"), QStringLiteral("MaxCount"), vm.maxCountController());
    // Item and reference are number inputs here, where the other kinds offer pickers; the comment
    // field has a label of its own as well.
    if (options.kind == LootTabKind::spell) {
      return {
          {{numberField(QStringLiteral("编号"), QStringLiteral("Entry"), vm.entryController()),
            numberField(QStringLiteral("物品"), QStringLiteral("Item"), vm.itemController()),
            numberField(QStringLiteral("关联"), QStringLiteral("Reference"), vm.referenceController())}},
          {{numberField(QStringLiteral("几率"), QStringLiteral("Chance"), vm.chanceController()), quest, lootMode}},
          {{numberField(QStringLiteral("组ID"), QStringLiteral("GroupId"), vm.groupIdController()), minCount,
            maxCount}},
          {{acrossRow(stringField(QStringLiteral("注解"), QStringLiteral("Comment"), vm.commentController()))}},
      };
    }
    // From here on the ordinary and the game object tabs share one form and differ only by these
    // labels.
    const LootFormLabels& labels = options.labels;
    return {
        {{numberField(labels.entry, QStringLiteral("Entry"), vm.entryController()),
          pickerField(labels.item, QStringLiteral("Item"), vm.itemController(), ZelkEntityPickerDelegates::itemTemplate()),
          pickerField(labels.reference, QStringLiteral("Reference"), vm.referenceController(),
                      ZelkEntityPickerDelegates::referenceLoot())}},
        {{numberField(QStringLiteral("掉落几率"), QStringLiteral("Chance"), vm.chanceController()), quest, lootMode}},
        {{numberField(labels.groupId, QStringLiteral("GroupId"), vm.groupIdController()), minCount, maxCount}},
        {{acrossRow(stringField(QStringLiteral("备注"), QStringLiteral("Comment"), vm.commentController()))}},
    };
  }

  // These three are constructed in this order: dialogs() reads options_, and actions_ takes *vm_.
  // They are destroyed in reverse, so actions_ goes before the view model it refers to. Reordering
  // them breaks both.
  LootTabOptions options_;
  std::unique_ptr<VM> vm_;
  LinkedRowActions<VM> actions_;
  std::vector<QPropertyNotifier> notifiers_;
  // The widget pointers from here on own nothing: build() sets them once, and Qt deletes the
  // widgets as children of the view.
  ZelkInlineError* error_ = nullptr;
  ZelkInlineNotice* notice_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  ZelkDataTable<Brief>* table_ = nullptr;
};

}  // namespace zelk
