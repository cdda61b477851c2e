// The form state of one record: a field controller per field of the record's
// declaration, made by the field's kind unless an override names another
// control (a select, a flag mask, a text for a nullable text) or none at all
// (a field only a dialog edits, kept from the record). `apply` fills every
// controller in the form's order; `collect` reads them back into a record;
// `settle` ends a save without refilling what the store did not change.
//
// Nothing the form cannot show is lost: a select keeps a value outside its
// options, a nullable column shown by a plain input stays NULL while its input
// stays empty (an emptied one is NULL), and a collect starts from the record
// last applied.
// The controllers belong to the owning view model (FieldControllerMixin).
// UI thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "entity/zelk_record.hpp"
#include "form_model/field_controller_mixin.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"

namespace zelk {

// How a field is edited; `byKind` lets the field's kind decide.
enum class FieldControl {
  byKind,
  intInput,           // IntFieldController (integer kinds)
  doubleInput,        // DoubleFieldController (real kinds)
  textInput,          // StringFieldController (text kinds; NULL kept while empty)
  nullableTextInput,  // NullableStringFieldController (nullable text)
  select,             // SelectFieldController<qint64> (integer kinds)
  flags,              // FlagFieldController (integer kinds)
  entityPicker,       // IntFieldController bound to a picker (integer kinds)
  localePicker,       // StringFieldController bound to a locale picker (text kinds)
  intGroup,           // IntFieldControllerGroup: a typed parameter shown by the editor its type gives
  none,               // no controller: collect keeps the value applied (or rebased) last
};

struct FieldOverride {
  std::string field;  // the record's field name, as declared
  FieldControl control = FieldControl::byKind;
  qint64 selectDefault = 0;  // what a select holding nothing collects
};

inline FieldOverride selectField(std::string field, qint64 fallback = 0) {
  return {.field = std::move(field), .control = FieldControl::select, .selectDefault = fallback};
}
inline FieldOverride flagField(std::string field) {
  return {.field = std::move(field), .control = FieldControl::flags, .selectDefault = 0};
}
inline FieldOverride groupField(std::string field) {
  return {.field = std::move(field), .control = FieldControl::intGroup, .selectDefault = 0};
}
inline FieldOverride textField(std::string field) {
  return {.field = std::move(field), .control = FieldControl::textInput, .selectDefault = 0};
}
inline FieldOverride keptField(std::string field) {
  return {.field = std::move(field), .control = FieldControl::none, .selectDefault = 0};
}

// The control a field gets without an override.
FieldControl defaultControl(FieldKind kind);
// The controller kind of a control: entity pickers edit an int, locale
// pickers a text; the other controls are their own kind.
FieldControl controllerControl(FieldControl control);
// Throws std::logic_error when the control cannot edit a field of this kind.
void checkControlFits(std::string_view field, FieldKind kind, FieldControl control);

// A 64-bit unsigned column typed as text: blank is 0, otherwise decimal
// digits within range; anything else fails with the integer format error.
std::uint64_t parseUnsignedField(const QString& text);

// An input of a NOT NULL column that was emptied: refused with
// RequiredValueException naming the column, never read as 0.
void requireFilled(const QString& text, std::string_view column);
// The text the user edits in a typed parameter (its number or flag input;
// a select always holds a value).
QString groupText(IntFieldControllerGroup& group);

// Nullable numbers shown by plain inputs: NULL while the input is empty, an
// emptied one included (never 0). A real reads back as its controller keeps
// it (the applied value itself while its text is unchanged). A nullable text
// is NULL while empty only when it was NULL: an emptied text is the empty text.
std::optional<std::int64_t> collectNullableInt(const IntFieldController& c);
std::optional<double> collectNullableDouble(const DoubleFieldController& c);
std::optional<std::string> collectNullableText(const StringFieldController& c, bool wasNull);

// What the form builder reads of a record form, whatever the record.
class RecordFormFields {
 public:
  virtual ~RecordFormFields() = default;
  virtual FieldControl control(std::string_view field) const = 0;
  virtual FieldControllerBase& controller(std::string_view field) const = 0;
  // The field that edits a column (the server names columns in its errors).
  virtual std::optional<std::string_view> fieldOfColumn(std::string_view column) const = 0;
  // The controllers hold something other than the record last applied (or
  // settled): a value typed and typed back is no change, a text that cannot
  // be read is one.
  virtual bool hasChanges() const = 0;
  // Expires with the form, for widgets that may outlive it.
  std::weak_ptr<const bool> liveness() const { return alive_; }

