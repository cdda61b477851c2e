// The application router: the root stack (connection page, then the shell) and
// a handle on the shell's nested stack while the shell is mounted. Pages are
// built from the route table of route_pages.cpp. UI thread only.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "router/route.hpp"
#include "router/stack_router.hpp"

namespace zelk {

class ZelkRouter {
 public:
  using PageBuilder = std::function<QWidget*(const Route&, QWidget* parent)>;

  // The root stack; created on the first call with its parent set later by the window.
  StackRouter& root();
  // Forgets the root stack (the window that owned it has gone; tests).
  void resetRoot();
  // The shell's nested stack, or nullptr while the shell is not mounted.
  StackRouter* shellRouter() const { return shell_.data(); }
  void setShellRouter(StackRouter* shell) { shell_ = shell; }

  // Builds the page of any route (root or shell child).
  QWidget* buildPage(const Route& route, QWidget* parent = nullptr) const;
  // Replaces a route's page builder (editors register theirs in route_pages.cpp;
  // tests may too).
  void setPageBuilder(RouteName name, PageBuilder builder);

  // The initial root route: the connection page.
  static constexpr RouteName initialRoute = RouteName::BootstrapRoute;

 private:
  ZelkRouter();
  friend ZelkRouter& router();

  QPointer<StackRouter> root_;
  QPointer<StackRouter> shell_;
  std::map<RouteName, PageBuilder> builders_;
};

// The single router, created on its first use.
ZelkRouter& router();

}  // namespace zelk
