/*
 * Builds one settings row that shows a configured directory and keeps it in step with the shared
 * view model. The constructor creates the widgets, registers refresh() on the properties the row
 * depends on, then calls it once for the first values. refresh() derives everything from state(),
 * so the row stores no copy of the status. The edit button only opens the dialog, and a saved
 * change comes back through the property notifiers.
 */
#include "page/setting/directory_setting_row.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "page/setting/directory_path_config_dialog.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

const char* const kNotSet = "尚未配置";
const char* const kMissing = "目录不存在，请重新设置。";
const char* const kEdit = "修改";

QLabel* coloured(const QString& value, int size, const QColor& color, int weight = 400) {
  auto* label = new QLabel(value);
  label->setFont(theme::textFont(size, weight));
  label->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(color)));
  return label;
}

// A one-line label that cuts its text with an ellipsis instead of growing.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Keeps the uncut text apart from what the label displays, because QLabel::text() returns the
  // shortened form after elision. The tooltip gives the user the whole path.
  void setFullText(const QString& text) {
    full_ = text;
    setToolTip(text);
    updateElision();
  }
  const QString& fullText() const { return full_; }
  // A minimum width of 0 lets the layout squeeze the label below its text width; otherwise a long
  // path would force the row wider and nothing would be cut.
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  // The cut depends on the width, so it is redone from full_ on each resize; cutting the displayed
  // text again could never bring characters back when the label grows.
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    updateElision();
  }

 private:
  // The middle is cut so that both the drive and the last folder of a path stay readable. The
  // width is kept at 1 or more.
  void updateElision() { setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(width(), 1))); }
  QString full_;
};

}  // namespace

DirectorySettingRow::DirectorySettingRow(SetupStatusViewModel& viewModel, DirectoryConfigTarget target,
                                         QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), target_(target) {
  setObjectName(QStringLiteral("directorySettingRow"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 8, 0, 8);
  row->setSpacing(16);
  auto* column = new QVBoxLayout();
  column->setSpacing(4);
  column->addWidget(coloured(directoryConfigTargetLabel(target_), 14, theme::onSurface(), 600));
  QLabel* description = coloured(directoryConfigTargetDescription(target_), 13, theme::mutedForeground());
  description->setWordWrap(true);
  column->addWidget(description);
  auto* path = new ElidedLabel();
  path->setFont(theme::textFont(13));
  path_ = path;
  column->addWidget(path_);
  missing_ = coloured(QString::fromUtf8(kMissing), 13, theme::destructive());
  column->addWidget(missing_);
  row->addLayout(column, 1);

  edit_ = new QPushButton(QString::fromUtf8(kEdit));
  edit_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline, true));
  edit_->setCursor(Qt::PointingHandCursor);
  connect(edit_, &QPushButton::clicked, this,
          [this] { DirectoryPathConfigDialog::open(this, viewModel_, target_); });
  row->addWidget(edit_, 0, Qt::AlignVCenter);

  // addNotifier does not call back at registration, hence the explicit refresh() below. The
  // notifiers are members, so they unregister when the row is destroyed.
  auto update = [this] { refresh(); };
  notifiers_.push_back(viewModel_.clientDir.addNotifier(update));
  notifiers_.push_back(viewModel_.dbcPath.addNotifier(update));
  notifiers_.push_back(viewModel_.clientDirExists.addNotifier(update));
  notifiers_.push_back(viewModel_.dbcPathExists.addNotifier(update));
  refresh();
}

// No path gives notSet; a path that configuredOf rejects gives missing.
DirectorySettingRow::State DirectorySettingRow::state() const {
  if (!pathOf(target_, viewModel_)) return State::notSet;
  return configuredOf(target_, viewModel_) ? State::configured : State::missing;
}

QString DirectorySettingRow::pathText() const { return static_cast<ElidedLabel*>(path_)->fullText(); }

// isVisibleTo ignores whether the row itself is on screen, so the answer also holds before the
// page is shown.
bool DirectorySettingRow::showsMissingHint() const { return missing_->isVisibleTo(this); }

void DirectorySettingRow::refresh() {
  const State current = state();
  QColor color = theme::mutedForeground();
  QString text = QString::fromUtf8(kNotSet);
  if (current != State::notSet) {
    text = pathOf(target_, viewModel_).value_or(QString());
    color = current == State::missing ? theme::destructive() : theme::primary();
  }
  static_cast<ElidedLabel*>(path_)->setFullText(text);
  path_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(color)));
  missing_->setVisible(current == State::missing);
}

}  // namespace zelk
