// The shell every detail page shares: a heading over a ZelkTab whose pages
// are keyed by what they show (a changed key re-creates that page alone),
// the child tabs disabled until the record is stored, and the load-failure
// dialog. A page declares its tabs; DetailPage<VM> owns the view model and
// follows its stored key and record. UI thread only.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "widget/editor/keyed_tab_page.hpp"

namespace zelk {

class ZelkTab;

struct DetailTab {
  QString label;
  // The key of the page as it stands now ("main-42", "loot-0").
  std::function<QString()> key;
  std::function<QWidget*(QWidget* parent)> build;
  // Disabled while the record is not stored (every tab but the form).
  bool needsStoredRecord = true;
};

class DetailPageBase : public QWidget {
 public:
  ~DetailPageBase() override;

  ZelkTab* tabs() const { return tabs_; }
  int tabCount() const { return int(tabs_decl_.size()); }
  QString pageKey(int index) const { return tabs_decl_[std::size_t(index)].key(); }
  // A tab's page, or null while the tab was never shown.
  QWidget* tabPage(int index) const;
  // The indexes disabled for a stored or an unstored record.
  std::set<int> disabledTabs(bool stored) const;
  // While the record is being read.
  virtual bool loading() const = 0;
  // False while a form of the page is still being built in stages (a big
  // form comes up over a few event-loop turns); a test that looks for its
  // widgets by type waits for this.
  bool isFormComplete() const;

 protected:
  DetailPageBase(const QString& heading, QWidget* parent);
  void setTabs(std::vector<DetailTab> tabs, bool stored);
  // Every shown page follows its key; the tabs follow `stored`.
  void rekeyTabs(bool stored);
  // The pages hold references into the view model: they go before it.
  void dropTabs();
  // "加载失败：" with the reason, while the page is still shown.
  void reportLoad(QFuture<void> done);

 private:
  std::vector<DetailTab> tabs_decl_;
  std::vector<QPointer<KeyedTabPage>> pages_;
  ZelkTab* tabs_ = nullptr;
};

// A child tab given an integer link (the stored key, a loot id), keyed
// `prefix` + the link as it stands now.
DetailTab linkedDetailTab(QString label, QString prefix, std::function<std::int64_t()> link,
                          std::function<QWidget*(std::int64_t link, QWidget* parent)> make);

// "main-" + the stored key, or "main-null" for a record not stored yet.
QString mainPageKey(const std::optional<QString>& storedKeyText);
QString mainPageKey(const std::optional<std::int64_t>& storedKey);

template <class VM>
class DetailPage : public DetailPageBase {
 public:
  using Key = typename VM::Key;

  VM& viewModel() const { return *viewModel_; }
  const std::optional<Key>& initialKey() const { return initialKey_; }
  // The key the main form is built for: the stored key, else the key being
  // opened, so the load of an existing record fills the form built meanwhile
  // instead of re-making it. A failed load leaves 保存 refused.
  std::optional<Key> formKey() const {
    const std::optional<Key> stored = viewModel_->storedKey.value();
    return stored ? stored : initialKey_;
  }
  bool loading() const override { return viewModel_->loading.value(); }

 protected:
  DetailPage(const QString& heading, std::optional<Key> initialKey, std::unique_ptr<VM> viewModel, QWidget* parent)
      : DetailPageBase(heading, parent), initialKey_(std::move(initialKey)), viewModel_(std::move(viewModel)) {}
  ~DetailPage() override { dropTabs(); }

  // Called last by the page's constructor: shows the tabs and loads.
  void start(std::vector<DetailTab> tabs) {
    setTabs(std::move(tabs), recordStored());
    storedKeyNotifier_ = viewModel_->storedKey.addNotifier([this] { rekey(); });
    recordNotifier_ = viewModel_->record.addNotifier([this] { rekey(); });
    reportLoad(viewModel_->initSignals(initialKey_));
  }

  // Whether the child tabs may open; a page with its own rule overrides it.
  virtual bool recordStored() const { return viewModel_->storedKey.value().has_value(); }
  // After the pages followed a new key or record.
  virtual void rekeyed() {}

 private:
  void rekey() {
    rekeyTabs(recordStored());
    rekeyed();
  }

  std::optional<Key> initialKey_;
  std::unique_ptr<VM> viewModel_;
  QPropertyNotifier storedKeyNotifier_;
  QPropertyNotifier recordNotifier_;
};

}  // namespace zelk
