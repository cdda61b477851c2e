// Stands in for a user's run of the editor from a folder the test chose: runs
// the application as main() does, says on stderr when its window is set up,
// draws a few icons as the pages do later, and ends. Exit code 0 when it got
// that far.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

#include "app_start.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "page/window/main_window.hpp"
#include "widget/zelk_icons.hpp"

int main(int argc, char** argv) {
  zelk::useInMemoryCredentialStores();
  return zelk::runApplication(argc, argv, [](zelk::MainWindow& window) {
    std::fprintf(stderr, "stub: window set up\n");
    std::fflush(stderr);
    for (const char32_t glyph : {zelk::ZelkIcons::kSearch, zelk::ZelkIcons::kRemove}) {
      zelk::ZelkIcons::icon(glyph, 16, Qt::black);
      delete zelk::ZelkIcons::label(glyph, 16, Qt::black);
    }
    (void)zelk::ZelkIcons::codePointOf(QStringLiteral("pawPrint"));
    QTimer::singleShot(0, &window, [] { QCoreApplication::exit(0); });
  });
}
