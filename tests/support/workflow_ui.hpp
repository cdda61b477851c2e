// What the workflow and dialog ui tests read and set up alike: the dialog
// opened last over a window, the texts and buttons a dialog shows, the
// failure of a finished future, and a config in a temporary directory with an
// in-memory credential store. Header-only: the support library does not link
// Qt.
#pragma once

#include <QFuture>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "infrastructure/config/config_util.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_form_item.hpp"

namespace zelk::test {

// The dialog opened last over window when it is a D, else null.
template <class D>
D* lastDialogOver(QWidget* window) {
  const auto dialogs = ZelkDialogPresenter::openDialogs(window);
  return dialogs.isEmpty() ? nullptr : qobject_cast<D*>(dialogs.back());
}

// The non-empty texts of the labels w shows, form rows' labels among them.
inline QStringList visibleTexts(QWidget* w) {
  QStringList out;
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (l->isVisibleTo(w) && !l->text().isEmpty()) out << l->text();
  }
  // No meta-object of its own: found by type.
  for (QWidget* child : w->findChildren<QWidget*>()) {
    auto* item = dynamic_cast<ZelkFormItem*>(child);
    if (item && item->isVisibleTo(w) && !item->labelText().isEmpty()) out << item->labelText();
  }
  return out;
}

// The button w shows with this text, or null.
inline QPushButton* visibleButton(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->text() == text && b->isVisibleTo(w)) return b;
  }
  return nullptr;
}

// The non-empty texts of the buttons w shows.
inline QStringList visibleButtons(QWidget* w) {
  QStringList out;
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->isVisibleTo(w) && !b->text().isEmpty()) out << b->text();
  }
  return out;
}

// Runs the loop until the future finished; the text of its failure or "".
inline std::string settledFailure(QFuture<void> future) {
  EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); }));
  try {
    future.waitForFinished();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A config.yaml in dir, its secrets kept in memory.
inline std::shared_ptr<ConfigUtil> configIn(const std::filesystem::path& dir) {
  return std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), QString::fromStdString(dir.string()));
}

// Writes one text setting of the config.
inline void setConfigText(ConfigUtil& config, const std::string& key, const QString& value) {
  ConfigMap values;
  values.set(key, value);
  config.performUpdate(values);
}

}  // namespace zelk::test
