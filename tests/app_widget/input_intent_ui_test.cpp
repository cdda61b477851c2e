// Inputs change only by the user's intent: the wheel over a control that has
// no focus scrolls the form instead, and a refused key leaves the text alone.
#include "picker_test_support.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_shad_select.hpp"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace zelk {
namespace {

using test::waitFor;

// One notch down over the middle of `control`.
bool turnWheel(QWidget* control) {
  // rect() is in the control's own coordinates, so the centre serves as the event's local
  // position, and mapToGlobal gives the matching screen position.
  const QPointF centre = QRectF(control->rect()).center();
  // The pixel delta stays null and the angle delta is -120, which in Qt is one ordinary notch
  // turned towards the user.
  QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // sendEvent delivers at once, and QApplication offers a wheel event that a widget ignores to its
  // parents in turn. That is how a notch refused by the control can reach the scroll area around
  // it, so the event goes to the control and not to the viewport.
  QApplication::sendEvent(control, &wheel);
  return wheel.isAccepted();
}

// A form much taller than its scroll area, holding a select, a number and a flag input.
struct ScrolledForm {
  QWidget window;
  QScrollArea* scroll = nullptr;
  SelectFieldController<qint64> quality{0};
  IntFieldController price;
  FlagFieldController flags;
  ZelkShadSelect<qint64>* select = nullptr;
  ZelkNumberInput* number = nullptr;
  ZelkFlagPicker* flagInput = nullptr;

