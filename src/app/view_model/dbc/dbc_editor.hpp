// The list and detail machines of every DBC editor, written once over the
// generic ListViewModel and DetailViewModel and a DbcTableRepository. A table's
// editor is a declaration:
//
//   struct GemPropertyEditor {
//     using Repository = GemPropertyRepository;                     // a DbcTableRepository
//     static constexpr const char* kModule = "dbc_gem_properties";  // activity-log module (the table)
//     static constexpr const char* kActivityTitle = "宝石属性";     // entries: "宝石属性 12"
//     static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
//     static std::vector<FieldOverride> controls();                 // selects, masks, groups (optional)
//   };
//
// and optionally:
//   static std::string listName(const Entity&);        // entries named so (title and key when empty)
//   static constexpr const char* kLocalePrefix;        // the localised name's fields ("nameLang")
//   static constexpr bool kCopyable = false;           // the list offers no copy
//
// Every entry of an editor, its list's, its form's and its translations',
// goes under the one module and names the record as the list shows it.
// The detail machine brings the key actually stored into the record, the ID
// input, the page and the log; refuses "保存" after a failed load; new and
// copied keys stay within the table's own key limit (the repository's).
// UI thread only; repository calls run on the thread pool.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "entity/dbc_locale.hpp"
#include "view_model/generic/detail_view_model.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "form_model/record_form.hpp"

namespace zelk {

// The repository's generic operations (protected in DbcTableRepository,
// named after the table by its macros), reached as members of the base.
template <class R>
struct DbcRepositoryAccess : R {
  using Entity = typename R::EntityType;
  static std::optional<Entity> get(const R& r, std::int64_t id) { return (r.*(&DbcRepositoryAccess::getByKey))(id); }
  static std::int64_t store(const R& r, const Entity& e, WriteContext& write) {
    return (r.*(&DbcRepositoryAccess::storeDbcRecord))(e, write);
  }
  static void update(const R& r, std::int64_t id, const Entity& e, WriteContext& write) {
    (r.*(&DbcRepositoryAccess::updateDbcRecord))(id, e, write);
  }
  static void destroy(const R& r, std::int64_t id, WriteContext& write) {
    (r.*(&DbcRepositoryAccess::destroyRecord))(id, write);
  }
  static Entity create(const R& r) { return (r.*(&DbcRepositoryAccess::createDbcRecord))(); }
  static std::int64_t copy(const R& r, std::int64_t id, WriteContext& write) {
    return (r.*(&DbcRepositoryAccess::copyDbcRecord))(id, write);
  }
};

template <class Decl>
struct DbcListTraits {
  using Repository = typename Decl::Repository;
  using Key = std::int64_t;
  using Entity = typename Repository::EntityType;
  using Brief = typename Repository::BriefType;
  using Filter = typename Repository::FilterType;
  using Access = DbcRepositoryAccess<Repository>;

  static constexpr const char* kModule = Decl::kModule;
  static constexpr auto kFilterFields = Decl::kFilterFields;
  // A list narrowed to one ID shows the copy's ID after a copy.
  static constexpr std::string_view kCopyFilterField = "id";
  static constexpr bool kCopyable = [] {
    if constexpr (requires { Decl::kCopyable; }) return Decl::kCopyable;
    return true;
  }();

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countRows(f, nullptr, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.pageRows(f, page, nullptr, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return Access::get(r, id); }
  static void destroy(const Repository& r, const Key& id, WriteContext& write) { Access::destroy(r, id, write); }
  static Key copy(const Repository& r, const Key& id, WriteContext& write) { return Access::copy(r, id, write); }
  // The table's name of the record where it has one and it is not empty,
  // else the editor's title and the key ("货币 4"): a bare number names nothing.
  static std::string entityName(const std::optional<Entity>& record, const Key& id) {
    if constexpr (requires(const Entity& e) { Decl::listName(e); }) {
      if (record) {
        std::string name = Decl::listName(*record);
        if (!name.empty()) return name;
      }
    }
    return std::string(Decl::kActivityTitle) + " " + std::to_string(id);
  }
};

template <class Decl>
struct DbcDetailTraits {
  using Repository = typename Decl::Repository;
  using Key = std::int64_t;
  using Entity = typename Repository::EntityType;
  using Access = DbcRepositoryAccess<Repository>;

  // A save is logged as the list names the row, under the list's module.
  using ListTraits = DbcListTraits<Decl>;
  static constexpr const char* kModule = Decl::kModule;

