// The activity-log name of a translations save: the record as its list shows
// it and the languages the save wrote ("霍格（koKR、deDE 翻译）"), so the log
// and the dashboard feed say whose translation changed, never a bare number.
// Runs on the save's worker thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "di/service_locator.hpp"
#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/shown_name.hpp"

namespace zelk {

inline std::string translationEntryName(const std::string& record, const std::vector<std::string>& locales) {
  std::string joined;
  for (const auto& locale : locales) {
    if (!joined.empty()) joined += "、";
    joined += locale;
  }
  return record + "（" + (joined.empty() ? std::string() : joined + " ") + "翻译）";
}

// Adds `locale` unless it is there already: each language once, in the order met.
inline void addLocaleOnce(std::vector<std::string>& locales, const std::string& locale) {
  if (std::find(locales.begin(), locales.end(), locale) == locales.end()) locales.push_back(locale);
}

// A save's action: one that only adds rows (the first translation of a
// language) creates them; one that changes or removes a stored row updates.
template <class Writes>
ActivityActionType translationAction(const Writes& writes) {
  return writes.updates.empty() && writes.deletes.empty() && !writes.inserts.empty() ? ActivityActionType::create
                                                                                     : ActivityActionType::update;
}

// The languages of a save's rows (LocaleTextWrites: inserts, deletes, updates), in code order.
template <class Writes>
std::vector<std::string> writtenLocales(const Writes& writes) {
  std::vector<std::string> out;
  for (const auto& row : writes.inserts) addLocaleOnce(out, row.locale);
  for (const auto& update : writes.updates) addLocaleOnce(out, update.key.locale);
  for (const auto& key : writes.deletes) addLocaleOnce(out, key.locale);
  std::sort(out.begin(), out.end());
  return out;
}

// The owner as the list of ListTraits names it, read before the save writes;
// a failed read is logged and gives the list's name of a row it cannot read,
// but a failure of the link ends the save there.
template <class ListTraits>
std::string listedOwnerName(std::int64_t owner) {
  const typename ListTraits::Key key = owner;
  return entityNameBeforeWrite(
      [&] {
        const auto repository = ServiceLocator::instance().getShared<typename ListTraits::Repository>();
        return listedName<ListTraits>(*repository, key, ListTraits::get(*repository, key));
      },
      ListTraits::entityName(std::nullopt, key));
}

}  // namespace zelk
