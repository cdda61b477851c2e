// The stand-in editor of the updater tests. With "--block" it waits until its
// standard input closes (so a test decides when it ends); otherwise it adds
// a line "restarted" and its own path to restarted.txt in its working
// directory, so a test sees how many editors were started.
#include <cstdio>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--block") == 0) {
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
  }
  std::ofstream out("restarted.txt", std::ios::app);
  out << "restarted " << argv[0] << "\n";
  return 0;
}
