#include <iostream>

#include "cli/cli.h"
#include "report/atomic_file.h"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with its reason instead of ending
  // the program half-way through a save.
  gunamela::report::IgnoreFileSizeSignal();
  return gunamela::cli::RunCli(argc, argv, std::cout, std::cerr);
}
