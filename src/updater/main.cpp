// zelk_updater --app-dir <dir> --update-dir <dir> --wait-pid <pid> --app-exe <name>
#include <string>
#include <vector>

#include "update_applier.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return zelk::updater::runUpdater(arguments);
}
