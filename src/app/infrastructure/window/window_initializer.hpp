// Sets the window up at start (saved size, centred, minimum size, shown and
// focused) and writes its size to the preference store after every resize.
// One instance per process, kept for its whole life. UI thread only.
#pragma once

#include <QObject>
#include <QSizeF>
#include <memory>

namespace zelk {

class MainWindow;
class SharedPreferencesUtil;

class WindowInitializer : public QObject {
 public:
  // Creates the instance and sets the window up; returns the instance.
  static WindowInitializer& ensureInitialized(MainWindow& window,
                                              SharedPreferencesUtil* preferences = nullptr);
  static WindowInitializer* instance();

  void onWindowResize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowInitializer(MainWindow& window, SharedPreferencesUtil& preferences);
  void initialize();
  QSizeF getSavedWindowSize();
  void saveWindowSize(const QSizeF& size);

  MainWindow& window_;
  SharedPreferencesUtil& preferences_;
  static std::unique_ptr<WindowInitializer> instance_;
};

}  // namespace zelk
