/*
 * Builds the tabs of a detail page from their declarations and keeps the opened pages in step with
 * the record. Keys and links are functions, asked again at each use, so no tab holds on to an old
 * record ID. setTabs runs first and hands ZelkTab one factory per tab; rekeyTabs later passes
 * fresh keys to the pages those factories have made. A failed load is reported from the event
 * loop.
 */
#include "widget/editor/detail_page.hpp"

#include <QVBoxLayout>

#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

DetailTab linkedDetailTab(QString label, QString prefix, std::function<std::int64_t()> link,
                          std::function<QWidget*(std::int64_t link, QWidget* parent)> make) {
  // Both lambdas call `link` when they run: prefix "loot-" gives "loot-0" while the link is 0 and
  // "loot-42" once it is 42. needsStoredRecord keeps its default, true.
  return {std::move(label), [prefix = std::move(prefix), link] { return prefix + QString::number(link()); },
          [link, make = std::move(make)](QWidget* parent) { return make(link(), parent); }};
}

QString mainPageKey(const std::optional<QString>& storedKeyText) {
  return QStringLiteral("main-") + storedKeyText.value_or(QStringLiteral("null"));
}

QString mainPageKey(const std::optional<std::int64_t>& storedKey) {
  return mainPageKey(storedKey ? std::optional(QString::number(*storedKey)) : std::nullopt);
}

DetailPageBase::DetailPageBase(const QString& heading, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  column->addWidget(new ZelkHeader(heading, this));
}

// DetailPage<VM> has already dropped the tabs before its view model went; this second call then
// deletes null.
DetailPageBase::~DetailPageBase() { dropTabs(); }

void DetailPageBase::dropTabs() {
  delete tabs_;
  tabs_ = nullptr;
}

// `index` is not checked and must be below tabCount().
QWidget* DetailPageBase::tabPage(int index) const {
  const auto& page = pages_[std::size_t(index)];
  return page ? page->content() : nullptr;
}

bool DetailPageBase::isFormComplete() const { return StagedBuild::allComplete(this); }

std::set<int> DetailPageBase::disabledTabs(bool stored) const {
  std::set<int> disabled;
  if (stored) return disabled;
  // For a form followed by two child tabs, an unstored record gives {1, 2}.
  for (std::size_t i = 0; i < tabs_decl_.size(); ++i) {
    if (tabs_decl_[i].needsStoredRecord) disabled.insert(int(i));
  }
  return disabled;
}

void DetailPageBase::setTabs(std::vector<DetailTab> tabs, bool stored) {
  tabs_decl_ = std::move(tabs);
  // Sized before any factory can run, since each writes its own slot.
  pages_.assign(tabs_decl_.size(), nullptr);
  QStringList labels;
  std::vector<ZelkPageFactory> factories;
  for (std::size_t i = 0; i < tabs_decl_.size(); ++i) {
    labels << tabs_decl_[i].label;
    factories.push_back([this, i] {
      auto* page = new KeyedTabPage(tabs_decl_[i].key(), tabs_decl_[i].build);
      pages_[i] = page;
      return page;
    });
  }
  tabs_ = new ZelkTab(labels, std::move(factories), disabledTabs(stored), this);
  layout()->addWidget(tabs_);
  static_cast<QVBoxLayout*>(layout())->setStretchFactor(tabs_, 1);
}

void DetailPageBase::rekeyTabs(bool stored) {
  if (!tabs_) return;
  for (std::size_t i = 0; i < tabs_decl_.size(); ++i) {
    // A tab not opened yet has no page to re-key; its factory will ask for the key when it runs.
    if (KeyedTabPage* page = pages_[i]) page->setKey(tabs_decl_[i].key(), tabs_decl_[i].build);
  }
  tabs_->setDisabledTabs(disabledTabs(stored));
}

void DetailPageBase::reportLoad(QFuture<void> done) {
  QPointer<DetailPageBase> self(this);
  done.then(QCoreApplication::instance(), guardedBy(this, [self](QFuture<void> finished) {
              try {
                // Rethrows the load's exception, if it had one.
                finished.waitForFinished();
              } catch (...) {
                // A load that failed before this was attached lands here at
                // once, inside the page's constructor, before it is shown: the
                // check waits for the event loop, after the caller's show().
                QMetaObject::invokeMethod(
                    self, [self, message = QStringLiteral("加载失败：") + kit::errorText(std::current_exception())] {
                      if (self && self->isVisible()) DialogUtil::instance().error(message);
                    },
                    Qt::QueuedConnection);
              }
            }));
}

}  // namespace zelk
