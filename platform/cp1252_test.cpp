#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(Cp1252, ConvertsBothWays) {
  struct Case { std::string utf8; std::string bytes; };
  const Case cases[] = {
      {"élève", "\xe9l\xe8ve"},
      {"Œuvre €", "\x8cuvre \x80"},
      {"ÿ ç", "\xff \xe7"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1252, UnknownOrBrokenCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("日本"), "??");
  EXPECT_EQ(Utf8ToCp1252("a\xc3"), "a?");       // truncated sequence
  EXPECT_EQ(Utf8ToCp1252("\xff" "b"), "?b");     // invalid lead byte
  EXPECT_EQ(Utf8ToCp1252("😀"), "?");
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CaseInsensitiveEquality) {
  EXPECT_TRUE(EqualsNoCase1252("\xc9LODIE", "\xe9lodie"));
  EXPECT_TRUE(EqualsNoCase1252("\x8c" "UF", "\x9cuf"));
  EXPECT_FALSE(EqualsNoCase1252("\xd7", "\xf7"));  // × and ÷ are not a pair
  EXPECT_FALSE(EqualsNoCase1252("ana", "anna"));
}

}  // namespace
TEST(PrintableText, ControlCharactersNeverReachTheTerminal) {
  struct Case { std::string in, out; };
  const Case cases[] = {
      {"chien", "chien"},
      {"\x1b[31mchien", "?[31mchien"},
      {"élan\tnoël\n", "élan\tnoël\n"},
      {"a\rb\x7f", "a?b?"},
      {"\xc2\x9b" "31m", "?31m"},      // the one-character CSI, U+009B
      {"\xc3(", "?("},                  // a cut sequence
      {"\xe2\x82\xac", "\xe2\x82\xac"},  // the euro sign stays
      {"\xc0\xaf", "??"},              // an overlong form
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.in;
  EXPECT_EQ(Utf8Length("noël"), 4u);
}

}  // namespace wl
