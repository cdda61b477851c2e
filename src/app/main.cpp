// The editor's entry point.
#include "app_start.hpp"

int main(int argc, char** argv) { return zelk::runApplication(argc, argv); }