 private:
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

template <class R>
class RecordForm final : public RecordFormFields {
 public:
  // `order` names the fields apply and collect visit first, in that order
  // (their controllers are made in it too); the others follow as declared.
  RecordForm(FieldControllerMixin& owner, const std::vector<FieldOverride>& overrides = {},
             const std::vector<std::string_view>& order = {})
      : owner_(owner) {
    const auto& schema = R::schema();
    const auto known = [&schema](std::string_view field) {
      for (const auto& info : schema) {
        if (info.name == field) return true;
      }
      return false;
    };
    for (const auto& o : overrides) {
      if (!known(o.field)) throw std::logic_error("record form override of an unknown field: " + o.field);
    }
    std::vector<const FieldInfo<R>*> visit;
    visit.reserve(schema.size());
    for (const std::string_view field : order) {
      if (!known(field)) throw std::logic_error("record form order names an unknown field: " + std::string(field));
      for (const auto& info : schema) {
        if (info.name != field) continue;
        for (const auto* seen : visit) {
          if (seen == &info) throw std::logic_error("record form order names a field twice: " + std::string(field));
        }
        visit.push_back(&info);
      }
    }
    for (const auto& info : schema) {
      if (std::find(visit.begin(), visit.end(), &info) == visit.end()) visit.push_back(&info);
    }
    fields_.reserve(schema.size());
    for (const FieldInfo<R>* field : visit) {
      const auto& info = *field;
      FieldControl control = defaultControl(info.kind);
      qint64 fallback = 0;
      for (const auto& o : overrides) {
        if (o.field != info.name || o.control == FieldControl::byKind) continue;
        control = o.control;
        fallback = o.selectDefault;
      }
      checkControlFits(info.name, info.kind, control);
      fields_.push_back(makeField(owner, info, control, fallback));
    }
    owner_.adoptForm(this);
  }
  ~RecordForm() override { owner_.dropForm(this); }
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;

  // Fills every controller from the record, in the form's order.
  void apply(const R& record) {
    base_ = record;
    applied_ = true;
    for (auto& f : fields_) {
      if (f.apply) f.apply(record);
    }
  }

  // A new record from the controllers, in the form's order; the first field
  // that cannot be read stops it with an UnreadableValueException naming its
  // column. A field without a
  // controller keeps its value.
  R collect() const {
    R record = base_;
    for (const auto& f : fields_) {
      if (!f.collect) continue;
      try {
        f.collect(record);
      } catch (const UnreadableValueException&) {
        throw;
      } catch (const FormatException& unreadable) {
        throw UnreadableValueException(std::string(f.column), unreadable.what());
      }
    }
    return record;
  }

  // Takes the values of the fields without a controller from `record` (a
  // dialog changed them); the controllers and the other fields keep theirs.
  void rebase(const R& record) {
    for (const auto& f : fields_) {
      if (f.keep) f.keep(record);
    }
  }

  // After a save of `saved`, which the store kept as `stored`: only a
  // controller whose field the store changed (a key moved on by a retry) is
  // refilled, so whatever was typed while the save ran stays in the form as an
  // unsaved change. The stored values become what later collects start from;
  // the fields without a controller keep theirs (a dialog may have changed
  // them meanwhile).
  void settle(const R& saved, const R& stored) {
    const R kept = base_;
    base_ = stored;
    applied_ = true;
    for (const auto& f : fields_) {
      if (f.keep) f.keep(kept);
    }
    for (const auto& f : fields_) {
      if (f.apply && !f.same(saved, stored)) f.apply(stored);
    }
  }

  const R& lastApplied() const { return base_; }

  // Fields a dialog stored itself (the translations of a text): `stored`'s
  // values of them become what the form compares with and collects from, and
  // their controllers show them; every other field keeps what it holds, typed
  // values included.
  void takeStored(const R& stored, const std::vector<std::string>& fields) {
    for (const auto& f : fields_) {
      if (std::find(fields.begin(), fields.end(), f.name) == fields.end()) continue;
      if (f.take) f.take(stored);
      if (f.apply) f.apply(stored);
    }
  }

  // A field the owner edits through controllers of its own (one column shown
  // as a mode, a type and a number): `apply` fills them from the record and
  // `collect` reads them back, each in the field's turn, so the field counts
  // in collect, settle and hasChanges like any other. A refusal of the field
  // marks the control of `controller`. Declare the field kept (keptField).
  void bindField(std::string_view field, FieldControllerBase& controller, std::function<void(const R&)> apply,
                 std::function<void(R&)> collect) {
    for (auto& f : fields_) {
      if (f.name != field) continue;
      if (f.control != FieldControl::none) {
        throw std::logic_error("record form binds a field that has a control: " + std::string(field));
      }
      f.controller = &controller;
      f.apply = std::move(apply);
      f.collect = std::move(collect);
      f.keep = {};
      return;
    }
    throw std::logic_error("record form has no field " + std::string(field));
  }

