// A card for one module of the feature list (dashboard favourites, more page):
// glyph, name, category, the pinned and favourite marks (full form only) and
// the description cut to the lines that fit. UI thread only.
#pragma once

#include <QWidget>
#include <functional>

#include "entity/core/feature_entity.hpp"

class QLabel;

namespace zelk {

class ZelkFeatureCard : public QWidget {
 public:
  ZelkFeatureCard(FeaturePtr feature, bool compact, std::function<void()> onTap,
                  std::function<void(const QPoint&)> onSecondaryTapDown = nullptr, QWidget* parent = nullptr);

  const FeaturePtr& feature() const { return feature_; }
  // The glyph of a feature icon name; a default glyph for a name outside the table.
  static char32_t glyphFor(const std::string& icon);
  // Lines of description that fit the height: at least 1, at most 20.
  static int descriptionLines(int availableHeight, int lineHeight);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutDescription();

  FeaturePtr feature_;
  bool compact_;
  std::function<void()> onTap_;
  std::function<void(const QPoint&)> onSecondaryTapDown_;
  QLabel* description_ = nullptr;
  bool pressed_ = false;
};

}  // namespace zelk
