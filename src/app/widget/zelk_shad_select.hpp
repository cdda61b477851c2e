// A select bound to a SelectFieldController. Options are (value, label) in
// display order; a held number that is not an option shows as that number
// marked unknown (a held text as itself).
// The option list is rebuilt only when a different options object is given.
#pragma once

#include "constant/unknown_value_text.hpp"
#include "form_model/field_controller.hpp"

#include <QComboBox>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zelk {

template <class T>
using ZelkSelectOptions = std::vector<std::pair<T, QString>>;

inline QString selectValueText(qint64 value) { return unknownValueText(value); }
inline QString selectValueText(int value) { return unknownValueText(value); }
inline QString selectValueText(const QString& value) { return value; }

// The part of every select that does not depend on the value type: its look,
// its option labels and its popup.
class ZelkSelectBase : public QComboBox {
 public:
  explicit ZelkSelectBase(const QString& placeholder, bool enabled, std::optional<int> maxHeight, QWidget* parent);
  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // One model reset rather than an insert per option: the aura and target lists run to hundreds.
  void setLabels(QStringList labels);
  // The entry after the options that shows a held value outside them: shown in the box, never offered in the
  // list. Hidden in the list when the list is built (showPopup): asking for the list here would build it.
  void standInAdded();
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  mutable QSize hint_;
  int optionCount_ = 0;
  bool popupBuilt_ = false;
};

template <class T>
class ZelkShadSelect final : public ZelkSelectBase {
 public:
  ZelkShadSelect(SelectFieldController<T>& controller, std::shared_ptr<const ZelkSelectOptions<T>> options,
                 const QString& placeholder, bool enabled = true, std::optional<int> maxHeight = std::nullopt,
                 QWidget* parent = nullptr)
      : ZelkSelectBase(placeholder, enabled, maxHeight, parent), controller_(controller) {
    setOptions(std::move(options));
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
      if (index >= 0 && index < int(options_->size())) controller_.init((*options_)[std::size_t(index)].first);
    });
    QObject::connect(&controller.selection(), &ChangeNotifier::changed, this, [this] { sync(); });
  }

  void setOptions(std::shared_ptr<const ZelkSelectOptions<T>> options) {
    if (options_ && options_ == options) return;
    options_ = std::move(options);
    ++optionBuilds_;
    QStringList labels;
    labels.reserve(qsizetype(options_->size()));
    for (const auto& [value, label] : *options_) labels.push_back(label);
    setLabels(std::move(labels));
    sync();
  }
  int optionBuilds() const { return optionBuilds_; }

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
    standInAdded();
  }

  SelectFieldController<T>& controller_;
  std::shared_ptr<const ZelkSelectOptions<T>> options_;
  int optionBuilds_ = 0;
};

}  // namespace zelk
