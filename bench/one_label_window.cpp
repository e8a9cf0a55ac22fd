// The yardstick of the start-up bench (bench/startup_bench.py): the
// smallest Qt Widgets window, one label, shown at once.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label("Zodiax");
  label.show();
  return QApplication::exec();
}
