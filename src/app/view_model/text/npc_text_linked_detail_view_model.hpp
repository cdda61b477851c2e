// The NPC text tab's machine: the npc_text row a gossip menu shows (the link is its TextID; below 1 there
// is nothing to load or save) on the one-to-one machine, one controller per column. A TextID without a
// row shows a new text under that ID. "保存" refuses an ID below 1 and writes through SaveNpcTextUseCase
// (one transaction, which logs); destroy() deletes the stored text through DestroyNpcTextUseCase (which
// logs as well) and then shows the link as a new text. A new one per tab (a factory).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "use_case/text/destroy_npc_text_use_case.hpp"
#include "use_case/text/save_npc_text_use_case.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct NpcTextTabServices {
  std::shared_ptr<NpcTextRepository> texts;
  std::shared_ptr<SaveNpcTextUseCase> save;
  std::shared_ptr<DestroyNpcTextUseCase> destroy;
};

struct NpcTextTabTraits {
  using Repository = NpcTextTabServices;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = NpcTextEntity;
  static constexpr const char* kModule = "npc_text";
  static constexpr const char* kActivityTitle = kNpcTextTitle;

  static std::optional<Entity> get(const Repository& s, const Link& id) { return s.texts->getNpcText(id); }
  static Entity createDefault(const Repository& s, const Link& id) { return s.texts->createNpcText(id); }
  static Key store(const Repository& s, const Entity& e, WriteContext& write) {
    validate(e);
    return s.save->execute({.storedId = std::nullopt, .candidate = e}, write);
  }
  static void update(const Repository& s, const Key& id, const Entity& e, WriteContext& write) {
    validate(e);
    s.save->execute({.storedId = id, .candidate = e}, write);
  }
  static Key keyOf(const Entity& e) { return e.id; }
  static Entity withKey(Entity e, const Key& id) {
    e.id = id;
    return e;
  }
  // SaveNpcTextUseCase posts the entry of every save.
  static constexpr bool recordsItself(ActivityActionType) { return true; }
  // A save or delete of the text writes its translations beside it (a delete takes them along).
  static std::vector<WriteSubject> writtenBeside(const Key& id) {
    return {WriteSubject::translations("npc_text_locale", id)};
  }
  static bool usable(const Link& id) { return id >= 1; }
  static void validate(const Entity& e) {
    if (e.id <= 0) {
      throw RefusedInputException("save the gossip menu and select a valid text first",
                           "NPC 文本 ID 必须大于 0，请先保存对话菜单并选择有效的文本");
    }
  }
};

class NpcTextLinkedDetailViewModel : public LinkedDetailViewModel<NpcTextTabTraits> {
 public:
  NpcTextLinkedDetailViewModel()
      : NpcTextLinkedDetailViewModel(located(), ServiceLocator::instance().getShared<EventBus>()) {}
  NpcTextLinkedDetailViewModel(std::shared_ptr<NpcTextTabServices> services, std::shared_ptr<EventBus> bus)
      : LinkedDetailViewModel(services, std::move(bus)), services_(std::move(services)), form_(*this, controls()) {}
  ~NpcTextLinkedDetailViewModel() override { disposeControllers(); }

  // Deletes the stored text and its translations; a failure reaches the caller and, while the link is the
  // same, the error line. The entry is the use case's, posted on the worker once the delete committed.
  QFuture<void> destroy() {
    const bool loadedOrNothingToLoad = !linkKey.value() || !NpcTextTabTraits::usable(*linkKey.value()) || recordLoaded();
    if (!busy.value() && loadedOrNothingToLoad && !storedKey.value()) {
      return failedFuture<void>(std::make_exception_ptr(
          RefusedInputException("npc text not stored", "该 NPC 文本尚未保存，没有可删除的记录")));
    }
    const std::string name = storedKey.value() ? std::string(kNpcTextTitle) + " " + std::to_string(*storedKey.value())
                                               : std::string();
    return destroyStored(
        [services = services_](const std::int64_t& id, WriteContext& write) { services->destroy->execute(id, write); },
        name);
  }

  RecordForm<NpcTextEntity>& form() { return form_; }
  const RecordForm<NpcTextEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  Entity collectCandidate() const override { return form_.collect(); }

 private:
  // Each entry's language is a select and its two texts open the locale editor.
  static std::vector<FieldOverride> controls() {
    std::vector<FieldOverride> out;
    for (int n = 0; n < 8; ++n) {
      const std::string entry = std::to_string(n);
      out.push_back(selectField("lang" + entry));
      out.push_back({.field = "text" + entry + "0", .control = FieldControl::localePicker, .selectDefault = 0});
      out.push_back({.field = "text" + entry + "1", .control = FieldControl::localePicker, .selectDefault = 0});
    }
    return out;
  }
  static std::shared_ptr<NpcTextTabServices> located() {
    auto& locator = ServiceLocator::instance();
    return std::make_shared<NpcTextTabServices>(
        NpcTextTabServices{.texts = locator.getShared<NpcTextRepository>(),
                           .save = std::shared_ptr<SaveNpcTextUseCase>(locator.create<SaveNpcTextUseCase>()),
                           .destroy = std::shared_ptr<DestroyNpcTextUseCase>(locator.create<DestroyNpcTextUseCase>())});
  }

  std::shared_ptr<NpcTextTabServices> services_;
  RecordForm<NpcTextEntity> form_;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<NpcTextTabTraits>)

}  // namespace zelk
