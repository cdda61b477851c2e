#include "widget/zelk_theme.hpp"

#include "widget/zelk_icons.hpp"

#include <QApplication>

namespace zelk::theme {

QString scrollBarStyle() {
  return QStringLiteral(
             "QScrollBar:vertical{width:8px;background:transparent;margin:0;border:none;}"
             "QScrollBar:horizontal{height:8px;background:transparent;margin:0;border:none;}"
             "QScrollBar::handle{background:%1;border-radius:4px;min-height:24px;min-width:24px;}"
             "QScrollBar::handle:hover,QScrollBar::handle:pressed{background:%2;}"
             "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:none;background:transparent;}"
             "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}")
      .arg(css(scrollHandle()), css(disabled()));
}

namespace {

// Selected text in light on the primary colour: readable in every input, the read-only ones included.
QString selectionRules() {
  return QStringLiteral("selection-background-color:%1;selection-color:%2;")
      .arg(css(primary()), css(primaryForeground()));
}

// The kit's line-edit look for the inputs `selector` picks: the application
// sheet's form inputs and the sheet a dialog's own input is given alike.
QString lineEditRules(const QString& selector) {
  return QStringLiteral(
             "%1{background:%2;border:1px solid %3;border-radius:6px;padding:0 8px;min-height:34px;"
             "color:%4;%5}"
             "%1:focus{border:1px solid %6;}"
             "%1[zelkReadOnly=\"true\"]{background:%7;color:%8;}")
      .arg(selector, css(surface()), css(border()), css(onSurface()), selectionRules(), css(outline()), css(muted()),
           css(mutedForeground()));
}

// The multi-line inputs in the same look; the document keeps its own margin inside the padding.
QString textAreaRules(const QString& selector) {
  return QStringLiteral(
             "%1{background:%2;border:1px solid %3;border-radius:6px;padding:2px 4px;color:%4;}"
             "%1:focus{border:1px solid %5;}"
             "%1[zelkReadOnly=\"true\"]{background:%6;color:%7;}")
      .arg(selector, css(surface()), css(border()), css(onSurface()), css(outline()), css(muted()),
           css(mutedForeground()));
}

// The rules of the widgets every form has many of (its section cards, inputs and
// picker buttons), in the application's sheet: parsed once, where a sheet of
// each widget's own costs a parse and a polish per widget. The labels are drawn by
// their form items.
QString formWidgetStyle() {
  // The card of every form section (ZelkFormSection).
  return QStringLiteral("QFrame#zelkFormCard{background:%1;border:1px solid %2;border-radius:8px;}")
             .arg(css(surface()), css(border())) +
         QStringLiteral("QLineEdit,QTextEdit,QPlainTextEdit{%1}").arg(selectionRules()) +
         lineEditRules(QStringLiteral("QLineEdit[zelkInput=\"true\"]")) +
         textAreaRules(QStringLiteral("QPlainTextEdit[zelkInput=\"true\"]")) +
         // Focused, a select is outlined as the inputs are, so the keyboard's place shows.
         QStringLiteral("QComboBox[zelkSelect=\"true\"]{background:%1;border:1px solid %2;border-radius:6px;"
                        "padding:0 8px;color:%3;}"
                        "QComboBox[zelkSelect=\"true\"]:focus{border:1px solid %6;}"
                        "QComboBox[zelkSelect=\"true\"]:disabled{background:%4;color:%5;}"
                        "QComboBox[zelkSelect=\"true\"]::drop-down{border:none;width:24px;}")
             .arg(css(surface()), css(border()), css(onSurface()), css(muted()), css(mutedForeground()),
                  css(outline())) +
         QStringLiteral(
             "QToolButton#pickerButton{border:none;border-radius:4px;padding:0;background:transparent;}"
             "QToolButton#pickerButton:hover{background:%1;}"
             "QToolButton#pickerButton:disabled{background:transparent;}")
             .arg(css(accent()));
}

}  // namespace

void applyApplicationTheme() {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Microsoft YaHei UI"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(14);
  QApplication::setFont(font);
  qApp->setStyleSheet(scrollBarStyle() + formWidgetStyle());
  // Registered before anything is drawn: adding a font to the database empties Qt's font cache, and every
  // text on screen would load its fonts and draw its glyphs anew in the next frame.
  ZelkIcons::available();
}

QFont textFont(int pixelSize, int weight) {
  QFont font;
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

QString inputStyle() { return lineEditRules(QStringLiteral("QLineEdit")); }

QString buttonStyle(ButtonStyle style, bool small) {
  const QString size = small ? QStringLiteral("min-height:28px;padding:0 10px;font-size:13px;")
                             : QStringLiteral("min-height:34px;padding:0 14px;font-size:14px;");
  QString base;
  switch (style) {
    case ButtonStyle::primary:
      base = QStringLiteral("QPushButton,QToolButton{background:%1;color:%2;border:none;border-radius:6px;%3}"
                            "QPushButton:hover,QToolButton:hover{background:%4;}")
                 .arg(css(primary()), css(primaryForeground()), size, css(withOpacity(primary(), 0.9)));
      break;
    case ButtonStyle::destructive:
      base = QStringLiteral("QPushButton,QToolButton{background:%1;color:white;border:none;border-radius:6px;%2}"
                            "QPushButton:hover,QToolButton:hover{background:%3;}")
                 .arg(css(destructive()), size, css(withOpacity(destructive(), 0.9)));
      break;
    case ButtonStyle::outline:
      base = QStringLiteral("QPushButton,QToolButton{background:%1;color:%2;border:1px solid %3;border-radius:6px;%4}"
                            "QPushButton:hover,QToolButton:hover{background:%5;}")
                 .arg(css(surface()), css(onSurface()), css(border()), size, css(accent()));
      break;
    case ButtonStyle::ghost:
      base = QStringLiteral("QPushButton,QToolButton{background:transparent;color:%1;border:none;border-radius:6px;%2}"
                            "QPushButton:hover,QToolButton:hover{background:%3;}")
                 .arg(css(onSurface()), size, css(accent()));
      break;
  }
  // A focused button is the one Enter and Space press: it is outlined as a focused select is, in the outline
  // colour, its fill kept (a light ring or a fill of its own read as selected text). A button drawn without a
  // border takes the outline's width from its padding, so the text does not move.
  const int padding = small ? 10 : 14;
  QString focus;
  switch (style) {
    case ButtonStyle::primary:
    case ButtonStyle::destructive:
      focus = QStringLiteral("QPushButton:focus{border:2px solid %1;padding:0 %2px;}").arg(css(outline())).arg(padding - 2);
      break;
    case ButtonStyle::outline:
      focus = QStringLiteral("QPushButton:focus{border:1px solid %1;}").arg(css(outline()));
      break;
    case ButtonStyle::ghost:
      focus = QStringLiteral("QPushButton:focus{border:1px solid %1;padding:0 %2px;}").arg(css(outline())).arg(padding - 1);
      break;
  }
  return base + focus +
         QStringLiteral("QPushButton:disabled,QToolButton:disabled{color:%1;background:%2;}")
             .arg(css(disabled()), style == ButtonStyle::ghost ? QStringLiteral("transparent") : css(muted()));
}

}  // namespace zelk::theme
