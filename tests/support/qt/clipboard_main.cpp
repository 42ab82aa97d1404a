// wordlark-clipboard: prints the text of the X clipboard (UTF-8), as another
// program pasting it would get it.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::printf("%s\n", QGuiApplication::clipboard()->text().toUtf8().constData());
  return 0;
}
