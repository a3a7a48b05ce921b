// Takes the program's lock as a running copy would and holds it until its
// input ends or it is killed. Prints "first" or "second".
//   app_instance_holder NAME FOLDER
#include <QCoreApplication>
#include <cstdio>

#include "app/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) return 2;
  const gunamela::app::SingleInstance instance(QString::fromLocal8Bit(argv[1]),
                                               QString::fromLocal8Bit(argv[2]));
  std::printf("%s\n", instance.IsFirst() ? "first" : "second");
  std::fflush(stdout);
  int c = 0;
  while ((c = std::getchar()) != EOF) {
  }
  return 0;
}
