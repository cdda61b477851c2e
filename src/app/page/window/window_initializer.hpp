// Sets the window up at start (saved size fitted to the screen, centred,
// minimum size, shown and focused) and writes its size to the preference store after every resize.
// One instance per process, kept for its whole life. UI thread only.
#pragma once

#include <QObject>
#include <QRect>
#include <QSizeF>
#include <memory>

namespace zelk {

class MainWindow;
class SharedPreferencesUtil;

// Where a restored window goes on a screen whose free area is `available`:
// the saved size, reduced to fit that area (the screen may be smaller than the
// one it was saved on) but never below the minimum, centred on the area. A
// window still larger than the area keeps its top left corner, and so its
// header, on the screen.
QRect restoredWindowGeometry(const QSizeF& saved, const QSize& minimum, const QRect& available);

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
