// A column that holds the id of a row in another table: an id input with a
// search button that opens a paged, filterable picker over that table. The
// table is described by a delegate; the control never shows the row's name.
#pragma once

#include "widget/dialog/dialog_util.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/paged_picker_dialog.hpp"
#include "widget/picker/trailing_button.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_readonly_input.hpp"
#include "infrastructure/async/background_task.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace zelk {

struct ZelkEntityPickerFilter {
  QString label;  // the placeholder of the filter's input
};

template <class T>
struct ZelkEntityPickerColumn {
  QString label;
  std::function<QString(const T&)> text;
  std::function<ZelkTableCell(const T&)> builder;  // takes precedence over text
  std::optional<double> width;                     // none: shares the free width
};

// One pickable table. Instances are shared by every form picking from it.
// `search` and `count` run on a worker thread; the texts are one per filter,
// as typed (not trimmed). Pages count from 1.
template <class T>
struct ZelkEntityPickerDelegate {
  QString title;
  QString failureText;
  std::vector<ZelkEntityPickerFilter> filters;
  std::vector<ZelkEntityPickerColumn<T>> columns;
  std::function<qint64(const T&)> idOf;
  // Each read notes in `noted` the client tables it went without.
  std::function<std::vector<T>(int page, const QStringList& texts, AbsentClientTables* noted)> search;
  std::function<qint64(const QStringList& texts, AbsentClientTables* noted)> count;
  std::optional<QString> emptyText;
};

template <class T>
PagedPickerConfig<T> entityPickerConfig(const std::shared_ptr<const ZelkEntityPickerDelegate<T>>& delegate,
                                        qint64 initialId) {
  PagedPickerConfig<T> config;
  config.title = delegate->title;
  config.failureText = delegate->failureText;
  for (const auto& f : delegate->filters) config.filterLabels << f.label;
  config.buttonFlex = std::max(1, 4 - int(delegate->filters.size()));
  for (const auto& c : delegate->columns) {
    ZelkTableColumn<T> column;
    column.label = c.label;
    column.width = c.width;
    column.flex = c.width ? 0 : 1;
    const bool ellipsis = !c.width;
    column.builder = [builder = c.builder, text = c.text, ellipsis](const T& row) {
      if (builder) return builder(row);
      return ZelkTableCell::ofText(text ? text(row) : QString(), {}, ellipsis);
    };
    config.columns.push_back(std::move(column));
  }
  config.idOf = delegate->idOf;
  config.search = delegate->search;
  config.count = delegate->count;
  config.emptyText = delegate->emptyText;
  if (initialId != 0 && !delegate->filters.empty()) {
    config.initialFilters << QString::number(initialId);
    config.initialSelection = initialId;
  }
  config.resultOf = [](qint64 id) { return id; };
  return config;
}

template <class T>
class ZelkEntityPicker final : public QLineEdit {
 public:
  ZelkEntityPicker(IntFieldController& controller, std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate,
                   const QString& placeholder, bool readOnly = false, QWidget* parent = nullptr)
      : QLineEdit(parent), controller_(controller), delegate_(std::move(delegate)), readOnly_(readOnly) {
    setPlaceholderText(placeholder);
    bindLineEdit(this, controller.editingController());
    ZelkReadonlyInput::resolve(readOnly).apply(this);
    if (!readOnly) {
      button_ = addTrailingButton(this, ZelkIcons::kSearch);
      QObject::connect(button_, &QToolButton::clicked, this, [this] { openDialog(); });
    }
  }

  QToolButton* button() const { return button_; }
  PagedPickerDialog<T>* openDialogWidget() const { return dialog_; }

  void openDialog() {
    if (readOnly_) return;
    qint64 id = 0;
    try {
      id = controller_.collect();
    } catch (...) {
      if (isVisible()) DialogUtil::instance().error(kit::errorText(std::current_exception()));
      return;
    }
    if (!isVisible()) return;
    QPointer<ZelkEntityPicker> self(this);
    showZelkDialog<qint64>(this, [&] {
      dialog_ = new PagedPickerDialog<T>(this, entityPickerConfig(delegate_, id));
      return dialog_;
    }).then(QCoreApplication::instance(), guardedBy(this, [self](std::optional<qint64> picked) {
              if (!self) return;
              self->dialog_ = nullptr;
              if (picked) self->controller_.init(*picked);
            }));
  }

 private:
  IntFieldController& controller_;
  std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate_;
  bool readOnly_;
  QToolButton* button_ = nullptr;
  QPointer<PagedPickerDialog<T>> dialog_;
};

}  // namespace zelk
