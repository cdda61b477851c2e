#include "router/zelk_router.hpp"

#include "router/route_pages.hpp"

namespace zelk {

ZelkRouter::ZelkRouter() = default;

ZelkRouter& router() {
  static ZelkRouter instance;
  return instance;
}

StackRouter& ZelkRouter::root() {
  if (!root_) {
    root_ = new StackRouter([this](const Route& route, QWidget* parent) { return buildPage(route, parent); });
  }
  return *root_;
}

void ZelkRouter::resetRoot() {
  if (root_ && !root_->parent()) delete root_.data();
  root_ = nullptr;
}

QWidget* ZelkRouter::buildPage(const Route& route, QWidget* parent) const {
  const auto it = builders_.find(route.name());
  if (it != builders_.end()) return it->second(route, parent);
  return buildRoutePage(route, parent);
}

void ZelkRouter::setPageBuilder(RouteName name, PageBuilder builder) { builders_[name] = std::move(builder); }

}  // namespace zelk
