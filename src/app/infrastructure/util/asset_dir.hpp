// Where the program's fetched data files (icon font, images) live: found at
// run time beside the executable, so no build path is compiled into the code.
#pragma once

#include <QString>

namespace zelk {

// The first `assets` folder holding the icon font, looked for beside the
// executable and in up to three folders above it (the build tree keeps one
// `assets` folder for the editor under src/app/ and the tests under tests/<area>/).
// Empty when none is found. Needs a QCoreApplication.
QString assetDir();

}  // namespace zelk
