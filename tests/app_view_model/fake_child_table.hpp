// A child table for the linked and detail machine tests: rows of (link, id,
// comment) keyed by both numbers, behind a scripted repository, and a form of
// three field controllers that the fake view models fill and read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "entity/zelk_record.hpp"
#include "repository/missing_client_tables.hpp"
#include "repository/write_context.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model_test_support.hpp"
#include "form_model/field_controller.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk::test {

// Both numbers are needed to name a row, because ids start again at 1 under each link: {1, 2} and
// {2, 2} are different rows. The log tests compare the text of toString literally, for example
// "ChildKey(link: 1, id: 3)".
struct ChildKey {
  std::int64_t link = 0;
  std::int64_t id = 0;
  bool operator==(const ChildKey&) const = default;
  std::string toString() const {
    return "ChildKey(link: " + std::to_string(link) + ", id: " + std::to_string(id) + ")";
  }
  RowMap toJson() const { return {{"link", quib::Value{link}}, {"id", quib::Value{id}}}; }
};

struct ChildRow {
  std::int64_t link = 0;
  std::int64_t id = 0;
  std::string comment;
  bool operator==(const ChildRow&) const = default;
};

class FakeChildRepository {
 public:
  // `perLink` rows for each link in `links`, ids from 1.
  FakeChildRepository(std::vector<std::int64_t> links = {}, int perLink = 0) {
    for (auto link : links) {
      for (int id = 1; id <= perLink; ++id) rows_.push_back({link, id, ""});
    }
  }

  std::int64_t count(std::int64_t link) const {
    // Every scripted call passes its hold before it takes the lock. A call waiting at a gate
    // therefore leaves the table free for other calls, works on the rows as they are once it is
    // let through, and a failure raised there leaves the rows untouched.
    script.hold("count");
    std::lock_guard lock(mutex_);
    return std::count_if(rows_.begin(), rows_.end(), [link](const ChildRow& r) { return r.link == link; });
  }
  std::vector<ChildRow> page(std::int64_t link, std::int64_t page) const {
    script.hold("page");
    std::lock_guard lock(mutex_);
    std::vector<ChildRow> out;
    // Page 3 skips (3 - 1) * 50 = 100 rows. A page below 1 gives a negative skip, which skips
    // nothing and so reads like page 1.
    std::int64_t skip = (page - 1) * 50;
    for (const auto& row : rows_) {
      if (row.link != link) continue;
      // The countdown runs only on rows of the wanted link, so rows of other links stored in
      // between do not shift the page.
      if (skip-- > 0) continue;
      if (out.size() == 50) break;
      out.push_back(row);
    }
    return out;
  }
  std::optional<ChildRow> get(const ChildKey& key) const {
    script.hold("get");
    std::lock_guard lock(mutex_);
    for (const auto& row : rows_) {
      if (row.link == key.link && row.id == key.id) return row;
    }
    return std::nullopt;
  }
  // A duplicate is stored under the next id of its link (a store that retries).
  ChildKey store(const ChildRow& row) {
    script.hold("store");
    std::lock_guard lock(mutex_);
    ChildRow stored = row;
    // The comparison uses the id that was asked for, not the replaced one. With ids 1 and 2 under
    // the link, a row asking for 2 goes under 3, one past the highest id and therefore free.
    for (const auto& r : rows_) {
      if (r.link == row.link && r.id == row.id) stored.id = nextId(row.link);
    }
    rows_.push_back(stored);
    return {stored.link, stored.id};
  }
  void update(const ChildKey& key, const ChildRow& row) {
    script.hold("update");
    std::lock_guard lock(mutex_);
    for (auto& r : rows_) {
      if (r.link == key.link && r.id == key.id) {
        // The whole row is replaced in place, its key numbers included, so the row keeps its
        // position in rows() and takes whatever link and id the entity carries.
        r = row;
        return;
      }
    }
    throw RecordNotFoundException("fake_table record not found");
  }
  void destroy(const ChildKey& key) {
    script.hold("destroy");
    std::lock_guard lock(mutex_);
    // A key that matches nothing removes nothing and raises nothing, unlike update and copy, which
    // throw for a missing row.
    std::erase_if(rows_, [&](const ChildRow& r) { return r.link == key.link && r.id == key.id; });
  }
  ChildKey copy(const ChildKey& key) {
    script.hold("copy");
    std::lock_guard lock(mutex_);
    for (const auto& r : rows_) {
      if (r.link == key.link && r.id == key.id) {
        // The row is copied out before push_back, which may move the vector's storage and leave r
        // dangling. Returning right after the push also ends the loop over the changed vector.
        ChildRow copy = r;
        copy.id = nextId(r.link);
        rows_.push_back(copy);
        return {copy.link, copy.id};
      }
    }
    throw RecordNotFoundException();
  }
  ChildRow createDefault(std::int64_t link) const {
    script.hold("create");
    std::lock_guard lock(mutex_);
    // The id is only proposed, not reserved: if another row takes it before the save, store moves
    // on to the next one.
    return {link, nextId(link), ""};
  }
  // This takes no scripted hold, so a test can look at the rows even while a call waits at its
  // gate.
  std::vector<ChildRow> rows() const {
    std::lock_guard lock(mutex_);
    return rows_;
  }

