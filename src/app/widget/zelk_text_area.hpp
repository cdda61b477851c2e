// Multi-line inputs for long texts (descriptions, dialogue, page text), bound
// to the same text controllers as the one-line inputs: a plain one, one with a
// "NULL" box for nullable columns, and the localised one with the languages
// button. The text wraps and shows `lines` lines at once, scrolling beyond.
// What the controller holds is given back exactly until the user edits the
// text, so an untouched value (its line breaks included) saves unchanged.
#pragma once

#include "form_model/field_controller.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

#include <QPlainTextEdit>
#include <QWidget>

class QCheckBox;

namespace zelk {

// Binds a text area to a text holder both ways; the binding ends with either.
void bindTextArea(QPlainTextEdit* area, TextEditingController& controller);

class ZelkTextArea : public QPlainTextEdit {
 public:
  static constexpr int kDefaultLines = 4;

  ZelkTextArea(TextEditingController& text, const QString& placeholder, int lines = kDefaultLines,
               QWidget* parent = nullptr);
  int visibleLines() const { return lines_; }
  // `lines` lines of the current font high, as wide as the layout gives.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int lines_;
};

class ZelkNullableTextArea : public QWidget {
 public:
  ZelkNullableTextArea(NullableStringFieldController& controller, const QString& placeholder,
                       int lines = ZelkTextArea::kDefaultLines, QWidget* parent = nullptr);
  ZelkTextArea* area() const { return area_; }
  QCheckBox* nullBox() const { return nullBox_; }

 private:
  void sync();

  NullableStringFieldController& controller_;
  ZelkTextArea* area_;
  QCheckBox* nullBox_;
};

// The languages button sits in the area's top right corner, the text wraps before it.
class ZelkLocaleTextArea final : public ZelkTextArea, public ZelkLocaleControl {
 public:
  ZelkLocaleTextArea(StringFieldController& controller, ZelkLocaleEditorDelegate delegate,
                     std::optional<qint64> ownerId, const QString& placeholder, const QString& title,
                     int lines = kDefaultLines, OnSaved onSaved = {}, std::optional<std::any> ownerKey = std::nullopt,
                     QWidget* parent = nullptr);

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  void placeButton();
};

}  // namespace zelk
