/*
 * Builds the form section of one spell effect slot and keeps its controls in step with the slot's
 * effect type, aura type and chain-target count. The constructor lays out empty holders, and
 * refresh() fills them, replacing a control when its editability changes. With a StagedBuild the
 * rows are filled one per step and the section stays hidden until the last. The two misc values
 * change their kind of editor as well, so each is a MiscValueInput that passes values between the
 * form's column and an adapter for the current editor.
 */
#include "page/spell/spell_effect_section.hpp"

#include <QHBoxLayout>
#include <QPointer>

#include <functional>
#include <optional>

#include "page/spell/spell_effect_options.hpp"
#include "page/spell/spell_form_options.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk {

using namespace spell_form;

namespace {

// The holder stays in the grid for good, so a control can be swapped without touching the
// section's layout.
QWidget* holderWidget(QWidget* parent) {
  auto* holder = new QWidget(parent);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  return holder;
}

// `next` was made inside the holder: moved there, a control's widgets would each get a style change (a select's
// builds its popup).
void replaceChild(QWidget* holder, QWidget*& current, QWidget* next) {
  // Null on the first build, when the delete does nothing. `current` is a reference, so the cell's
  // own pointer moves to the new control.
  delete current;
  current = next;
  holder->layout()->addWidget(next);
  showOrPolish(next);
}

// An entity picker without its search button while the field is not in use.
template <class T>
std::function<QWidget*(bool, QWidget*)> pickerCell(IntFieldController& controller, QString placeholder,
                                                   PickerDelegatePtr<T> delegate) {
  // The controller is captured by reference and must outlive the returned maker; placeholder and
  // delegate are held by value because the maker runs again at each rebuild.
  return [&controller, placeholder = std::move(placeholder), delegate = std::move(delegate)](bool editable,
                                                                                           QWidget* parent) {
    return makeEntityPicker<T>(controller, delegate, placeholder, !editable, parent);
  };
}

// Compares the option pointers and list addresses, not the entries: a newly made list with equal
// entries counts as a change. The index check comes first so that the std::get calls cannot throw.
bool sameOptions(const MiscValueOptions& a, const MiscValueOptions& b) {
  if (a.index() != b.index()) return false;
  if (const auto* d = std::get_if<MiscValueDropdown>(&a)) return d->options == std::get<MiscValueDropdown>(b).options;
  if (const auto* f = std::get_if<MiscValueFlagPicker>(&a)) return f->items == std::get<MiscValueFlagPicker>(b).items;
  return true;
}

}  // namespace

// No control exists until the first configure().
MiscValueInput::MiscValueInput(IntFieldController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  columnListener_ = controller_.addListener([this] { followColumn(); });
}

MiscValueInput::~MiscValueInput() {
  // The control refers to the adapters: it goes first.
  delete control_;
  control_ = nullptr;
  // The controller is only referenced here and can outlive this widget, so the listener that
  // captures `this` must be removed.
  controller_.removeListener(columnListener_);
  disposeAdapters();
}

// Does the least work the change allows. Going from aura 31 to 36 under effect 6 keeps the select
// and swaps its options; going from 31 to 13 turns the dropdown into a flag picker, which needs
// another adapter and a new control. Equal options with the same read-only state change nothing.
void MiscValueInput::configure(const MiscValueOptions& options, bool readOnly) {
  // configured_ covers the first call: default options already have the index of a plain number
  // input, so without it that call could look unchanged and leave no control.
  const bool sameKind = configured_ && options_.index() == options.index();
  const bool unchanged = sameKind && sameOptions(options_, options) && readOnly_ == readOnly;
  options_ = options;
  readOnly_ = readOnly;
  configured_ = true;
  if (unchanged) return;
  if (sameKind && isSelectMode()) {
    auto* select = static_cast<ZelkShadSelect<qint64>*>(control_);
    select->setOptions(std::get<MiscValueDropdown>(options_).options);
    select->setEnabled(!readOnly_);
    return;
  }
  if (!sameKind) disposeAdapters();
  ensureAdapters();
  rebuild();
}

