/*
 * Tests the conversions, the case-blind comparison and the terminal filter on small tables of
 * literal bytes. Windows-1252 text is written with \x escapes and UTF-8 text mostly as plain
 * characters, so each row shows both sides of a conversion. The filter's rows hold one input with
 * its expected output in both layouts.
 */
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
  // One mark a character, not a byte: these two characters take six bytes of UTF-8.
  EXPECT_EQ(Utf8ToCp1252("日本"), "??");
  EXPECT_EQ(Utf8ToCp1252("a\xc3"), "a?");       // truncated sequence
  // The literal is split because b is a hexadecimal digit and would be read as part of the \x
  // escape.
  EXPECT_EQ(Utf8ToCp1252("\xff" "b"), "?b");     // invalid lead byte
  EXPECT_EQ(Utf8ToCp1252("😀"), "?");
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // This range includes the five undefined bytes: 0x81 becomes C2 81, then 0x81 again.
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
TEST(PrintableText, ControlCharactersAreShownEscaped) {
  struct Case { std::string in, lines, oneLine; };
  const Case cases[] = {
      {"chien", "chien", "chien"},
      {"\x1b[31mchien", "\\x1b[31mchien", "\\x1b[31mchien"},
      {"\x1b[2Jbogus\x07", "\\x1b[2Jbogus\\x07", "\\x1b[2Jbogus\\x07"},
      {"élan\tnoël\n", "élan\tnoël\n", "élan\\tnoël\\n"},
      {"cha\nt", "cha\nt", "cha\\nt"},
      {"a\rb\x7f", "a\\rb\\x7f", "a\\rb\\x7f"},
      {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
      {"\xc2\x9b" "31m", "\\u009b31m", "\\u009b31m"},  // the one-character CSI
      {"\xc3(", "\\xc3(", "\\xc3("},                    // a cut sequence
      {"\xe2\x82\xac", "\xe2\x82\xac", "\xe2\x82\xac"},  // the euro sign stays
      {"\xc0\xaf", "\\xc0\\xaf", "\\xc0\\xaf"},          // an overlong form
      {"Wordlark\\Chemin", "Wordlark\\Chemin", "Wordlark\\Chemin"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText(c.in), c.lines) << c.in;
    EXPECT_EQ(PrintableText(c.in, TextLayout::kOneLine), c.oneLine) << c.in;
    // The expected output is fed back in: an escape such as "\x1b" is now a backslash and plain
    // letters, which must not be escaped again.
    EXPECT_EQ(PrintableText(c.lines), c.lines) << "filtering twice changes nothing";
  }
  EXPECT_EQ(Utf8Length("noël"), 4u);
}

TEST(FirstOutsideCp1252, NamesTheFirstCharacterThatHasNoByte) {
  struct Case { std::string in, outside; };
  const Case cases[] = {
      {"Élodie", ""}, {"œuf€", ""}, {"Łukasz", "Ł"}, {"ana日本", "日"}, {"a\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}, {"?", ""},
  };
  // An empty result stands for "everything fits"; the row with a real "?" checks that it is not
  // mistaken for the replacement mark.
  for (const Case& c : cases) EXPECT_EQ(FirstOutsideCp1252(c.in), c.outside) << c.in;
}

}  // namespace wl