  bool hasChanges() const override {
    // Nothing filled in yet (a record still loading, or one that failed to load): nothing to lose.
    if (!applied_) return false;
    try {
      return !sameStoredValues(collect(), base_);
    } catch (...) {
      return true;
    }
  }

  FieldControl control(std::string_view field) const override { return find(field).control; }
  // A field without a controller is a declaration fault: std::logic_error.
  FieldControllerBase& controller(std::string_view field) const override {
    const Field& f = find(field);
    if (!f.controller) throw std::logic_error("record form field " + std::string(field) + " has no controller");
    return *f.controller;
  }

  // The controller of a field as the type its control makes; a different type
  // is a declaration fault and throws std::logic_error.
  template <class C>
  C& controllerAs(std::string_view field) const {
    auto* c = dynamic_cast<C*>(&controller(field));
    if (!c) throw std::logic_error("field " + std::string(field) + " has another kind of controller");
    return *c;
  }
  IntFieldController& intController(std::string_view f) const { return controllerAs<IntFieldController>(f); }
  DoubleFieldController& doubleController(std::string_view f) const { return controllerAs<DoubleFieldController>(f); }
  StringFieldController& stringController(std::string_view f) const { return controllerAs<StringFieldController>(f); }
  FlagFieldController& flagController(std::string_view f) const { return controllerAs<FlagFieldController>(f); }
  SelectFieldController<qint64>& selectController(std::string_view f) const {
    return controllerAs<SelectFieldController<qint64>>(f);
  }
  IntFieldControllerGroup& groupController(std::string_view f) const {
    return controllerAs<IntFieldControllerGroup>(f);
  }
  NullableStringFieldController& nullableStringController(std::string_view f) const {
    return controllerAs<NullableStringFieldController>(f);
  }

  // The fields in the form's order, with the column each edits.
  std::vector<std::pair<std::string_view, std::string_view>> fields() const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const auto& f : fields_) out.emplace_back(f.name, f.column);
    return out;
  }
  std::optional<std::string_view> fieldOfColumn(std::string_view column) const override {
    for (const auto& f : fields_) {
      if (f.column == column) return f.name;
    }
    return std::nullopt;
  }

 private:
  struct Field {
    std::string_view name;
    std::string_view column;
    FieldControl control;
    FieldControllerBase* controller;
    std::function<void(const R&)> apply;
    std::function<void(R&)> collect;
    std::function<void(const R&)> keep;  // a field without a controller
    std::function<bool(const R&, const R&)> same;
    std::function<void(const R&)> take;  // the field's value becomes the form's stored one
  };

  const Field& find(std::string_view field) const {
    for (const auto& f : fields_) {
      if (f.name == field) return f;
    }
    throw std::logic_error("record form has no field " + std::string(field));
  }

  static RealPrecision precisionOf(FieldKind kind) {
    return isFloatKind(kind) ? RealPrecision::singlePrecision : RealPrecision::doublePrecision;
  }

  template <class T>
  static T R::*memberOf(const FieldInfo<R>& info) {
    return std::get<T R::*>(info.member);
  }

