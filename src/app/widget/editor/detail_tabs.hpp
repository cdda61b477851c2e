// The tabs detail pages on DetailPage<VM> declare again and again: a form
// that stays in place across saves, and a form over an integer key followed
// by the child tables linked to that key. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "widget/editor/detail_page.hpp"

namespace zelk {

// A form tab whose page is made once ("main"): the form follows its view
// model in place, so a save that re-keys the record keeps it.
inline DetailTab fixedFormTab(QString label, std::function<QWidget*(QWidget* parent)> build) {
  return {std::move(label), [] { return QStringLiteral("main"); }, std::move(build), false};
}

// A child table hung off the stored key: its page key's prefix and its
// view, given the link.
struct ChildTabDecl {
  const char* keyPrefix;
  QWidget* (*make)(std::int64_t link, QWidget* parent);
};

template <class View>
QWidget* makeLinkedView(std::int64_t link, QWidget* parent) {
  return new View(link, parent);
}

// The tabs of a page over an integer key: `FormView` (made from the view
// model and `formKey()`, re-made as "main-" + each new stored key, its
// toasts over the page) under labels[0], then each child under the next
// label, linked to the stored key (0 until stored).
template <class FormView, class Page>
std::vector<DetailTab> storedKeyTabs(Page& page, std::span<const QString> labels,
                                     std::span<const ChildTabDecl> children) {
  std::vector<DetailTab> tabs;
  tabs.push_back({labels[0], [&page] { return mainPageKey(page.formKey()); },
                  [&page](QWidget* parent) -> QWidget* {
                    auto* view = new FormView(page.viewModel(), page.formKey(), parent);
                    view->setToastContext(&page);
                    return view;
                  },
                  false});
  for (std::size_t i = 0; i < children.size(); ++i) {
    tabs.push_back(linkedDetailTab(
        labels[i + 1], QString::fromLatin1(children[i].keyPrefix),
        [&page] { return page.viewModel().storedKey.value().value_or(0); }, children[i].make));
  }
  return tabs;
}

}  // namespace zelk
