// The five child tabs of the player creation detail page, each a declaration
// over LinkedTabView linked to the parent's race and class. A tab is given
// both (none while the parent is new: then "新增" stays disabled and nothing
// loads); another pair relinks the same view, an equal pair or a missing
// value keeps the link. The tabs show their loading state and errors; the
// mask tabs' dialogs show a failed save on their own error line, and the skill
// and login-spell dialogs say "保存" when editing too. UI thread only.
#pragma once

#include <QPropertyNotifier>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

#include "view_model/player_create/player_create_info_child_view_models.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

// What the detail page relinks when the row moves, whatever the tab's rows.
class RaceClassLinked {
 public:
  virtual void setRaceClass(std::optional<qint64> race, std::optional<qint64> playerClass) = 0;

 protected:
  ~RaceClassLinked() = default;
};

template <class VM>
class PlayerCreateChildView : public LinkedTabView<VM>, public RaceClassLinked {
 public:
  std::optional<qint64> race() const { return race_; }
  std::optional<qint64> playerClass() const { return class_; }

  // Both present and not both equal to the current pair: relink (page 1 for another pair).
  void setRaceClass(std::optional<qint64> race, std::optional<qint64> playerClass) final {
    if (race == race_ && playerClass == class_) return;
    if (!race || !playerClass) return;
    race_ = race;
    class_ = playerClass;
    this->changeParentKey(++generation_);
  }

 protected:
  PlayerCreateChildView(std::optional<qint64> race, std::optional<qint64> playerClass,
                        LinkedTabDeclaration<VM> declaration, QWidget* parent, std::unique_ptr<VM> viewModel)
      : LinkedTabView<VM>(0, std::move(declaration), parent, std::move(viewModel)), race_(race), class_(playerClass) {
    // Without a stored parent "新增" does nothing.
    if (!race_ || !class_) this->setCreateEnabled(false);
    // The table shows a spinner while a page loads.
    loadingNotifier_ = this->viewModel().loading.addNotifier(
        [this] { this->table()->setLoading(this->viewModel().loading.value()); });
  }

  void linkTo(std::int64_t) override {
    if (race_ && class_) this->viewModel().setLinkKey(PlayerCreateInfoKey{*race_, *class_});
  }

 private:
  std::optional<qint64> race_;
  std::optional<qint64> class_;
  int generation_ = 0;
  QPropertyNotifier loadingNotifier_;
};

#define ZELK_PLAYER_CREATE_CHILD_VIEW_(View, VM)                                                             \
  class View final : public PlayerCreateChildView<VM> {                                                      \
   public:                                                                                                   \
    View(std::optional<qint64> race, std::optional<qint64> playerClass, QWidget* parent = nullptr,           \
         std::unique_ptr<VM> viewModel = nullptr);                                                           \
  };

ZELK_PLAYER_CREATE_CHILD_VIEW_(PlayerCreateInfoActionView, PlayerCreateInfoActionLinkedListViewModel)
ZELK_PLAYER_CREATE_CHILD_VIEW_(PlayerCreateInfoItemView, PlayerCreateInfoItemLinkedListViewModel)
ZELK_PLAYER_CREATE_CHILD_VIEW_(PlayerCreateInfoSkillView, PlayerCreateInfoSkillLinkedListViewModel)
ZELK_PLAYER_CREATE_CHILD_VIEW_(PlayerCreateInfoSpellCustomView, PlayerCreateInfoSpellCustomLinkedListViewModel)
ZELK_PLAYER_CREATE_CHILD_VIEW_(PlayerCreateInfoCastSpellView, PlayerCreateInfoCastSpellLinkedListViewModel)

#undef ZELK_PLAYER_CREATE_CHILD_VIEW_

}  // namespace zelk
