// What a machine's error line says of a write of unknown outcome travels with
// its words as a value: the widgets that act on a decision (a main form's
// toast, a tab's line) go by whether it landed, whatever words tell it, and
// words that tell no decision are never taken for one.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "picker_test_support.hpp"
#include "support/qt_wait.hpp"
#include "view_model/generic/decision_place.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/save_failure_banner.hpp"

namespace zelk {
namespace {

using test::HostWindow;

struct Decision {
  const char* name;
  std::string words;
  bool landed;
};
// The system's own words and words no verb of it has: a reworded text or a new verb.
const std::vector<Decision> kDecisions = {
    {"landed, in the save's words", writeLandedText("保存"), true},
    {"landed, in other words", "已经写进去了", true},
    {"not landed, in the save's words", writeNotLandedText("保存"), false},
    {"given up, in the save's words", writeUndecidedText("保存"), false},
    {"not landed, in other words", "这次没有写进去", false},
};

// A machine whose write of unknown outcome its line says is being looked for.
struct Machine : QObject {
  Machine() {
    const auto lost = std::make_exception_ptr(WriteOutcomeUnknownException("MySQL command timed out", 7));
    error.sayFailure(reportedFailure("保存", lost));
  }
  WriteLine error;
};

TEST(WriteLineTest, TheLineSaysWhatItsWordsAreAbout) {
  Machine machine;
  EXPECT_TRUE(machine.error.looking());
  EXPECT_FALSE(machine.error.decision().has_value());
  DecisionLine line(&machine, &machine.error);
  EXPECT_FALSE(line.show(true, "已经写进去了"));  // no widget shows the line
  EXPECT_EQ(machine.error.value(), QStringLiteral("已经写进去了"));
  EXPECT_EQ(machine.error.decision(), true);
  EXPECT_FALSE(machine.error.looking());
  // Plain words take the decision's place: they decide nothing, even the same words.
  machine.error = QStringLiteral("已经写进去了");
  EXPECT_FALSE(machine.error.decision().has_value());
  // A decision finds the line saying something else: it leaves it.
  machine.error = QStringLiteral("刷新列表失败: x");
  EXPECT_FALSE(line.show(false, writeNotLandedText("保存")));
  EXPECT_EQ(machine.error.value(), QStringLiteral("刷新列表失败: x"));
  EXPECT_FALSE(machine.error.decision().has_value());
}

TEST(WriteLineTest, AMainFormsToastTakesTheDecisionInTheStyleOfItsOutcome) {
  for (const Decision& c : kDecisions) {
    SCOPED_TRACE(c.name);
    HostWindow host;
    Machine machine;
    QWidget* toast = ZelkToaster::showLasting(&host.window, *machine.error.value(), ZelkToastStyle::destructive);
    followInToast(toast, &machine, &machine.error);
    DecisionPlace place(DecisionLine(&machine, &machine.error), {});
    EXPECT_TRUE(place.tell(c.landed, c.words));  // the toast shows the line
    const QString words = QString::fromStdString(c.words);
    EXPECT_EQ(ZelkToaster::visibleMessages(&host.window), QStringList{words});
    EXPECT_EQ(ZelkToaster::visibleStyle(&host.window, words),
              c.landed ? ZelkToastStyle::primary : ZelkToastStyle::warning);
  }
}

// A tab's row dialog told the write's outcome being looked for: its decision
// is told there too, so the tab's line says nothing of it; what the line says
// next that is no decision, it shows.
TEST(WriteLineTest, ATabsLineLeavesADecisionToldElsewhereWhateverItsWords) {
  for (const Decision& c : kDecisions) {
    SCOPED_TRACE(c.name);
    Machine machine;
    machine.error = std::nullopt;
    std::optional<QString> shown = QStringLiteral("(nothing yet)");
    SaveFailureBanner banner;
    banner.setShow([&shown](const std::optional<QString>& text) { shown = text; });
    banner.setLine(&machine.error);
    banner.errorChanged(machine.error);
    banner.saveStarted();
    const auto lost = std::make_exception_ptr(WriteOutcomeUnknownException("MySQL command timed out", 7));
    machine.error.sayFailure(reportedFailure("保存", lost));
    banner.errorChanged(machine.error);
    banner.endedElsewhere(reportedFailure("保存", lost));
    EXPECT_FALSE(shown.has_value()) << shown->toStdString();

    DecisionPlace place(DecisionLine(&machine, &machine.error), {});
    EXPECT_TRUE(place.tell(c.landed, c.words));  // the banner shows the line
    banner.errorChanged(machine.error);
    EXPECT_FALSE(shown.has_value()) << shown->toStdString();

    machine.error = QStringLiteral("刷新子表列表失败: x");
    banner.errorChanged(machine.error);
    EXPECT_EQ(shown, QStringLiteral("刷新子表列表失败: x"));
  }
}

}  // namespace
}  // namespace zelk