  static Entity create(const Repository& r) { return Access::create(r); }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return Access::get(r, id); }
  static Key store(const Repository& r, const Entity& e, WriteContext& write) { return Access::store(r, e, write); }
  static void update(const Repository& r, const Key& id, const Entity& e, WriteContext& write) {
    Access::update(r, id, e, write);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
  static std::string entityName(const Entity& e, const Key& id) {
    return ListTraits::entityName(std::optional<Entity>(e), id);
  }
};

template <class Decl>
class DbcListViewModel : public ListViewModel<DbcListTraits<Decl>> {
 public:
  using EditorDecl = Decl;
  using ListViewModel<DbcListTraits<Decl>>::ListViewModel;

  StringFieldController& idController() { return this->filterController("id"); }
  StringFieldController& nameController() { return this->filterController("name"); }
};

// The record field of each locale slot of a localised name: prefix + the
// slot code with its first letter raised ("nameLang" -> "nameLangZhCN").
std::string dbcLocaleFieldName(std::string_view prefix, DbcLocale locale);

// What the translations dialog of the localised text `prefix` handed back
// after its save. It stored every slot but zhCN, the form's own text that only
// "保存" writes: those 15 become the form's stored values (saved, so no
// unsaved change; the next save still writes them with the rest); the zhCN
// input takes the dialog's zhCN text, unsaved while it differs from the stored one.
// The 15 slots but zhCN of `prefix` in `row` set to the dialog's values; the fields set.
template <class R>
std::vector<std::string> setDialogSlots(R& row, std::string_view prefix, const std::vector<DbcLocaleFieldValue>& values) {
  std::vector<std::string> slotFields;
  for (DbcLocale locale : dbcLocaleValues()) {
    if (locale == DbcLocale::zhCN) continue;
    const std::string field = dbcLocaleFieldName(prefix, locale);
    for (const auto& info : R::schema()) {
      if (info.name != field) continue;
      if (auto* member = std::get_if<std::string R::*>(&info.member)) {
        row.**member = dbcLocaleValueOf(values, dbcLocaleCode(locale)).toStdString();
        slotFields.push_back(field);
      }
    }
  }
  return slotFields;
}

template <class R>
void takeDialogLocales(RecordForm<R>& recordForm, std::string_view prefix,
                       const std::vector<DbcLocaleFieldValue>& values) {
  R stored = recordForm.lastApplied();
  const std::vector<std::string> slotFields = setDialogSlots(stored, prefix, values);
  recordForm.takeStored(stored, slotFields);
  recordForm.stringController(dbcLocaleFieldName(prefix, DbcLocale::zhCN))
      .init(dbcLocaleValueOf(values, dbcLocaleCode(DbcLocale::zhCN)));
}

template <class Decl>
class DbcDetailViewModel : public DetailViewModel<DbcDetailTraits<Decl>> {
  using Base = DetailViewModel<DbcDetailTraits<Decl>>;

 public:
  using Entity = typename DbcDetailTraits<Decl>::Entity;

  DbcDetailViewModel() : form_(*this, controls()) {}
  DbcDetailViewModel(std::shared_ptr<typename Decl::Repository> repository, std::shared_ptr<EventBus> bus)
      : Base(std::move(repository), std::move(bus)), form_(*this, controls()) {}
  ~DbcDetailViewModel() override { this->disposeControllers(); }

  RecordForm<Entity>& form() { return form_; }
  const RecordForm<Entity>& form() const { return form_; }
  IntFieldController& idController() { return form_.intController("id"); }

  // The 16 texts the locale dialog hands back after its save go into the
  // name's 16 inputs (a slot the values lack gets the empty text); the 15 it
  // stored count as saved, the zhCN text is for the next "保存" to write.
  // The record follows when the whole form reads; nothing is written.
  void applyNameLocales(const std::vector<DbcLocaleFieldValue>& values)
    requires requires { Decl::kLocalePrefix; }
  {
    takeLocales(Decl::kLocalePrefix, values);
    try {
      this->record = form_.collect();
    } catch (...) {
      // a number input that does not read: the inputs hold the texts, the record stays
    }
  }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  void settleCandidate(const Entity& saved, const Entity& stored) override { form_.settle(saved, stored); }
  Entity collectCandidate() const override { return form_.collect(); }

  // takeDialogLocales over this form; the 15 slots the dialog stored are in
  // the next save's baseline too, so it does not write or log them again.
  void takeLocales(std::string_view prefix, const std::vector<DbcLocaleFieldValue>& values) {
    takeDialogLocales(form_, prefix, values);
    this->baselineTakes([&](Entity& row) { setDialogSlots(row, prefix, values); });
  }

 private:
  static std::vector<FieldOverride> controls() {
    if constexpr (requires { Decl::controls(); }) {
      return Decl::controls();
    } else {
      return {};
    }
  }

  RecordForm<Entity> form_;
};

}  // namespace zelk
