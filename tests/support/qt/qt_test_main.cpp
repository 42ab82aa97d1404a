// Entry point of the widget tests: a QApplication (offscreen platform, set by
// CTest) around GoogleTest, with message boxes answered by the tests.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