void MiscValueInput::ensureAdapters() {
  // A text that is no integer yet starts the adapter at 0; the column keeps
  // its text until the user chooses.
  qint64 start = 0;
  try {
    start = controller_.collect();
  } catch (const std::exception&) {
  }
  // An adapter that already exists is kept with its value; this happens when a flag picker is
  // rebuilt over another list.
  if (isSelectMode() && !select_) {
    select_ = std::make_unique<SelectFieldController<qint64>>(0);
    select_->init(start);
    // Attached after init(), so that seeding the adapter cannot write the starting value back. A
    // column whose text is no integer would otherwise be overwritten with 0.
    selectListener_ = select_->addListener([this] { onSelectChanged(); });
  }
  if (isFlagMode() && !flag_) {
    flag_ = std::make_unique<FlagFieldController>();
    flag_->init(start);
    flagListener_ = flag_->addListener([this] { onFlagChanged(); });
  }
}

// Does nothing for an adapter that is not there, so it can be called in any mode and more than
// once.
void MiscValueInput::disposeAdapters() {
  if (select_) {
    select_->removeListener(selectListener_);
    select_->dispose();
    select_.reset();
  }
  if (flag_) {
    flag_->removeListener(flagListener_);
    flag_->dispose();
    flag_.reset();
  }
}

void MiscValueInput::onSelectChanged() {
  // If this write notifies the column's listeners, followColumn() finds both values equal and the
  // round trip ends there.
  if (select_) controller_.init(select_->collect());
}

void MiscValueInput::onFlagChanged() {
  if (!flag_) return;
  // While the flag text cannot be read as a number, the column keeps its last value.
  try {
    controller_.init(flag_->collect());
  } catch (const std::exception&) {
  }
}

// A column filled from elsewhere (a load, a save's stored record) moves the adapter.
void MiscValueInput::followColumn() {
  qint64 value = 0;
  // A column text that is no integer leaves the adapter where it was.
  try {
    value = controller_.collect();
  } catch (const std::exception&) {
    return;
  }
  if (select_ && select_->collect() != value) select_->init(value);
  if (flag_) {
    // An unreadable flag text counts as different from the column, so the column's value replaces
    // it.
    try {
      if (flag_->collect() == value) return;
    } catch (const std::exception&) {
    }
    flag_->init(value);
  }
}

// Runs after ensureAdapters(): both pickers dereference the adapter of their kind without a check.
// The number input needs none and edits the column's controller directly.
void MiscValueInput::rebuild() {
  QWidget* next = nullptr;
  if (const auto* flags = std::get_if<MiscValueFlagPicker>(&options_)) {
    // The picker gets no read-only state. The rules offer flags only under effect type 6, and
    // refresh() asks for read-only only at effect type 0.
    next = new ZelkFlagPicker(*flag_, *flags->items, QStringLiteral("杂项值"), QStringLiteral("MiscValue"), this);
  } else if (const auto* dropdown = std::get_if<MiscValueDropdown>(&options_)) {
    next = new ZelkShadSelect<qint64>(*select_, dropdown->options, QStringLiteral("选择..."), !readOnly_,
                                      std::nullopt, this);
  } else {
    next = new ZelkNumberInput(controller_, QStringLiteral("MiscValue"), readOnly_, this);
  }
  delete control_;
  control_ = next;
  layout()->addWidget(next);
  showOrPolish(next);
}

