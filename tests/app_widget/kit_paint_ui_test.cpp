// What the kit leaves on screen: read back from the window's own pixels (what
// was painted and flushed), not from a fresh render of one widget.
#include "picker_test_support.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/linked_row_actions.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_theme.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace zelk {
namespace {

using test::waitFor;

// The window's pixels as last flushed to the screen.
QImage onScreen(QWidget& window) {
  // Pending layouts and paints must run first, or the grab would show the state before the last
  // change.
  QApplication::processEvents();
  // RGB32 has no transparency, so every pixel reads back as opaque and can be compared with an
  // opaque QColor.
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts exact matches only: the blended pixels at the edge of a glyph do not count. The area is
// clipped to the image first, so an area wholly outside gives 0 instead of reading invalid pixels.
int countColour(const QImage& image, const QRect& area, QColor colour) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return n;
}

// A page as detail pages make them: a scroll area over a filled body.
QWidget* filledPage(QColor colour) {
  auto* scroll = new QScrollArea();
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget();
  // A plain QWidget does not fill itself with its palette's window colour unless asked to. Without
  // this the page would have no colour to look for.
  body->setAutoFillBackground(true);
  QPalette palette = body->palette();
  palette.setColor(QPalette::Window, colour);
  body->setPalette(palette);
  body->setMinimumHeight(200);
  auto* column = new QVBoxLayout(body);
  column->addWidget(new QLineEdit(QStringLiteral("值")));
  scroll->setWidget(body);
  return scroll;
}

TEST(KitPaint, SwitchingTabsLeavesOnlyTheNewPageOnScreen) {
  const QColor red(220, 0, 0);
  const QColor blue(0, 0, 220);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The factories take the colours by reference; both are declared before the tab and live to the
  // end of the test.
  auto* tab = new ZelkTab({QStringLiteral("基础"), QStringLiteral("区域")},
                          {[&] { return filledPage(red); }, [&] { return filledPage(blue); }});
  layout->addWidget(tab);
  window.resize(500, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The grabs show the whole window, so the page area is mapped into the window's coordinates.
  const QRect pageArea(tab->pages()->mapTo(&window, QPoint(0, 0)), tab->pages()->size());
  ASSERT_TRUE(waitFor([&] { return countColour(onScreen(window), pageArea, red) > 0; }));

  // Round 0 goes from the first page to the second, round 1 back again, so each colour is once the
  // new page and once the one that must vanish.
  for (int round = 0; round < 2; ++round) {
    const int to = round == 0 ? 1 : 0;
    const QColor shown = to == 1 ? blue : red;
    const QColor gone = to == 1 ? red : blue;
    // The switch runs on over several steps, so the checks below wait for its states in order:
    // veiled, index changed, finished.
    tab->handleTap(to);
    // Half way the page area is veiled, never the new page showing through the old one.
    ASSERT_TRUE(waitFor([&] { return tab->pages()->pageOpacity() < 1.0; }));
    EXPECT_TRUE(tab->pages()->veil()->isVisible());
    // Once the new page is in, while it fades in, nothing of the old one is left: every pixel of the
    // page area is the new colour over the backdrop, at some strength.
    ASSERT_TRUE(waitFor([&] { return tab->index() == to; }));
    // On a slow machine the fade may be over before this point; the half-way picture is then left
    // out and the checks on the finished page still run.
    if (tab->switching()) {
      const QImage fading = onScreen(window);
      // A strip 30 px high that starts 40 px above the bottom, well clear of the line edit at the
      // top of the page, whose own colours would disturb the count.
      const QRect sample(pageArea.left(), pageArea.bottom() - 40, pageArea.width(), 30);
      int traces = 0;
      for (int y = sample.top(); y <= sample.bottom(); ++y) {
        for (int x = sample.left(); x <= sample.right(); ++x) {
          const QColor c = fading.pixelColor(x, y);
          // The backdrop is grey (r = g = b); red over it raises r alone, blue raises b alone.
          const int trace = to == 1 ? c.red() - c.green() : c.blue() - c.green();
          // Blue at half strength over grey 100 is about (50, 50, 160): red minus green is 0, no
          // trace. Red left at a tenth gives about (112, 90, 90), a difference of 22. The 3 allows
          // for rounding.
          traces += trace > 3 ? 1 : 0;
        }
      }
      EXPECT_EQ(traces, 0) << "round " << round << ": the old page shows through the new one";
      if (const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR"); !dir.isEmpty()) {
        fading.save(dir + QStringLiteral("/tab_switch_%1_fading.png").arg(round));
      }
    }
    // Only now may the veil be hidden and the opacity be exactly 1.0; both are still changing
    // while the switch runs.
    ASSERT_TRUE(waitFor([&] { return !tab->switching(); }));
    EXPECT_FALSE(tab->pages()->veil()->isVisible());
    EXPECT_EQ(tab->pages()->pageOpacity(), 1.0);
    ASSERT_TRUE(waitFor([&] { return countColour(onScreen(window), pageArea, shown) > 0; }));
    const QImage image = onScreen(window);
    if (const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR"); !dir.isEmpty()) {
      image.save(dir + QStringLiteral("/tab_switch_%1_after.png").arg(round));
    }
    EXPECT_EQ(countColour(image, pageArea, gone), 0) << "round " << round;
    // The new page fully painted: its colour everywhere outside its input.
    const QRect sample(pageArea.left(), pageArea.bottom() - 40, pageArea.width(), 30);
    // The strip holds nothing but background, so every pixel of it must match. One unpainted patch
    // makes the count fall short of width times height.
    EXPECT_EQ(countColour(image, sample, shown), sample.width() * sample.height()) << "round " << round;
  }
}

struct NamedRow {
  int id;
  QString name;
};

TEST(KitPaint, IconNameCellsDrawInTheirOwnRows) {
  // Used for the names alone, so any pixel of this colour shows where a name was drawn.
  const QColor nameColour(200, 0, 160);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(30, 20, 30, 20);  // the table away from the window's corner
  auto* table = new ZelkDataTable<NamedRow>();
  table->setColumns({
      {QStringLiteral("编号"), 120.0, 0,
       [](const NamedRow& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {QStringLiteral("名称"), std::nullopt, 1,
       [nameColour](const NamedRow& r) { return iconTextCell(QStringLiteral("CON"), r.name, nameColour); }},
  });
  std::vector<NamedRow> rows;
  for (int i = 0; i < 8; ++i) rows.push_back({17 + i, QStringLiteral("物品名称%1").arg(i)});
  table->setRows(rows);
  layout->addWidget(table);
  window.resize(600, 560);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Waits until the names have been painted; a picture taken earlier would fail every row.
  ASSERT_TRUE(waitFor([&] { return countColour(onScreen(window), window.rect(), nameColour) > 0; }));
  const QImage image = onScreen(window);

  QWidget* viewport = table->view()->viewport();
  // The header is taken to be as high as a row; the last check looks at the strip of that height
  // directly above the viewport.
  const int header = ZelkDataTableBase::kRowHeight;
  const QPoint origin = viewport->mapTo(&window, QPoint(0, 0));
  // The column's width is read from the view, so the border between the two cells follows the real
  // layout.
  const int idRight = origin.x() + table->view()->columnWidth(0);
  for (int i = 0; i < int(rows.size()); ++i) {
    const int top = origin.y() + i * ZelkDataTableBase::kRowHeight;
    // Stops at the first row that does not fit whole in the viewport, since a cut-off row might
    // not show its name.
    if (top + ZelkDataTableBase::kRowHeight > origin.y() + viewport->height()) break;
    SCOPED_TRACE(i);
    const QRect idCell(origin.x(), top, idRight - origin.x(), ZelkDataTableBase::kRowHeight);
    // What is left of the viewport to the right of the id column. With a viewport 540 px wide at x
    // = 30 and an id column of 120, idRight is 150 and the width 540 - 150 + 30 = 420.
    const QRect nameCell(idRight, top, viewport->width() - idRight + origin.x(), ZelkDataTableBase::kRowHeight);
    EXPECT_GT(countColour(image, nameCell, nameColour), 0) << "the row's name is missing";
    // Together with the check above this catches a cell drawn at a wrong offset: its name would be
    // missing from one place and show up in another.
    EXPECT_EQ(countColour(image, idCell, nameColour), 0) << "a name over the id column";
    // The missing-icon glyph, in the disabled colour, sits in its own cell.
    EXPECT_GT(countColour(image, nameCell.adjusted(0, 0, -(nameCell.width() - 60), 0), theme::disabled()), 0);
  }
  // Nothing of the names above the first row: the header stays clean.
  EXPECT_EQ(countColour(image, QRect(origin.x(), origin.y() - header, viewport->width(), header), nameColour), 0);
}

TEST(KitPaint, ToastIsAsWideAsItsText) {
  test::HostWindow host;
  ZelkToaster::show(&host.window, QStringLiteral("模板数据已保存"), ZelkToastStyle::primary);
  // Five characters repeated twenty times, 100 in all, too long for one line within the 420 px
  // checked below.
  const QString longText = QString(QStringLiteral("很长的消息")).repeated(20);
  ZelkToaster::show(&host.window, longText, ZelkToastStyle::primary);
  QList<QLabel*> toasts = host.window.findChildren<QLabel*>(QStringLiteral("zelkToast"));
  ASSERT_EQ(toasts.size(), 2);
  // The two toasts are told apart by their text, so the test does not depend on the order in which
  // they are found.
  QLabel* shortToast = toasts[0]->text() == longText ? toasts[1] : toasts[0];
  QLabel* longToast = shortToast == toasts[0] ? toasts[1] : toasts[0];
  const int line = shortToast->fontMetrics().height();
  // The contents rectangle leaves out the frame and margins, so the text has to fit in what is
  // really left for it. Less than two lines of height then means that it was not wrapped.
  EXPECT_GE(shortToast->contentsRect().width(), shortToast->fontMetrics().horizontalAdvance(shortToast->text()));
  EXPECT_LT(shortToast->contentsRect().height(), 2 * line);
  // The long text must stop growing in width at 420 px and wrap to more than two lines instead.
  EXPECT_LE(longToast->width(), 420);
  EXPECT_GT(longToast->height(), 2 * line);
  for (QLabel* toast : toasts) toast->deleteLater();
}

TEST(KitPaint, RowsOfASectionShareTheirColumns) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* section = new ZelkFormSection(QStringLiteral("基本信息"), {}, &window);
  layout->addWidget(section);
  const auto options = std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{0, QStringLiteral("一个相当长的选项名称")}});
  SelectFieldController<qint64> choice(0);
  std::vector<std::vector<ZelkFormItem*>> rows;
  // Full, partly filled and nearly empty rows of the same three-column grid. The first is full and
  // serves as the measure for the other two.
  for (int fields : {3, 2, 1}) {
    QWidget* grid = section->gridBody(3);
    QList<QWidget*> items;
    std::vector<ZelkFormItem*> row;
    for (int i = 0; i < fields; ++i) {
      // Inputs of different minimum widths in every row.
      QWidget* control = fields == 2 && i == 0
                             ? static_cast<QWidget*>(new ZelkShadSelect<qint64>(choice, options, QString()))
                             : new QLineEdit();
      // The lone input of the last row gets a wider minimum, which would shift its column if each
      // row were laid out by itself.
      if (fields == 1) control->setMinimumWidth(180);
      auto* item = new ZelkFormItem(QStringLiteral("字段%1").arg(i), control, grid);
      items.push_back(item);
      row.push_back(item);
    }
    section->addGridRow(items);
    rows.push_back(row);
  }
  // The rows are compared only after the window is shown and events have run, because positions
  // mean nothing before the layout has been applied.
  window.resize(900, 300);
  window.show();
  QApplication::processEvents();
  // Each item is compared with the one in the same column of the first row, both the item itself
  // and the input inside it. Widths alone would not reveal a shifted column.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << r << " item " << i);
      EXPECT_EQ(rows[r][i]->x(), rows[0][i]->x());
      EXPECT_EQ(rows[r][i]->width(), rows[0][i]->width());
      EXPECT_EQ(rows[r][i]->child()->x(), rows[0][i]->child()->x());
      EXPECT_EQ(rows[r][i]->child()->width(), rows[0][i]->child()->width());
    }
  }
  // A row of its own kind in between starts a grid below it.
  auto* note = new QLabel(QStringLiteral("说明"), section->body());
  section->addChild(note);
  QWidget* second = section->gridBody(3);
  // The items of the first rows have the first grid as their parent. After the note, gridBody must
  // return another one, or later rows would appear above the note.
  EXPECT_NE(second, rows[0][0]->parentWidget());
}

