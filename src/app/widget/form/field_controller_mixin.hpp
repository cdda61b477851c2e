// What every list and detail view model shares about its field controllers:
// it creates each controller on first use through makeController, and
// disposes them all once, in creation order, from its own dispose.
#pragma once

#include "widget/form/field_controller.hpp"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zelk {

class FieldControllerMixin {
 public:
  virtual ~FieldControllerMixin() = default;

  template <class C, class... Args>
  C& makeController(Args&&... args) {
    if (disposing_) throw std::logic_error("field controllers changed while being disposed");
    auto controller = std::make_unique<C>(std::forward<Args>(args)...);
    C& ref = *controller;
    controllers_.push_back(std::move(controller));
    return ref;
  }

  void disposeControllers() {
    disposed_ = true;
    disposing_ = true;
    for (auto& controller : controllers_) controller->dispose();
    disposing_ = false;
  }

  bool disposed() const { return disposed_; }
  const std::vector<std::unique_ptr<FieldControllerBase>>& controllers() const { return controllers_; }

 private:
  std::vector<std::unique_ptr<FieldControllerBase>> controllers_;
  bool disposed_ = false;
  bool disposing_ = false;
};

}  // namespace zelk
