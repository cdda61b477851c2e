// The detail page of a one-form scripting editor on the detail shell: the
// heading over one tab with the form, which stays in place across saves.
// UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

#include "widget/editor/detail_page.hpp"
#include "widget/editor/detail_tabs.hpp"

namespace zelk {

template <class ViewModel, class View>
class ScriptingDetailPage : public DetailPage<ViewModel> {
 public:
  using Key = typename ViewModel::Key;

  const std::optional<Key>& recordKey() const { return this->initialKey(); }
  // The form, once its tab was shown.
  View* view() const { return dynamic_cast<View*>(this->tabPage(0)); }

 protected:
  ScriptingDetailPage(const QString& heading, const QString& tabLabel, std::optional<Key> key,
                      std::unique_ptr<ViewModel> viewModel, QWidget* parent)
      : DetailPage<ViewModel>(heading, std::move(key), std::move(viewModel), parent) {
    this->start({fixedFormTab(tabLabel, [this](QWidget* parent) -> QWidget* {
      auto* view = new View(this->viewModel(), parent);
      view->setToastContext(this);
      return view;
    })});
  }
};

}  // namespace zelk
