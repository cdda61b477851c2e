/*
 * Rebuilds the visible modules from the full list whenever the list or the search text changes.
 * Each rebuild takes a number from the request counter, and disposal raises the counter too, so an
 * overtaken one publishes nothing.
 */
#include "view_model/core/more_read_view_model.hpp"

#include "view_model/core/core_errors.hpp"

namespace zelk {

MoreReadViewModel::~MoreReadViewModel() { dispose(); }

StringFieldController& MoreReadViewModel::searchController() {
  if (!search_) search_ = &makeController<StringFieldController>();
  return *search_;
}

void MoreReadViewModel::initSignals() {
  // Registers once, so a repeated initSignals does not make each text change search twice.
  if (!searchListener_) searchListener_ = searchController().addListener([this] { search(); });
  refresh();
}

void MoreReadViewModel::setFeatures(const FeatureList& list) {
  all_ = list;
  refresh();
}

void MoreReadViewModel::search() { refresh(); }

void MoreReadViewModel::reset() {
  searchController().init(QString());
  refresh();
}

void MoreReadViewModel::refresh() {
  if (disposed_) return;
  const int id = ++requestCounter_;
  loading = true;
  error = std::nullopt;
  try {
    const QString query = searchController().collect().trimmed().toLower();
    FeatureList result;
    for (const auto& feature : all_) {
      if (query.isEmpty() || QString::fromStdString(feature->name).toLower().contains(query)) result.push_back(feature);
    }
    // Setting loading or error can run observers that start another refresh or dispose; the newer
    // call then owns the result.
    if (id != requestCounter_) return;
    features = std::move(result);
    loading = false;
  } catch (...) {
    if (id == requestCounter_) {
      error = userErrorText(std::current_exception());
      loading = false;
    }
    throw;
  }
}

void MoreReadViewModel::dispose() {
  if (disposed_) return;
  disposed_ = true;
  ++requestCounter_;
  // The listener comes off before disposeControllers, while search_ can still be used.
  if (searchListener_ && search_) search_->removeListener(*searchListener_);
  searchListener_.reset();
  disposeControllers();
}

}  // namespace zelk