// The row draws its own label: right-aligned in its 96 px column, level with the first line of a tall child, a
// new text in place of the old, and no column at all for an empty label.
TEST(KitPaint, AFormRowDrawsItsLabelRightAlignedInItsColumn) {
  QWidget window;
  // On white, text is the only thing expected to be dark in the label column, so the brightness
  // test below finds just the label.
  window.setStyleSheet(QStringLiteral("background:white;"));
  auto* layout = new QVBoxLayout(&window);
  auto* named = new ZelkFormItem(QStringLiteral("名称"), new QLineEdit(), &window);
  auto* area = new QPlainTextEdit();
  area->setFixedHeight(120);
  auto* tall = new ZelkFormItem(QStringLiteral("描述"), area, &window);
  // Of the three rows only this one asks for it: its label area is then 34 px high instead of the
  // full height of the row.
  tall->alignLabelToFirstLine();
  auto* bare = new ZelkFormItem(QString(), new QLineEdit(), &window);
  for (QWidget* w : {static_cast<QWidget*>(named), static_cast<QWidget*>(tall), static_cast<QWidget*>(bare)}) {
    layout->addWidget(w);
  }
  window.resize(500, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Where the dark (text) pixels in `area` of an item are: first and last column, top and bottom row; -1s when none.
  const auto inked = [&](QWidget* item, QRect area) {
    const QImage shot = onScreen(window);
    // The area is given in the item's coordinates and mapped to the window, then clipped so that
    // no pixel outside the picture is read.
    const QRect r = QRect(item->mapTo(&window, area.topLeft()), area.size()).intersected(shot.rect());
    int first = -1;
    int last = -1;
    int top = -1;
    int bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        // Lighter than middle grey counts as background, which also drops the faint edge pixels of
        // smoothed glyphs.
        if (qGray(shot.pixel(x, y)) >= 128) continue;
        const int at = x - r.left();
        // -1 means nothing found yet, so the first dark pixel has to replace it: a plain minimum
        // would stay at -1. The maxima below need no such case.
        first = first < 0 ? at : std::min(first, at);
        last = std::max(last, at);
        top = top < 0 ? y - r.top() : std::min(top, y - r.top());
        bottom = std::max(bottom, y - r.top());
      }
    }
    return std::array<int, 4>{first, last, top, bottom};
  };

  ASSERT_TRUE(waitFor([&] { return inked(named, named->labelRect())[0] >= 0; }));
  EXPECT_EQ(named->labelRect(), QRect(0, 0, 96, named->height()));
  // The input starts after the 96 px column and a gap of 16, at x = 112.
  EXPECT_EQ(named->child()->x(), 96 + 16);
  const auto name = inked(named, named->labelRect());
  // Columns run from 0 to 95, so the last dark one must lie at 92 or beyond.
  EXPECT_GE(name[1], 96 - 4) << "ends at the column's right edge";
  EXPECT_GT(name[0], 40) << "two characters, not drawn from the left";

  const auto first = inked(tall, tall->labelRect());
  EXPECT_EQ(tall->labelRect(), QRect(0, 0, 96, 34));
  // The label area is 34 px high and its middle is 17; 3 px either way allow for the shape of the
  // glyphs.
  EXPECT_NEAR((first[2] + first[3]) / 2.0, 17, 3) << "level with the first line";
  EXPECT_EQ(inked(tall, QRect(0, 40, 96, tall->height() - 40))[0], -1) << "nothing beside the rest of the area";

  named->setLabelText(QStringLiteral("一个更长的标签"));
  // The text keeps its right edge, so a longer one must begin further left, here by more than 20
  // px. Waiting for that also waits for the repaint.
  ASSERT_TRUE(waitFor([&] { return inked(named, named->labelRect())[0] < name[0] - 20; }));
  EXPECT_GE(inked(named, named->labelRect())[1], 96 - 4);

  EXPECT_EQ(bare->child()->x(), 16) << "an empty label takes no width, the gap stays";
  EXPECT_EQ(inked(bare, QRect(0, 0, 16, bare->height()))[0], -1);
  // The column follows a label emptied or given later.
  named->setLabelText(QString());
  bare->setLabelText(QStringLiteral("名称"));
  // The two rows swap roles: the named one loses its column and the bare one gains it. Both moves
  // need a new layout, so they are waited for.
  ASSERT_TRUE(waitFor([&] { return named->child()->x() == 16 && bare->child()->x() == 96 + 16; }));
  ASSERT_TRUE(waitFor([&] { return inked(bare, bare->labelRect())[0] >= 0; }));
  EXPECT_EQ(inked(named, QRect(0, 0, 16, named->height()))[0], -1);
}

