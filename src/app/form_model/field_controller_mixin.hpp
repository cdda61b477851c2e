// What every list and detail view model shares about its field controllers:
// it creates each controller on first use through makeController, and
// disposes them all once, in creation order, from its own dispose. A record
// form over them makes itself known, so the form machines can end a save
// through it (refilling only what the store changed).
#pragma once

#include "form_model/field_controller.hpp"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zelk {

class RecordFormFields;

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

  // Called by a record form as it is made and as it goes.
  void adoptForm(RecordFormFields* form) { forms_.push_back(form); }
  void dropForm(const RecordFormFields* form) { std::erase(forms_, form); }
  // The one record form over these controllers; none without one, or with
  // several (no single form then holds the whole record).
  RecordFormFields* recordForm() const { return forms_.size() == 1 ? forms_.front() : nullptr; }
  const std::vector<std::unique_ptr<FieldControllerBase>>& controllers() const { return controllers_; }

 private:
  std::vector<std::unique_ptr<FieldControllerBase>> controllers_;
  std::vector<RecordFormFields*> forms_;
  bool disposed_ = false;
  bool disposing_ = false;
};

}  // namespace zelk
