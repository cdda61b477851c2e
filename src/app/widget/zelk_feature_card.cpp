/*
 * Builds the card's labels once in the constructor, then keeps only the description in step with
 * the card's size. Every resize runs layoutDescription, which asks descriptionLines how many lines
 * fit and writes the wrapped, cut text back to the label. A left press sets pressed_, and a
 * release inside the card turns it into a tap, while a right press reports its global position at
 * once. Hover is not stored: paintEvent asks for it on each repaint.
 */
#include "widget/zelk_feature_card.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <array>

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

constexpr int kPadding = 16;
constexpr char32_t kDefaultGlyph = 0xE0A0;  // a plain square grid
constexpr char32_t kPinGlyph = 0xE259;
constexpr char32_t kFavoriteGlyph = 0xE176;

// The array size must equal the number of names. A size too large would leave null pointers at the
// end, and glyphFor compares a std::string with each entry.
constexpr std::array<const char*, 26> kKnownIcons = {
    "pawPrint", "swords", "badgeQuestionMark", "mapPin", "messageCircle", "code", "shell", "list", "bookOpen",
    "listFilter", "userPlus", "map", "laugh", "trophy", "arrowUpDown", "trendingUp", "info", "coins", "wand", "gem",
    "triangle", "award", "banknote", "layers", "ruler", "sparkles"};

QLabel* glyphLabel(char32_t point, int size, const QColor& color) {
  auto* label = new QLabel(ZelkIcons::glyphText(point));
  label->setFont(ZelkIcons::font(size));
  label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(theme::css(color)));
  return label;
}

}  // namespace

// A name needs both an entry in kKnownIcons and a code point in ZelkIcons. If either is absent,
// the loop runs out and the default glyph is returned, so the result can always be drawn.
char32_t ZelkFeatureCard::glyphFor(const std::string& icon) {
  for (const char* known : kKnownIcons) {
    if (icon == known) {
      if (auto point = ZelkIcons::codePointOf(QString::fromLatin1(known))) return *point;
    }
  }
  return kDefaultGlyph;
}

// Whole lines only: a height of 70 with lines of 18 gives 3. A height of 0, as before the first
// layout, still gives 1, and a line height of 0 returns early instead of dividing by it.
int ZelkFeatureCard::descriptionLines(int availableHeight, int lineHeight) {
  if (lineHeight <= 0) return 1;
  return std::clamp(availableHeight / lineHeight, 1, 20);
}

// The feature must not be null, as it is read without a check. The body uses feature_, because the
// parameter has already been moved from. Name, category and marks are read once here, so a later
// change to the feature does not show on an existing card.
ZelkFeatureCard::ZelkFeatureCard(FeaturePtr feature, bool compact, std::function<void()> onTap,
                                 std::function<void(const QPoint&)> onSecondaryTapDown, QWidget* parent)
    : QWidget(parent),
      feature_(std::move(feature)),
      compact_(compact),
      onTap_(std::move(onTap)),
      onSecondaryTapDown_(std::move(onSecondaryTapDown)) {
  setCursor(Qt::PointingHandCursor);
  // Makes Qt repaint the card when the pointer enters or leaves, which paintEvent relies on to
  // switch its hover colours.
  setAttribute(Qt::WA_Hover);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kPadding);

  auto* row = new QHBoxLayout();
  row->setSpacing(16);
  row->addWidget(glyphLabel(glyphFor(feature_->icon), 24, theme::onSurface()), 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout();
  titles->setSpacing(2);
  auto* name = new QLabel(QString::fromStdString(feature_->name));
  name->setObjectName(QStringLiteral("featureName"));
  name->setFont(theme::textFont(15, 600));
  titles->addWidget(name);
  auto* category = new QLabel(QString::fromStdString(feature_->category).toUpper());
  category->setFont(theme::textFont(10));
  category->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
  titles->addWidget(category);
  row->addLayout(titles, 1);
  if (!compact_) {
    if (feature_->isPinned) {
      auto* pin = glyphLabel(kPinGlyph, 16, theme::onSurface());
      pin->setObjectName(QStringLiteral("pinnedMark"));
      row->addWidget(pin, 0, Qt::AlignTop);
    }
    if (feature_->isFavorite) {
      auto* star = glyphLabel(kFavoriteGlyph, 16, QColor(0xF5, 0x9E, 0x0B));
      star->setObjectName(QStringLiteral("favoriteMark"));
      row->addWidget(star, 0, Qt::AlignTop);
    }
  }
  column->addLayout(row);

  description_ = new QLabel();
  description_->setObjectName(QStringLiteral("featureDescription"));
  description_->setFont(theme::textFont(13));
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ignored both ways, so the text that layoutDescription sets from the label's size cannot in
  // turn change that size through the size hint.
  description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  description_->setStyleSheet(
      QStringLiteral("color:%1;background:transparent;").arg(theme::css(theme::withOpacity(theme::onSurface(), 0.6))));
  column->addWidget(description_, 1);
  // Holds the whole description, since the label may show only its cut form.
  setToolTip(QString::fromStdString(feature_->description));
}

// Wrapping depends on the label's width and the line count on its height, so both are worked out
// again at each new size.
void ZelkFeatureCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutDescription();
}

// The description as as many wrapped lines as fit, the last cut with an ellipsis.
void ZelkFeatureCard::layoutDescription() {
  const QString text = QString::fromStdString(feature_->description);
  const QFontMetrics metrics(description_->font());
  // A label that has no width yet still gives the text layout a positive line width.
  const int width = std::max(1, description_->width());
  const int maxLines = descriptionLines(description_->height(), metrics.lineSpacing());
  QTextLayout layout(text, description_->font());
  layout.beginLayout();
  QStringList lines;
  int consumed = 0;
  while (lines.size() < maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    // The width has to be set before textStart and textLength are read, as it decides where the
    // line breaks.
    line.setLineWidth(width);
    // The last permitted line takes all the remaining text, not just its wrapped part, so that
    // elidedText can see whether anything is left over. With 3 lines allowed, two are wrapped
    // normally and the third is cut only if the rest is wider than the label.
    if (lines.size() == maxLines - 1) {
      lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
      consumed = text.size();
      break;
    }
    lines << text.mid(line.textStart(), line.textLength());
    consumed = line.textStart() + line.textLength();
  }
  layout.endLayout();
  Q_UNUSED(consumed);
  description_->setText(lines.join(QChar(u'\n')));
}

// The right button acts on the press and stops there. Without a secondary callback it falls
// through to the base class like other buttons, and only the left button arms a tap.
void ZelkFeatureCard::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onSecondaryTapDown_) {
    onSecondaryTapDown_(event->globalPosition().toPoint());
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void ZelkFeatureCard::mouseReleaseEvent(QMouseEvent* event) {
  // Both halves of the click must be on the card: dragging out before letting go cancels the tap.
  // pressed_ is cleared in either case, so a cancelled press cannot count for a later release.
  const bool tapped = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (tapped && onTap_) onTap_();
  QWidget::mouseReleaseEvent(event);
}

void ZelkFeatureCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool hover = underMouse();
  // The compact form has no border or surface of its own and paints only the hover fill.
  if (compact_) {
    if (hover) painter.fillRect(rect(), theme::hover());
    return;
  }
  // Half a pixel inwards on each side centres the 1 px pen inside the widget. At a width of 200
  // the outline runs from 0.5 to 199.5, so its stroke covers 0 to 200 and is not clipped.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(theme::border(), 1));
  painter.setBrush(hover ? theme::accent() : theme::surface());
  painter.drawRoundedRect(box, 6, 6);
}

}  // namespace zelk
