#include "widget/zelk_text_area.hpp"

#include "form_model/change_notifier.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_readonly_input.hpp"
#include "widget/zelk_theme.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace zelk {

namespace {

struct AreaBinding {
  QString given;       // the holder's text the area shows, or the area's text last handed to it
  bool showing = false;
  bool crlf = false;   // the given text broke its lines with "\r\n": edits keep that
};

// The document keeps lines as blocks and every break of "\r\n", "\r" or "\n"
// as one; the raw text keeps the rest (no-break spaces included).
QString areaText(const QPlainTextEdit* area, bool crlf) {
  QString text = area->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  if (crlf) text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void showGiven(QPlainTextEdit* area, AreaBinding& binding, const QString& text) {
  binding.given = text;
  binding.crlf = text.contains(QStringLiteral("\r\n"));
  binding.showing = true;
  area->setPlainText(text);
  binding.showing = false;
  // A value from the record shows from its start.
  area->moveCursor(QTextCursor::Start);
  area->verticalScrollBar()->setValue(0);
}

}  // namespace

void bindTextArea(QPlainTextEdit* area, TextEditingController& controller) {
  if (area->styleSheet().isEmpty()) area->setProperty("zelkInput", true);
  auto binding = std::make_shared<AreaBinding>();
  showGiven(area, *binding, controller.text());
  QPointer<TextEditingController> source(&controller);
  QObject::connect(area, &QPlainTextEdit::textChanged, &controller, [area, source, binding] {
    if (binding->showing || !source) return;
    binding->given = areaText(area, binding->crlf);
    if (source->text() != binding->given) source->setText(binding->given);
  });
  QObject::connect(&controller, &ChangeNotifier::changed, area, [area, source, binding] {
    if (source && source->text() != binding->given) showGiven(area, *binding, source->text());
  });
}

ZelkTextArea::ZelkTextArea(TextEditingController& text, const QString& placeholder, int lines, QWidget* parent)
    : QPlainTextEdit(parent), lines_(std::max(2, lines)) {
  setPlaceholderText(placeholder);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  bindTextArea(this, text);
}

QSize ZelkTextArea::sizeHint() const {
  ensurePolished();
  const QMargins margins = contentsMargins();
  const QMargins viewport = viewportMargins();
  const int chrome = 2 * frameWidth() + margins.top() + margins.bottom() + viewport.top() + viewport.bottom();
  const int text = lines_ * fontMetrics().lineSpacing() + 2 * qRound(document()->documentMargin());
  return {QPlainTextEdit::sizeHint().width(), chrome + text};
}

QSize ZelkTextArea::minimumSizeHint() const { return {QPlainTextEdit::minimumSizeHint().width(), sizeHint().height()}; }

ZelkNullableTextArea::ZelkNullableTextArea(NullableStringFieldController& controller, const QString& placeholder,
                                           int lines, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  area_ = new ZelkTextArea(controller.editingController(), placeholder, lines, this);
  nullBox_ = new QCheckBox(this);
  nullBox_->setCursor(Qt::PointingHandCursor);
  row->addWidget(area_, 1);
  row->addWidget(nullBox_, 0, Qt::AlignTop);
  row->addWidget(new QLabel(QStringLiteral("NULL"), this), 0, Qt::AlignTop);
  connect(nullBox_, &QCheckBox::toggled, this, [this](bool checked) { controller_.setNull(checked); });
  connect(&controller.isNull(), &ChangeNotifier::changed, this, [this] { sync(); });
  sync();
}

void ZelkNullableTextArea::sync() {
  const bool isNull = controller_.isNull().value();
  if (nullBox_->isChecked() != isNull) nullBox_->setChecked(isNull);
  // The text stays visible but locked while the value is NULL.
  ZelkReadonlyInput::resolve(isNull).apply(area_);
}

namespace {

constexpr int kButtonSize = 20;
constexpr int kButtonInset = 6;

QToolButton* cornerButton(QPlainTextEdit* area, char32_t glyph) {
  auto* button = new QToolButton(area);
  button->setObjectName(QStringLiteral("pickerButton"));
  button->setFixedSize(kButtonSize, kButtonSize);
  button->setIcon(ZelkIcons::icon(glyph, 12, theme::onSurface()));
  button->setIconSize(QSize(12, 12));
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

ZelkLocaleTextArea::ZelkLocaleTextArea(StringFieldController& controller, ZelkLocaleEditorDelegate delegate,
                                       std::optional<qint64> ownerId, const QString& placeholder,
                                       const QString& title, int lines, OnSaved onSaved,
                                       std::optional<std::any> ownerKey, QWidget* parent)
    : ZelkTextArea(controller.editingController(), placeholder, lines, parent),
      ZelkLocaleControl(this, controller, std::move(delegate), title, std::move(onSaved)) {
  setViewportMargins(0, 0, kButtonSize + kButtonInset, 0);
  attachButton(cornerButton(this, ZelkIcons::kLanguages), ownerId, std::move(ownerKey));
  placeButton();
}

// In the margin right of the text, left of a scroll bar when one shows: the
// viewport is resized whenever that comes or goes.
bool ZelkLocaleTextArea::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) placeButton();
  return ZelkTextArea::viewportEvent(event);
}

void ZelkLocaleTextArea::placeButton() {
  const QRect text = viewport()->geometry();
  button()->move(text.right() + 1 + kButtonInset / 2, text.top() + kButtonInset / 2);
}

}  // namespace zelk