// One cell of a section: its field, how its control is made and when it can
// be edited.
struct SpellEffectSection::Cell {
  QString label;
  std::string field;  // without the slot digit
  // Called again whenever editability flips, so it must be able to make the control any number of
  // times.
  std::function<QWidget*(bool editable, QWidget* parent)> make;
  // Must not depend on the cell's own value, or a control could be deleted while it reports its
  // own change. The period therefore looks at the aura, but the aura only at the effect type.
  std::function<bool(qint64 effect, qint64 aura, qint64 chainTargets)> editable;
  int row = 0;
  QWidget* holder = nullptr;
  QWidget* control = nullptr;
  // Empty until the first build, so the first comparison in refresh() always differs and makes the
  // control.
  std::optional<bool> builtEditable;
};

SpellEffectSection::SpellEffectSection(SpellDetailViewModel& viewModel, const QString& title, int slot,
                                       QWidget* parent, StagedBuild* staging)
    : QWidget(parent), viewModel_(viewModel), slot_(slot) {
  using D = ZelkEntityPickerDelegates;
  // The slot number is both the suffix of the column names and the index into the view model's
  // arrays: slot 1 uses "effect1" and effectValue[1].
  const std::string digit = std::to_string(slot);
  const RecordFormFields& form = viewModel_.form();
  // Turns a field description into a maker. Each call copies the description and sets read-only on
  // the copy; the form is held by reference, so the view model must outlive the section.
  auto built = [&form](FormField field) {
    return [&form, field](bool editable, QWidget* parent) {
      FormField f = field;
      f.readOnly = !editable;
      return FormBuilder::buildControl(f, form, std::nullopt, parent);
    };
  };
  auto input = [&](const char* label, const char* field, const char* placeholder) {
    return built(form::input(QString::fromUtf8(label), field + digit, QString::fromUtf8(placeholder)));
  };
  auto select = [&](const char* label, const char* field, const char* placeholder, SelectOptionsPtr options) {
    return built(form::select(QString::fromUtf8(label), field + digit, QString::fromUtf8(placeholder), options));
  };
  auto mask = [&](const char* label, const char* field, const char* placeholder) {
    return built(form::flags(QString::fromUtf8(label), field + digit, QString::fromUtf8(placeholder), bitFlags32(),
                             QString::fromUtf8(label)));
  };
  auto pickerOf = [&](const char* field, const char* placeholder, const auto& delegate) {
    return pickerCell(viewModel_.form().intController(field + digit), QString::fromUtf8(placeholder), delegate);
  };
  using Rule = std::function<bool(qint64, qint64, qint64)>;
  // Needed for the type itself: if it were locked at 0 like the other fields, no effect could ever
  // be chosen. The class masks stay open at 0 too.
  const Rule always = [](qint64, qint64, qint64) { return true; };
  const Rule inUse = [](qint64 t, qint64, qint64) { return t != 0; };
  // Registers the cell in cells_, which refresh() walks; the local rows share the same objects and
  // serve only the layout.
  auto cell = [this](const char* label, const char* field, std::function<QWidget*(bool, QWidget*)> make,
                     Rule rule) {
    auto c = std::make_shared<Cell>();
    c->label = QString::fromUtf8(label);
    c->field = field;
    c->make = std::move(make);
    c->editable = std::move(rule);
    cells_.push_back(c);
    return c;
  };

  using CellPtr = std::shared_ptr<Cell>;
  std::vector<std::vector<CellPtr>> rows(kRows);
  rows[0] = {cell("类型", "effect", select("类型", "effect", "Effect", spellEffectTypeOptions()), always),
             cell("基础值", "effectBasePoints", input("基础值", "effectBasePoints", "BasePoints"), inUse),
             cell("波动值", "effectDieSides", input("波动值", "effectDieSides", "DieSides"), inUse),
             cell("每级加成", "effectRealPointsPerLevel",
                  input("每级加成", "effectRealPointsPerLevel", "RealPointsPerLevel"), inUse)};
  // Effect 6 with aura 3 opens both the aura and its period; with aura 13 only the aura; effect 2
  // opens neither.
  rows[1] = {cell("机制", "effectMechanic", select("机制", "effectMechanic", "Mechanic", spellMechanicOptions()),
                  inUse),
             cell("连锁目标", "effectChainTargets", input("连锁目标", "effectChainTargets", "ChainTarget"), inUse),
             cell("光环", "effectAura", select("光环", "effectAura", "Aura", spellAuraTypeOptions()),
                  [](qint64 t, qint64, qint64) { return isAuraEffect(t); }),
             cell("光环周期", "effectAuraPeriod", input("光环周期", "effectAuraPeriod", "AuraPeriod"),
                  [](qint64 t, qint64 a, qint64) { return isAuraEffect(t) && isPeriodicAura(a); })};
  rows[2] = {cell("效果值倍率", "effectAmplitude", input("效果值倍率", "effectAmplitude", "Amplitude"), inUse),
             cell("目标A", "implicitTargetA",
                  select("目标A", "implicitTargetA", "TargetA", spellImplicitTargetOptions()), inUse),
             cell("目标B", "implicitTargetB",
                  select("目标B", "implicitTargetB", "TargetB", spellImplicitTargetOptions()), inUse)};
  // The chain amplitude needs an effect and at least one chain target: effect 2 with count 0 is
  // read-only, with count 1 editable.
  rows[3] = {cell("半径", "effectRadiusIndex", input("半径", "effectRadiusIndex", "RadiusIndex"), inUse),
             cell("效果伤害倍率", "effectChainAmplitude",
                  input("效果伤害倍率", "effectChainAmplitude", "ChainAmplitude"),
                  [](qint64 t, qint64, qint64 c) { return t != 0 && c >= 1; }),
             cell("效果加成倍率", "effectBonusCoefficient",
                  input("效果加成倍率", "effectBonusCoefficient", "BonusCoefficient"), inUse)};
  rows[4] = {cell("物品类型", "effectItemType", pickerOf("effectItemType", "ItemType", D::itemTemplate()),
                  [](qint64 t, qint64, qint64) { return isItemEffect(t); }),
             cell("触发法术", "effectTriggerSpell", pickerOf("effectTriggerSpell", "TriggerSpell", D::spell()),
                  [](qint64 t, qint64, qint64) { return isTriggerEffect(t); }),
             cell("连击点数", "effectPointsPerCombo", input("连击点数", "effectPointsPerCombo", "PointsPerCombo"),
                  [](qint64 t, qint64, qint64) { return isComboPointEffect(t); })};
  rows[5] = {cell("分类掩码A", "effectSpellClassMaskA", mask("分类掩码A", "effectSpellClassMaskA", "MaskA"), always),
             cell("分类掩码B", "effectSpellClassMaskB", mask("分类掩码B", "effectSpellClassMaskB", "MaskB"), always),
             cell("分类掩码C", "effectSpellClassMaskC", mask("分类掩码C", "effectSpellClassMaskC", "MaskC"), always)};

  // Top-down: each row is made inside the section, never moved there with
  // its children (a move restyles the whole subtree).
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* section = new ZelkFormSection(title, {}, this);
  layout->addWidget(section);
  // One grid for the whole section, so the three-field rows keep the columns of the full ones.
  QWidget* grid = section->gridBody(FormBuilder::kColumns);
  // The misc values stay out of cells_ because their label and kind of editor vary. Row staging
  // does not hold them back: the first refresh() configures them.
  miscValueItem_ = ZelkFormItem::labelled(QStringLiteral("杂项值"), grid);
  miscValue_ = new MiscValueInput(viewModel_.form().intController("effectMiscValue" + digit), miscValueItem_);
  miscValueItem_->setChild(miscValue_);
  miscValueBItem_ = ZelkFormItem::labelled(QStringLiteral("杂项值B"), grid);
  miscValueB_ = new MiscValueInput(viewModel_.form().intController("effectMiscValueB" + digit), miscValueBItem_);
  miscValueBItem_->setChild(miscValueB_);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    QList<QWidget*> items;
    // Misc value B opens this row and the misc value closes the one before, which brings both up
    // to four fields.
    if (r == 3) items.push_back(miscValueBItem_);
    for (const auto& c : rows[r]) {
      c->row = int(r);
      auto* item = ZelkFormItem::labelled(c->label, grid);
      c->holder = holderWidget(item);
      item->setChild(c->holder);
      items.push_back(item);
    }
    if (r == 2) items.push_back(miscValueItem_);
    section->addGridRow(items);
  }

  if (staging) {
    // Hidden by hand until its last row: put in a shown column, Qt would show it from the event loop.
    hide();
    // A step may run after the section has been deleted; the QPointer is null then and the step
    // does nothing.
    const QPointer<SpellEffectSection> self(this);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      staging->add([self] {
        if (self) self->buildRow();
      });
    }
  } else {
    // Counts every row as due, so the refresh() below makes all controls at once.
    rowsBuilt_ = int(rows.size());
  }
  refresh();
  const auto index = std::size_t(slot_);
  // The notifier objects are kept as members because a QPropertyNotifier unregisters its callback
  // when destroyed.
  notifiers_.push_back(viewModel_.effectValue[index].addNotifier([this] { refresh(); }));
  notifiers_.push_back(viewModel_.effectAuraValue[index].addNotifier([this] { refresh(); }));
  notifiers_.push_back(viewModel_.effectChainTargetsValue[index].addNotifier([this] { refresh(); }));
}

