// A select bound to a SelectFieldController. Options are (value, label) in
// display order; a held value that is not an option shows as its own text.
// The option list is rebuilt only when a different options object is given.
#pragma once

#include "widget/form/field_controller.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QPainter>

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>

#include <memory>
#include <utility>
#include <vector>

namespace zelk {

template <class T>
using ZelkSelectOptions = std::vector<std::pair<T, QString>>;

inline QString selectValueText(qint64 value) { return QString::number(value); }
inline QString selectValueText(int value) { return QString::number(value); }
inline QString selectValueText(const QString& value) { return value; }

template <class T>
class ZelkShadSelect final : public QComboBox {
 public:
  ZelkShadSelect(SelectFieldController<T>& controller, std::shared_ptr<const ZelkSelectOptions<T>> options,
                 const QString& placeholder, bool enabled = true, std::optional<int> maxHeight = std::nullopt,
                 QWidget* parent = nullptr)
      : QComboBox(parent), controller_(controller) {
    setPlaceholderText(placeholder);
    setEnabled(enabled);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(36);
    setStyleSheet(QStringLiteral("QComboBox{background:%1;border:1px solid %2;border-radius:6px;padding:0 8px;"
                                 "color:%3;}QComboBox:disabled{background:%4;color:%5;}"
                                 "QComboBox::drop-down{border:none;width:24px;}")
                      .arg(theme::css(theme::surface()), theme::css(theme::border()), theme::css(theme::onSurface()),
                           theme::css(theme::muted()), theme::css(theme::mutedForeground())));
    if (maxHeight) setMaxVisibleItems(std::max(1, *maxHeight / 32));
    setOptions(std::move(options));
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
      if (index >= 0 && index < int(options_->size())) controller_.init((*options_)[std::size_t(index)].first);
    });
    QObject::connect(&controller.selection(), &ChangeNotifier::changed, this, [this] { sync(); });
    sync();
  }

  void setOptions(std::shared_ptr<const ZelkSelectOptions<T>> options) {
    if (options_ && options_ == options) return;
    options_ = std::move(options);
    ++optionBuilds_;
    clear();
    for (const auto& [value, label] : *options_) addItem(label);
    sync();
  }
  int optionBuilds() const { return optionBuilds_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setPen(isEnabled() ? theme::outline() : theme::disabled());
    const char32_t chevron = ZelkIcons::codePointOf(QStringLiteral("chevronDown")).value_or(U'\u25BE');
    p.setFont(ZelkIcons::available() ? ZelkIcons::font(14) : theme::textFont(12));
    p.drawText(QRect(width() - 28, 0, 24, height()), Qt::AlignCenter, ZelkIcons::glyphText(chevron));
  }

 private:
  void sync() {
    // Drop the stand-in entry of an earlier foreign value.
    while (count() > int(options_->size())) removeItem(count() - 1);
    const auto& values = controller_.selection().values();
    if (values.isEmpty()) {
      setCurrentIndex(-1);
      return;
    }
    const T& value = values.first();
    for (std::size_t i = 0; i < options_->size(); ++i) {
      if ((*options_)[i].first == value) {
        setCurrentIndex(int(i));
        return;
      }
    }
    addItem(selectValueText(value));
    setCurrentIndex(count() - 1);
    if (auto* list = qobject_cast<QListView*>(view())) list->setRowHidden(count() - 1, true);
  }

  SelectFieldController<T>& controller_;
  std::shared_ptr<const ZelkSelectOptions<T>> options_;
  int optionBuilds_ = 0;
};

}  // namespace zelk
