// The typed integer row, and the table's cost with many rows.
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_integer_field_row.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <ctime>

namespace zelk {
namespace {

// The calling thread's own time in ms: what other programs on busy cores
// take does not count.
long long threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Whole milliseconds, the rest cut off: 1 s and 250,999,999 ns give 1250.
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

enum class Table { spell, item };

TEST(IntegerFieldRow, SpecChoosesEditorAndControl) {
  // One group serves all four rows in turn, so the test also shows that changing the editor keeps
  // the value 4.
  IntFieldControllerGroup group;
  group.init(4);
  std::vector<Table> asked;
  // Stands in for the application's pickers and notes each table it is asked for, so the test can
  // tell when the row builder calls it.
  ReferencePickerFactory<Table> picker = [&](const Table& t, IntFieldController& c, const QString& placeholder,
                                             bool readOnly) -> QWidget* {
    asked.push_back(t);
    return new ZelkNumberInput(c, placeholder, readOnly);
  };

  // The row has no parent widget, so the unique_ptr owns it, and its child with it.
  std::unique_ptr<ZelkFormItem> row(
      makeIntegerFieldRow<Table>(IntegerSelectFieldSpec{QStringLiteral("目标"), true, {{4, QStringLiteral("自身")}}},
                                 group, picker));
  EXPECT_EQ(group.editor(), IntegerFieldEditor::select);
  auto* select = dynamic_cast<ZelkShadSelect<qint64>*>(row->child());
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->currentText(), QStringLiteral("自身"));

  // The new row is built before reset deletes the old one, so for a moment two rows are attached
  // to the same group.
  row.reset(makeIntegerFieldRow<Table>(IntegerReferenceFieldSpec<Table>{QStringLiteral("法术"), true, Table::spell},
                                       group, picker));
  EXPECT_EQ(group.editor(), IntegerFieldEditor::reference);
  // Exactly one call so far: the select row made before did not ask for a picker.
  EXPECT_EQ(asked, std::vector<Table>{Table::spell});

  row.reset(makeIntegerFieldRow<Table>(IntegerFlagsFieldSpec{QStringLiteral("标识"), true, {{1, QStringLiteral("A"), {}}}},
                                       group, picker));
  EXPECT_EQ(group.editor(), IntegerFieldEditor::flags);
  EXPECT_NE(dynamic_cast<ZelkFlagPicker*>(row->child()), nullptr);

  row.reset(makeIntegerFieldRow<Table>(unusedIntegerFieldSpec(), group, picker));
  EXPECT_EQ(group.editor(), IntegerFieldEditor::number);
  auto* number = dynamic_cast<QLineEdit*>(row->child());
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->isReadOnly());
  EXPECT_EQ(number->text(), QStringLiteral("4"));
}

TEST(DataTableScale, BuildsOnlyVisibleCells) {
  struct Row {
    int id;
  };
  // Counts calls of the cell builders. All eight columns share it by reference, so one row drawn
  // once adds 8.
  int built = 0;
  ZelkDataTable<Row> table;
  std::vector<ZelkTableColumn<Row>> columns;
  for (int c = 0; c < 8; ++c) {
    // The first column has no fixed width; the other seven take 120 px each, 840 of the table's
    // 1200.
    columns.push_back({QStringLiteral("列%1").arg(c), c == 0 ? std::optional<double>() : 120.0, 1, [&](const Row& r) {
                         ++built;
                         return ZelkTableCell::ofText(QString::number(r.id));
                       }});
  }
  table.setColumns(columns);
  std::vector<Row> rows(20000);
  for (int i = 0; i < 20000; ++i) rows[std::size_t(i)].id = i;
  table.resize(1200, 600);
  table.show();
  // Started before the rows are set, so that work done for every row inside setRows counts too.
  const long long started = threadCpuMs();
  table.setRows(rows);
  QApplication::processEvents();
  table.view()->viewport()->repaint();
  // The limit is 416 calls, or 52 rows of eight cells. Building every cell would take 160,000, so
  // the limit leaves room for repeated paints and still catches a table that builds everything.
  EXPECT_LT(built, 8 * 13 * 4) << "cells are built for rows that are not on screen";
  // Jumping to the end costs no more than a screen.
  built = 0;
  table.view()->verticalScrollBar()->setValue(table.view()->verticalScrollBar()->maximum());
  table.view()->viewport()->repaint();
  EXPECT_LT(built, 8 * 13 * 4);
  // The clock was not restarted, so the limit covers setting the rows, the first paint and the
  // jump together.
  EXPECT_LT(threadCpuMs() - started, 2000);
}

}  // namespace
}  // namespace zelk