// Can run at any time, including between staged rows. Only cells whose editability flipped are
// remade: under effect 2, raising the chain targets from 0 to 1 replaces just the chain
// amplitude's control.
void SpellEffectSection::refresh() {
  const auto index = std::size_t(slot_);
  const qint64 t = viewModel_.effectValue[index].value();
  const qint64 a = viewModel_.effectAuraValue[index].value();
  const qint64 c = viewModel_.effectChainTargetsValue[index].value();
  for (const auto& cell : cells_) {
    if (cell->row >= rowsBuilt_) continue;  // its row's turn is still to come
    const bool editable = cell->editable(t, a, c);
    if (cell->builtEditable == editable) continue;
    replaceChild(cell->holder, cell->control, cell->make(editable, cell->holder));
    cell->builtEditable = editable;
  }
  // Labels and editors are taken from the same effect and aura values, so they change together.
  // Effect type 0 makes both inputs read-only.
  miscValueItem_->setLabelText(miscValueLabel(t, a));
  miscValue_->configure(miscValueOptions(t, a), t == 0);
  miscValueBItem_->setLabelText(miscValueBLabel(t, a));
  miscValueB_->configure(miscValueBOptions(t, a), t == 0);
}

void SpellEffectSection::buildRow() {
  // Raised before refresh(), which skips rows at or above the count: the first step goes from 0 to
  // 1 and builds row 0. Rows built earlier are left alone unless their editability changed
  // meanwhile.
  ++rowsBuilt_;
  refresh();
  // Its rows come into view together, with the last: a control shown on its own lays every layout above it out
  // again.
  if (rowsBuilt_ == kRows) show();
}

// Takes the field name without the slot digit. The result is null for an unknown name or a row not
// built yet, and it is valid only until the control is next replaced.
QWidget* SpellEffectSection::control(std::string_view field) const {
  if (field == "effectMiscValue") return miscValue_->control();
  if (field == "effectMiscValueB") return miscValueB_->control();
  for (const auto& cell : cells_) {
    if (cell->field == field) return cell->control;
  }
  return nullptr;
}

// Misc labels are read from their items because refresh() rewrites them; the other labels are
// fixed. An unknown name gives an empty string.
QString SpellEffectSection::label(std::string_view field) const {
  if (field == "effectMiscValue") return miscValueItem_->labelText();
  if (field == "effectMiscValueB") return miscValueBItem_->labelText();
  for (const auto& cell : cells_) {
    if (cell->field == field) return cell->label;
  }
  return {};
}

}  // namespace zelk
