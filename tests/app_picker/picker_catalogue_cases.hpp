// The picker catalogue's keys as test cases: each key's expected title,
// filters and column labels, the tables it reads and the cells it shows for a
// row, type-erased so that one table-driven test runs over every key.
//
// The zelk mirror tables are created from the records' own column lists and
// filled with rows 1..kRows whose values differ per column (so a column that
// shows the wrong field fails): an integer column c of row n holds
// n * 100 + c, a real n * 100 + c + 0.5, a text "t<n>_<c>". The ID column
// holds n, and the columns that join another table hold n as well.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "di/registration.hpp"
#include "entity/zelk_record.hpp"
#include "widget/picker/repository_picker_delegate.hpp"

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace zelk::test {

inline constexpr int kCatalogueRows = 60;

inline QString num(std::int64_t n) { return QString::number(n); }

struct CatalogueColumn {
  std::string name;
  FieldKind kind;
};

struct CatalogueTable {
  std::string table;  // "zelk.dbc_map"
  std::vector<CatalogueColumn> columns;
  // Columns that hold a fixed SQL value or the row's ID instead of a distinct one.
  std::map<std::string, std::string> fixed = {};
};

template <class R>
std::vector<CatalogueColumn> recordColumns() {
  std::vector<CatalogueColumn> out;
  for (const auto& f : R::schema()) out.push_back({std::string(f.column), f.kind});
  return out;
}

// The mirror tables every key reads.
const std::vector<CatalogueTable>& catalogueTables();

// The text a cell shows for `column` of `table` in row n (as filled above).
inline QString storedText(const std::string& table, const std::string& column, std::int64_t n) {
  for (const auto& t : catalogueTables()) {
    if (t.table != table) continue;
    if (t.fixed.count(column)) return t.fixed.at(column) == "ID" ? num(n) : QString::fromStdString(t.fixed.at(column));
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      if (t.columns[i].name != column) continue;
      if (column == "ID") return num(n);
      const std::int64_t base = n * 100 + std::int64_t(i);
      switch (t.columns[i].kind) {
        case FieldKind::Double:
        case FieldKind::Float:
        case FieldKind::NullableDouble:
        case FieldKind::NullableFloat:
          return QString::fromStdString(formatDouble(double(base) + 0.5));
        case FieldKind::Text:
        case FieldKind::NullableText:
          return QStringLiteral("t%1_%2").arg(n).arg(i);
        default:
          return num(base);
      }
    }
  }
  return QStringLiteral("<no column %1.%2>").arg(QString::fromStdString(table), QString::fromStdString(column));
}

// The delegate's own title, filters and columns, for comparison.
struct PickerShape {
  QString title;
  QString failureText;
  QStringList filterLabels;
  QStringList columnLabels;
  std::vector<std::optional<double>> columnWidths;
  std::optional<QString> emptyText;
};

template <class T>
PickerShape shapeOf(const ZelkEntityPickerDelegate<T>& d) {
  PickerShape s{d.title, d.failureText, {}, {}, {}, d.emptyText};
  for (const auto& f : d.filters) s.filterLabels << f.label;
  for (const auto& c : d.columns) {
    s.columnLabels << c.label;
    s.columnWidths.push_back(c.width);
  }
  return s;
}

struct PickerKeyCase {
  std::string key;
  QString title;
  QString failureText;
  QStringList filterLabels;
  QStringList columnLabels;
  std::vector<std::optional<double>> columnWidths;
  std::optional<QString> emptyText;
  std::string table;  // the table whose absence the key must report
  // The filter index of the text search and the table.column it searches.
  std::optional<int> textFilter;
  std::string textTable;
  std::string textColumn;
  // Rows the key lists without a filter (all of them unless restricted).
  int listed = kCatalogueRows;
  // Over the fixture's rows: the key is checked without expected cells.
  bool fixture = false;
  std::function<void()> registerRepository;
  std::function<std::vector<qint64>(int page, const QStringList& texts)> pageIds;
  std::function<qint64(const QStringList& texts)> count;
  // The texts of every column of the row with that key on page 1 of texts.
  std::function<QStringList(const QStringList& texts, qint64 id)> cells;
  std::function<QStringList(qint64 id)> expectedCells;
  std::function<bool()> sameInstance;
  std::function<PickerShape()> shape;
};

struct PickerKeyExpect {
  QString title;
  QString failureText;
  QStringList filterLabels;
  QStringList columnLabels;
  std::vector<std::optional<double>> columnWidths;
  std::string table;
  std::optional<int> textFilter = std::nullopt;
  std::string textTable = {};
  std::string textColumn = {};
  std::function<QStringList(qint64 id)> cells = {};
  std::optional<QString> emptyText = std::nullopt;
  int listed = kCatalogueRows;
};

template <class T>
QString cellText(const ZelkEntityPickerColumn<T>& column, const T& row) {
  if (column.builder) return column.builder(row).text;
  return column.text ? column.text(row) : QString();
}

template <class Repo>
struct BriefOf {
  using type = typename Repo::BriefType;
};

template <class Repo, class T = typename BriefOf<Repo>::type>
PickerKeyCase pickerKeyCase(std::string key, const PickerDelegatePtr<T>& (*getter)(), PickerKeyExpect expect) {
  PickerKeyCase c;
  c.key = std::move(key);
  c.title = expect.title;
  c.failureText = expect.failureText;
  c.filterLabels = expect.filterLabels;
  c.columnLabels = expect.columnLabels;
  c.columnWidths = expect.columnWidths;
  c.emptyText = expect.emptyText;
  c.table = expect.table;
  c.textFilter = expect.textFilter;
  c.textTable = expect.textTable.empty() ? expect.table : expect.textTable;
  c.textColumn = expect.textColumn;
  c.listed = expect.listed;
  c.expectedCells = expect.cells;
  c.registerRepository = [] { di::lazy<Repo>(ServiceLocator::instance()); };
  c.pageIds = [getter](int page, const QStringList& texts) {
    const auto& d = *getter();
    std::vector<qint64> ids;
    for (const auto& row : d.search(page, texts, nullptr)) ids.push_back(d.idOf(row));
    return ids;
  };
  c.count = [getter](const QStringList& texts) { return getter()->count(texts, nullptr); };
  c.cells = [getter](const QStringList& texts, qint64 id) {
    const auto& d = *getter();
    QStringList out;
    for (const auto& row : d.search(1, texts, nullptr)) {
      if (d.idOf(row) != id) continue;
      for (const auto& column : d.columns) out << cellText(column, row);
      break;
    }
    return out;
  };
  c.sameInstance = [getter] { return getter().get() == getter().get(); };
  c.shape = [getter] { return shapeOf(*getter()); };
  return c;
}


}  // namespace zelk::test
