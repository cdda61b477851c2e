// The detail page of a one-form scripting editor: the heading, one tab with
// the form, and the load-failure dialog. The page owns its view model and
// asks it to load once when built. UI thread only.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

#include "widget/dialog/dialog_util.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk {

template <class ViewModel, class View>
class ScriptingDetailPage : public QWidget {
 public:
  using Key = typename ViewModel::Key;

  ScriptingDetailPage(const QString& heading, const QString& tabLabel, std::optional<Key> key,
                      std::unique_ptr<ViewModel> viewModel, QWidget* parent)
      : QWidget(parent), key_(std::move(key)), viewModel_(std::move(viewModel)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(new ZelkHeader(heading, this));
    tabs_ = new ZelkTab(QStringList{tabLabel}, {[this] {
                          view_ = new View(*viewModel_);
                          view_->setToastContext(this);
                          return view_;
                        }},
                        {}, this);
    column->addWidget(tabs_, 1);
    QPointer<ScriptingDetailPage> self(this);
    viewModel_->initSignals(key_).then(this, [self](QFuture<void> done) {
      try {
        done.waitForFinished();
      } catch (...) {
        if (self && self->isVisible()) {
          DialogUtil::instance().error(QStringLiteral("加载失败：") + kit::errorText(std::current_exception()));
        }
      }
    });
  }
  ~ScriptingDetailPage() override {
    // The form holds references into the view model: it goes first.
    delete tabs_;
    tabs_ = nullptr;
  }

  const std::optional<Key>& recordKey() const { return key_; }
  ViewModel& viewModel() const { return *viewModel_; }
  ZelkTab* tabs() const { return tabs_; }
  // The form, once its tab was shown.
  View* view() const { return view_; }

 private:
  std::optional<Key> key_;
  std::unique_ptr<ViewModel> viewModel_;
  ZelkTab* tabs_ = nullptr;
  QPointer<View> view_;
};

}  // namespace zelk
