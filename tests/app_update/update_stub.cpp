// The stand-in editor of the updater tests. With "--block" it waits until its
// standard input closes (so a test decides when it ends); otherwise it writes
// "restarted" and its own path to restarted.txt in its working directory.
#include <cstdio>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--block") == 0) {
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
  }
  std::ofstream out("restarted.txt");
  out << "restarted " << argv[0] << "\n";
  return 0;
}
