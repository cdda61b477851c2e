// A stack of pages in one QStackedWidget: the root stack of the window and the
// nested stack inside the shell. Page changes are instant (no transition).
// UI thread only.
#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <functional>
#include <vector>

#include "router/route.hpp"

namespace zelk {

class StackRouter : public QStackedWidget {
  Q_OBJECT

 public:
  // Makes a route's page inside the stack (the parent given).
  using PageFactory = std::function<QWidget*(const Route&, QWidget* parent)>;

  StackRouter(PageFactory factory, QWidget* parent = nullptr);
  ~StackRouter() override;

  // Brings a page of that route to the top: pops back to one already on the
  // stack, otherwise pushes a new one.
  void navigate(const Route& route);
  void push(const Route& route);
  // Pops the top page when there is one beneath it; false otherwise.
  bool maybePop();
  // Drops every page and shows a new one of the route.
  void replaceAll(const Route& route);

  std::vector<Route> stack() const;
  QWidget* topPage() const;

 signals:
  void pagesChanged();

 private:
  void popTo(std::size_t size);

  PageFactory factory_;
  std::vector<std::pair<Route, QPointer<QWidget>>> pages_;
};

}  // namespace zelk
