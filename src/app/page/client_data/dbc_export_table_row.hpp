// One line of the DBC export dialog's table list: a check box, and the file's
// name, a failed count's warning and the record count (or "未导入") drawn by
// the row itself.
// UI thread only.
#pragma once

#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>

#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

class QCheckBox;

namespace zelk {

// One line of the table list: check box, file name, warning and count label.
class DbcExportTableRow : public QWidget {
  Q_OBJECT

 public:
  // ruled: a line over the row, between it and the row above.
  DbcExportTableRow(const DbcExportItem& item, std::function<void(bool)> onChanged, bool ruled = false,
                    QWidget* parent = nullptr);
  QCheckBox* checkBox() const { return check_; }
  const DbcExportItem& item() const { return item_; }
  // The same table with only its tick changed: the row follows in place.
  bool follow(const DbcExportItem& item);

  // The texts the row draws: the file's name (cut to fit) and its record count.
  QString nameText() const { return name_; }
  QString countText() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int top() const;
  int warningWidth() const;

  DbcExportItem item_;
  std::function<void(bool)> onChanged_;
  bool ruled_;
  QCheckBox* check_;
  QFont nameFont_;
  QFont countFont_;
  QFont warningFont_;
  std::optional<char32_t> warning_;  // a count that failed: the warning drawn before it
  QString name_;
};

}  // namespace zelk
