// The more page's filtered module list: the full list mirrors the shared
// feature state; the search text (any part of the name, Latin case ignored)
// filters it on every change. One per more page. UI thread only.
#pragma once

#include <QProperty>
#include <QString>
#include <optional>

#include "entity/core/feature_entity.hpp"
#include "form_model/field_controller.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

class MoreReadViewModel : public FieldControllerMixin {
 public:
  MoreReadViewModel() = default;
  ~MoreReadViewModel() override;

  StringFieldController& searchController();
  QProperty<FeatureList> features;
  QProperty<bool> loading{false};
  QProperty<std::optional<QString>> error;

  void initSignals();
  void setFeatures(const FeatureList& list);
  void search();
  void reset();
  void dispose();

 private:
  void refresh();

  StringFieldController* search_ = nullptr;
  std::optional<ListenerId> searchListener_;
  FeatureList all_;
  int requestCounter_ = 0;
  bool disposed_ = false;
};

}  // namespace zelk