TEST(KitPaint, GlyphsThePagesAskForAreInTheFont) {
  if (!ZelkIcons::available()) GTEST_SKIP() << "no icon font in the build tree";
  EXPECT_TRUE(ZelkIcons::codePointOf(QStringLiteral("databaseImport")).has_value());
  // The child tabs' row menu: the font's edit, copy and delete glyphs.
  const LinkedRowGlyphs glyphs;
  EXPECT_EQ(glyphs.edit, ZelkIcons::codePointOf(QStringLiteral("penSquare")));
  EXPECT_EQ(glyphs.copy, ZelkIcons::codePointOf(QStringLiteral("copy")));
  EXPECT_EQ(glyphs.remove, ZelkIcons::codePointOf(QStringLiteral("trash")));
}

// Weighs the colour's components directly; the weights add up to 1, so black gives 0 and white 1.
double luminance(QColor c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

TEST(KitPaint, SelectedTextIsReadable) {
  // The theme is applied to the whole application, which other tests in this process share, so
  // sheet and font are kept here and put back at the end.
  const QString sheet = qApp->styleSheet();
  const QFont font = QApplication::font();
  theme::applyApplicationTheme();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // Three ways an input can get its look: marked by a property, with a style sheet of its own, and
  // with nothing but the application's theme.
  auto* formInput = new QLineEdit(QStringLiteral("12345"));
  formInput->setProperty("zelkInput", true);
  auto* dialogInput = new QLineEdit(QStringLiteral("12345"));
  dialogInput->setStyleSheet(theme::inputStyle());
  auto* plain = new QLineEdit(QStringLiteral("12345"));
  for (QLineEdit* input : {formInput, dialogInput, plain}) layout->addWidget(input);
  window.show();
  QApplication::processEvents();
  // Read only after the window is shown, when the inputs have been polished and their palettes
  // carry the style's selection colours.
  for (QLineEdit* input : {formInput, dialogInput, plain}) {
    const QPalette palette = input->palette();
    // White text needs a highlight darker than 0.4 to pass: against 0.3 the difference is 0.7,
    // against 0.5 it is only 0.5. The absolute value lets dark text on a light highlight pass too.
    EXPECT_GT(std::abs(luminance(palette.color(QPalette::Highlight)) -
                       luminance(palette.color(QPalette::HighlightedText))),
              0.6);
  }
  qApp->setStyleSheet(sheet);
  QApplication::setFont(font);
}

}  // namespace
}  // namespace zelk
