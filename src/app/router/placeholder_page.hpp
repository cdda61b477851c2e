// The page of a route whose editor is not part of the application yet: its
// heading only.
#pragma once

#include <QWidget>

namespace zelk {

class PlaceholderPage : public QWidget {
  Q_OBJECT

 public:
  explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
};

}  // namespace zelk
