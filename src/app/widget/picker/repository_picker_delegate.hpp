// One generic picker delegate over any list repository: a catalogue key only
// declares its title, failure text, filters (each the placeholder and the
// filter field its text goes to), columns and, where a table needs it, its
// own reads. The search and count fetch the repository from the service
// locator on every call, fill a new filter record by field name and return the
// repository's page or count unchanged; they never catch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/service_locator.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"
#include "widget/picker/zelk_entity_picker.hpp"

namespace zelk {

template <class T>
using PickerDelegatePtr = std::shared_ptr<const ZelkEntityPickerDelegate<T>>;

// A column without a width shares the free width.
inline constexpr std::optional<double> kFlexible = std::nullopt;

struct PickerFilterDecl {
  QString label;           // the input's placeholder
  std::string_view field;  // the filter record's text field
};

// Brief and Filter default to the repository's list row and filter.
template <class Repo, class Brief = typename Repo::BriefType, class Filter = typename Repo::FilterType>
struct RepositoryPickerKey {

  QString title;
  QString failureText;
  std::vector<PickerFilterDecl> filters;
  std::vector<ZelkEntityPickerColumn<Brief>> columns;
  std::optional<QString> emptyText = std::nullopt;
  // Flags of the filter record set to true on every call.
  std::vector<std::string_view> flags = {};
  // The table's own reads where the generic ones do not serve.
  // Each notes in its last argument the client tables it went without.
  std::function<std::vector<Brief>(const Repo&, const Filter&, std::int64_t page, AbsentClientTables*)> page = {};
  std::function<std::int64_t(const Repo&, const Filter&, AbsentClientTables*)> count = {};
  // Where the repository comes from; by default the locator, on every call.
  std::function<const Repo&()> repository = {};
  // The row's key; by default its `id`.
  std::function<qint64(const Brief&)> idOf = {};
};

namespace picker_detail {

template <class Filter>
void checkFilterFields(const std::vector<PickerFilterDecl>& filters, const std::vector<std::string_view>& flags) {
  for (const auto& f : filters) {
    if (filterTextField<Filter>(f.field) == nullptr) {
      throw std::logic_error(std::string(Filter::kClassName) + " has no text field " + std::string(f.field));
    }
  }
  for (auto flag : flags) {
    Filter probe{};
    if (!setFilterFlag(probe, flag, true)) {
      throw std::logic_error(std::string(Filter::kClassName) + " has no flag " + std::string(flag));
    }
  }
}

}  // namespace picker_detail

// Checks the declared filter fields once, when the key is built.
template <class Repo, class Brief, class Filter>
PickerDelegatePtr<Brief> repositoryPickerDelegate(RepositoryPickerKey<Repo, Brief, Filter> key) {
  picker_detail::checkFilterFields<Filter>(key.filters, key.flags);

  std::vector<std::string_view> fields;
  for (const auto& f : key.filters) fields.push_back(f.field);
  auto filterOf = [fields, flags = key.flags](const QStringList& texts) {
    Filter filter{};
    for (std::size_t i = 0; i < fields.size() && i < std::size_t(texts.size()); ++i) {
      setFilterText(filter, fields[i], texts[qsizetype(i)].toStdString());
    }
    for (auto flag : flags) setFilterFlag(filter, flag, true);
    return filter;
  };
  std::function<const Repo&()> source = key.repository;
  if (!source) source = []() -> const Repo& { return ServiceLocator::instance().get<Repo>(); };

  ZelkEntityPickerDelegate<Brief> delegate;
  delegate.title = key.title;
  delegate.failureText = key.failureText;
  for (const auto& f : key.filters) delegate.filters.push_back({f.label});
  delegate.columns = std::move(key.columns);
  if (key.idOf) {
    delegate.idOf = key.idOf;
  } else if constexpr (requires(const Brief& row) { row.id; }) {
    delegate.idOf = [](const Brief& row) { return qint64(row.id); };
  } else if constexpr (requires(const Brief& row) { row.entry; }) {
    delegate.idOf = [](const Brief& row) { return qint64(row.entry); };
  } else {
    throw std::logic_error("a picker over this list row declares its key");
  }
  delegate.search = [source, filterOf, page = key.page](int number, const QStringList& texts,
                                                        AbsentClientTables* noted) {
    const Filter filter = filterOf(texts);
    if (page) return page(source(), filter, number, noted);
    if constexpr (requires(const Repo& r) { r.pageRows(filter, number, nullptr, noted); }) {
      return source().pageRows(filter, number, nullptr, noted);
    } else {
      throw std::logic_error("a picker over this repository declares its page read");
    }
  };
  delegate.count = [source, filterOf, count = key.count](const QStringList& texts,
                                                         AbsentClientTables* noted) -> qint64 {
    const Filter filter = filterOf(texts);
    if (count) return count(source(), filter, noted);
    if constexpr (requires(const Repo& r) { r.countRows(filter, nullptr, noted); }) {
      return source().countRows(filter, nullptr, noted);
    } else {
      throw std::logic_error("a picker over this repository declares its count read");
    }
  };
  delegate.emptyText = key.emptyText;
  return std::make_shared<const ZelkEntityPickerDelegate<Brief>>(std::move(delegate));
}

// Cells.

template <class V>
QString pickerFieldText(const V& value) {
  return QString::fromStdString(detail::fieldText(value));
}

// The zhCN text when it is not empty (blanks count), else the fallback.
inline QString withFallback(const std::string& zhCN, const std::string& fallback) {
  return QString::fromStdString(zhCN.empty() ? fallback : zhCN);
}

// A column showing one field: integers in decimal, reals in their shortest
// form with a decimal point, texts unchanged.
template <class Brief, class V>
ZelkEntityPickerColumn<Brief> fieldColumn(QString label, std::optional<double> width, V Brief::*member) {
  return {std::move(label), [member](const Brief& row) { return pickerFieldText(row.*member); }, {}, width};
}

template <class Brief>
ZelkEntityPickerColumn<Brief> textColumn(QString label, std::optional<double> width,
                                         std::function<QString(const Brief&)> text) {
  return {std::move(label), std::move(text), {}, width};
}

// The zhCN field, else the fallback field.
template <class Brief>
ZelkEntityPickerColumn<Brief> fallbackColumn(QString label, std::optional<double> width, std::string Brief::*zhCN,
                                             std::string Brief::*fallback) {
  return textColumn<Brief>(std::move(label), width,
                           [zhCN, fallback](const Brief& row) { return withFallback(row.*zhCN, row.*fallback); });
}

// Fields in decimal joined by " / ".
template <class Brief, class V>
ZelkEntityPickerColumn<Brief> joinedColumn(QString label, std::optional<double> width,
                                           std::vector<V Brief::*> members) {
  return textColumn<Brief>(std::move(label), width, [members](const Brief& row) {
    QStringList parts;
    for (auto member : members) parts << pickerFieldText(row.*member);
    return parts.join(QStringLiteral(" / "));
  });
}

}  // namespace zelk