  ScriptedCalls script;

 private:
  // Callers already hold mutex_, which is not recursive, so this must not lock it again. A link
  // without rows gives 1, and deleting the highest id makes that id available again.
  std::int64_t nextId(std::int64_t link) const {
    std::int64_t max = 0;
    for (const auto& r : rows_) {
      if (r.link == link) max = std::max(max, r.id);
    }
    return max + 1;
  }

  mutable std::mutex mutex_;
  std::vector<ChildRow> rows_;
};

// The linked-list Traits over the fake child table; a test names its rows.
template <bool NamesByRow>
struct ChildTraitsBase {
  using Repository = FakeChildRepository;
  using Link = std::int64_t;
  using Key = ChildKey;
  using Entity = ChildRow;
  using Brief = ChildRow;
  static constexpr const char* kModule = "fake_table";
  static constexpr bool kNamesByRow = NamesByRow;
  static std::int64_t count(const Repository& r, const Link& l, AbsentClientTables*) { return r.count(l); }
  static std::vector<Brief> page(const Repository& r, const Link& l, std::int64_t p, AbsentClientTables*) { return r.page(l, p); }
  static std::optional<Entity> get(const Repository& r, const Key& k) { return r.get(k); }
  // The traits receive the repository as const, while writes change it. The cast is well defined
  // because the tests create the object itself as non-const.
  static Key store(const Repository& r, const Entity& e, WriteContext&) { return const_cast<Repository&>(r).store(e); }
  static void update(const Repository& r, const Key& k, const Entity& e, WriteContext&) {
    const_cast<Repository&>(r).update(k, e);
  }
  static void destroy(const Repository& r, const Key& k, WriteContext&) { const_cast<Repository&>(r).destroy(k); }
  static Key copy(const Repository& r, const Key& k, WriteContext&) { return const_cast<Repository&>(r).copy(k); }
  static Entity createDefault(const Repository& r, const Link& l) { return r.createDefault(l); }
  static Entity blank(const Link& l) { return {l, 0, ""}; }
  static Key keyOf(const Entity& e) { return {e.link, e.id}; }
  // Link 0 means that there is no parent record to list rows for.
  static bool usable(const Link& l) { return l != 0; }
};

// The form of a child row: one controller per field, made at first use.
class ChildForm {
 public:
  explicit ChildForm(FieldControllerMixin& owner) : owner_(owner) {}
  IntFieldController& link() { return get(link_); }
  IntFieldController& id() { return get(id_); }
  StringFieldController& comment() {
    if (!comment_) comment_ = &owner_.makeController<StringFieldController>();
    return *comment_;
  }
  void apply(const ChildRow& row) {
    link().init(row.link);
    id().init(row.id);
    comment().init(QString::fromStdString(row.comment));
  }
  ChildRow collect() const {
    // Reading a field may first have to make its controller, so this const method drops const to
    // use the same getters as apply.
    auto& self = const_cast<ChildForm&>(*this);
    return {self.link().collect(), self.id().collect(), self.comment().collect().toStdString()};
  }

 private:
  IntFieldController& get(IntFieldController*& slot) {
    // The slot keeps the address of the controller the owner made, so later calls return the same
    // one, with its typed value.
    if (!slot) slot = &owner_.makeController<IntFieldController>();
    return *slot;
  }
  FieldControllerMixin& owner_;
  IntFieldController* link_ = nullptr;
  IntFieldController* id_ = nullptr;
  StringFieldController* comment_ = nullptr;
};

// A tab's machine over the fake child table, its form the ChildForm.
template <class Traits>
class ChildRowsViewModel : public LinkedListViewModel<Traits> {
 public:
  using LinkedListViewModel<Traits>::LinkedListViewModel;
  // The base class is constructed before this member, so the owner that the form refers to already
  // exists, and it outlives the form on destruction.
  ChildForm form{*this};

 protected:
  void applyCandidate(const ChildRow& row) override { form.apply(row); }
  ChildRow collectCandidate() const override { return form.collect(); }
};

}  // namespace zelk::test