  ScrolledForm() {
    auto* outer = new QVBoxLayout(&window);
    scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    const auto options = std::make_shared<const ZelkSelectOptions<qint64>>(
        ZelkSelectOptions<qint64>{{0, QStringLiteral("普通")}, {1, QStringLiteral("优秀")}, {2, QStringLiteral("精良")}});
    select = new ZelkShadSelect<qint64>(quality, options, QStringLiteral("品质"), true, std::nullopt, body);
    number = new ZelkNumberInput(price, QStringLiteral("价格"), false, body);
    flagInput = new ZelkFlagPicker(flags, {{1, QStringLiteral("甲"), {}}, {2, QStringLiteral("乙"), {}}}, QStringLiteral("标志"),
                                   QString(), body);
    for (QWidget* control : {static_cast<QWidget*>(select), static_cast<QWidget*>(number),
                             static_cast<QWidget*>(flagInput)}) {
      column->addWidget(control);
      // The three gaps make the body at least 1800 px high in a window of 300, so the scroll bar
      // has a range. The gap after the last control matters too: with that control in view there
      // is still room below to scroll down.
      column->addSpacing(600);
    }
    scroll->setWidget(body);
    // The values are set after the inputs exist, so they reach the inputs through the controllers.
    // The tests compare with these same numbers later; 3 is both flags, 1 and 2, set together.
    quality.init(0);
    price.init(25);
    flags.init(3);
    window.resize(400, 300);
    window.show();
    // hasFocus() is true only inside the active window, so without this the focus checks would
    // mean nothing.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }
  int scrolled() const { return scroll->verticalScrollBar()->value(); }
};

TEST(InputIntent, WheelOverUnfocusedControlsScrollsTheFormAndChangesNothing) {
  ScrolledForm form;
  // With no range the bar could not move, and the loop below would fail for a reason that has
  // nothing to do with the wheel.
  ASSERT_GT(form.scroll->verticalScrollBar()->maximum(), 0);
  for (QWidget* control : {static_cast<QWidget*>(form.select), static_cast<QWidget*>(form.number),
                           static_cast<QWidget*>(form.flagInput)}) {
    SCOPED_TRACE(control->metaObject()->className());
    // The wheel must not give focus on its way in.
    EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    // Zero margins scroll just far enough to show the control. The position is read only after
    // this, so that the move measured below is the wheel's alone.
    form.scroll->ensureWidgetVisible(control, 0, 0);
    QApplication::processEvents();
    const int before = form.scrolled();
    turnWheel(control);
    EXPECT_GT(form.scrolled(), before);
    EXPECT_FALSE(control->hasFocus());
  }
  // The controllers must still hold what the form was given. The select's own index is checked as
  // well, since a shown choice could change without its controller following.
  EXPECT_EQ(form.quality.collect(), 0);
  EXPECT_EQ(form.select->currentIndex(), 0);
  EXPECT_EQ(form.price.collect(), 25);
  EXPECT_EQ(form.flags.collect(), 3);
}

// The counterpart of the test above: with focus, one notch down moves the select from option 0 to
// option 1, and the form must stay where it is.
TEST(InputIntent, WheelOverFocusedSelectChangesIt) {
  ScrolledForm form;
  form.select->setFocus(Qt::TabFocusReason);
  // Focus may arrive only after events have run, so it is waited for; a wheel sent too early would
  // test the unfocused case again.
  ASSERT_TRUE(waitFor([&] { return form.select->hasFocus(); }));
  const int before = form.scrolled();
  turnWheel(form.select);
  EXPECT_EQ(form.quality.collect(), 1);
  EXPECT_EQ(form.scrolled(), before);
}

TEST(InputIntent, RefusedEditOverSelectionKeepsTheText) {
  struct Case {
    const char* name;
    bool doubles;
    QString typed;     // replaces the whole text, typed or pasted
    QString expected;  // the text afterwards
  };
  const Case cases[] = {
      {"letter over int", false, QStringLiteral("a"), QStringLiteral("1234")},
      {"point over int", false, QStringLiteral("."), QStringLiteral("1234")},
      {"letters over double", true, QStringLiteral("xy"), QStringLiteral("1234")},
      {"digit over int", false, QStringLiteral("7"), QStringLiteral("7")},
      {"pasted digits with commas", false, QStringLiteral("5,000"), QStringLiteral("5000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntFieldController ints;
    DoubleFieldController doubles;
    // Declared after both controllers, so the input is destroyed before the one it was built on.
    std::unique_ptr<ZelkNumberInput> input =
        c.doubles ? std::make_unique<ZelkNumberInput>(doubles) : std::make_unique<ZelkNumberInput>(ints);
    if (c.doubles) {
      doubles.init(1234);
    } else {
      ints.init(1234);
    }
    ASSERT_EQ(input->text(), QStringLiteral("1234"));
    // With everything selected, an accepted edit replaces the whole text. A refused one must not
    // delete the selection first, which would leave the input empty.
    input->selectAll();
    // One character goes in as a key press, a longer text as a single insert. So "xy" is refused
    // as a whole, while "5,000" arrives with its comma and ends as 5000.
    if (c.typed.size() > 1) {
      input->insert(c.typed);  // what a paste does
    } else {
      QTest::keyClicks(input.get(), c.typed);
    }
    EXPECT_EQ(input->text(), c.expected);
    if (c.doubles) {
      // The controller must agree with the text on screen after a refusal as well as after a
      // change.
      EXPECT_DOUBLE_EQ(doubles.collect(), c.expected.toDouble());
    } else {
      EXPECT_EQ(ints.collect(), c.expected.toLongLong());
    }
  }
}

TEST(InputIntent, RefusedKeyInsideTheTextKeepsItAndTheCursor) {
  IntFieldController ints;
  ZelkNumberInput input(ints);
  ints.init(1234);
  // The cursor stands between 2 and 3. If the refused "q" moved it, the "9" typed next would land
  // elsewhere; 12934 shows that it stayed at position 2.
  input.setCursorPosition(2);
  QTest::keyClicks(&input, QStringLiteral("q"));
  EXPECT_EQ(input.text(), QStringLiteral("1234"));
  QTest::keyClicks(&input, QStringLiteral("9"));
  EXPECT_EQ(input.text(), QStringLiteral("12934"));
}

}  // namespace
}  // namespace zelk
