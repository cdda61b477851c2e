#include "router/stack_router.hpp"

namespace zelk {

StackRouter::StackRouter(PageFactory factory, QWidget* parent) : QStackedWidget(parent), factory_(std::move(factory)) {}

StackRouter::~StackRouter() = default;

void StackRouter::navigate(const Route& route) {
  for (std::size_t i = pages_.size(); i-- > 0;) {
    if (pages_[i].first.name() == route.name()) {
      popTo(i + 1);
      emit pagesChanged();
      return;
    }
  }
  push(route);
}

void StackRouter::push(const Route& route) {
  QWidget* page = factory_(route, this);
  addWidget(page);
  setCurrentWidget(page);
  pages_.emplace_back(route, page);
  emit pagesChanged();
}

bool StackRouter::maybePop() {
  if (pages_.size() < 2) return false;
  popTo(pages_.size() - 1);
  emit pagesChanged();
  return true;
}

void StackRouter::replaceAll(const Route& route) {
  popTo(0);
  push(route);
}

void StackRouter::popTo(std::size_t size) {
  while (pages_.size() > size) {
    QPointer<QWidget> page = pages_.back().second;
    pages_.pop_back();
    if (page) {
      removeWidget(page);
      page->deleteLater();
    }
  }
  if (!pages_.empty() && pages_.back().second) setCurrentWidget(pages_.back().second);
}

std::vector<Route> StackRouter::stack() const {
  std::vector<Route> out;
  for (const auto& [route, page] : pages_) out.push_back(route);
  return out;
}

QWidget* StackRouter::topPage() const { return pages_.empty() ? nullptr : pages_.back().second.data(); }

}  // namespace zelk