  // One controller and its two directions, by kind and control.
  Field makeField(FieldControllerMixin& owner, const FieldInfo<R>& info, FieldControl control, qint64 fallback) {
    Field f{info.name, info.column, control, nullptr, {}, {}, {}, {}, {}};
    std::visit(
        [this, &f](auto member) {
          using T = std::remove_cvref_t<decltype(std::declval<const R&>().*member)>;
          if constexpr (sizeof(T) <= sizeof(R)) {
            // By bits: a save that stored 0 for the -0 typed (MariaDB) refills the field.
            f.same = [member](const R& a, const R& b) { return detail::sameFieldValue(a.*member, b.*member); };
            f.take = [this, member](const R& r) { base_.*member = r.*member; };
          } else {
            f.same = [](const R&, const R&) { return true; };
          }
        },
        info.member);
    if (control == FieldControl::none) {
      std::visit(
          [this, &f](auto member) {
            using T = std::remove_cvref_t<decltype(base_.*member)>;
            if constexpr (sizeof(T) <= sizeof(R)) f.keep = [this, member](const R& r) { base_.*member = r.*member; };
          },
          info.member);
      return f;
    }
    const FieldControl kind = controllerControl(control);
    switch (info.kind) {
      case FieldKind::Int:
      case FieldKind::StrictInt:
        bindInt(owner, f, kind, fallback, memberOf<std::int64_t>(info), info.column);
        break;
      case FieldKind::NullableInt: {
        auto member = memberOf<std::optional<std::int64_t>>(info);
        auto& c = owner.makeController<IntFieldController>();
        f.controller = &c;
        f.apply = [&c, member](const R& r) {
          if (r.*member) {
            c.init(*(r.*member));
          } else {
            c.editingController().setText(QString());
          }
        };
        f.collect = [&c, member](R& r) { r.*member = collectNullableInt(c); };
        break;
      }
      case FieldKind::UInt64: {
        auto member = memberOf<std::uint64_t>(info);
        auto& c = owner.makeController<StringFieldController>();
        f.controller = &c;
        f.apply = [&c, member](const R& r) { c.init(QString::number(r.*member)); };
        f.collect = [&c, member, column = info.column](R& r) {
          requireFilled(c.editingController().text(), column);
          r.*member = parseUnsignedField(c.collect());
        };
        break;
      }
      case FieldKind::Double:
      case FieldKind::Float: {
        auto member = memberOf<double>(info);
        auto& c = owner.makeController<DoubleFieldController>(precisionOf(info.kind));
        f.controller = &c;
        f.apply = [&c, member](const R& r) { c.init(r.*member); };
        f.collect = [&c, member, column = info.column](R& r) {
          requireFilled(c.editingController().text(), column);
          r.*member = c.collect();
        };
        break;
      }
      case FieldKind::NullableDouble:
      case FieldKind::NullableFloat: {
        auto member = memberOf<std::optional<double>>(info);
        auto& c = owner.makeController<DoubleFieldController>(precisionOf(info.kind));
        f.controller = &c;
        f.apply = [&c, member](const R& r) {
          if (r.*member) {
            c.init(*(r.*member));
          } else {
            c.clear();
          }
        };
        f.collect = [&c, member](R& r) { r.*member = collectNullableDouble(c); };
        break;
      }
      case FieldKind::Text: {
        auto member = memberOf<std::string>(info);
        auto& c = owner.makeController<StringFieldController>();
        f.controller = &c;
        f.apply = [&c, member](const R& r) { c.init(QString::fromStdString(r.*member)); };
        f.collect = [&c, member](R& r) { r.*member = c.collect().toStdString(); };
        break;
      }
      case FieldKind::NullableText: {
        auto member = memberOf<std::optional<std::string>>(info);
        if (kind == FieldControl::nullableTextInput) {
          auto& c = owner.makeController<NullableStringFieldController>();
          f.controller = &c;
          f.apply = [&c, member](const R& r) {
            c.init(r.*member ? std::optional<QString>(QString::fromStdString(*(r.*member))) : std::nullopt);
          };
          f.collect = [&c, member](R& r) {
            const auto v = c.collect();
            r.*member = v ? std::optional<std::string>(v->toStdString()) : std::nullopt;
          };
        } else {
          auto& c = owner.makeController<StringFieldController>();
          f.controller = &c;
          f.apply = [&c, member](const R& r) { c.init(QString::fromStdString((r.*member).value_or(std::string()))); };
          f.collect = [this, &c, member](R& r) { r.*member = collectNullableText(c, !(base_.*member)); };
        }
        break;
      }
    }
    return f;
  }

  void bindInt(FieldControllerMixin& owner, Field& f, FieldControl kind, qint64 fallback,
               std::int64_t R::*member, std::string_view column) {
    if (kind == FieldControl::select) {
      auto& c = owner.makeController<SelectFieldController<qint64>>(fallback);
      f.controller = &c;
      f.apply = [&c, member](const R& r) { c.init(r.*member); };
      f.collect = [&c, member](R& r) { r.*member = c.collect(); };
    } else if (kind == FieldControl::intGroup) {
      auto& c = owner.makeController<IntFieldControllerGroup>();
      f.controller = &c;
      f.apply = [&c, member](const R& r) { c.init(r.*member); };
      f.collect = [&c, member, column](R& r) {
        requireFilled(groupText(c), column);
        r.*member = c.collect();
      };
    } else if (kind == FieldControl::flags) {
      auto& c = owner.makeController<FlagFieldController>();
      f.controller = &c;
      f.apply = [&c, member](const R& r) { c.init(r.*member); };
      f.collect = [&c, member, column](R& r) {
        requireFilled(c.editingController().text(), column);
        r.*member = c.collect();
      };
    } else {
      auto& c = owner.makeController<IntFieldController>();
      f.controller = &c;
      f.apply = [&c, member](const R& r) { c.init(r.*member); };
      f.collect = [&c, member, column](R& r) {
        requireFilled(c.editingController().text(), column);
        r.*member = c.collect();
      };
    }
  }

  FieldControllerMixin& owner_;
  std::vector<Field> fields_;
  R base_{};
  bool applied_ = false;
};

}  // namespace zelk
