/*
 * Pins the byte-for-byte results of the text normalisation functions: conversion between code
 * pages, folding, lower-casing and base letters. The three helpers take their string by value, so
 * the in-place functions change a copy and the calls can be nested. Accented bytes are written as
 * escapes, which keeps them independent of the source file's encoding.
 */
#include "dict/textnorm.h"

#include <gtest/gtest.h>

#include <string>

namespace wl {
namespace {

std::string Convert(std::string s) {
  ConvertOemText(s.data(), static_cast<int>(s.size()));
  return s;
}

std::string Fold(std::string s) {
  FoldText(s.data(), static_cast<int>(s.size()));
  return s;
}

std::string Lower(std::string s) {
  LowerCaseLatin1(s.data());
  return s;
}

TEST(TextNorm, CodePage850ToWindows1252) {
  struct Case { std::string oem; std::string ansi; };
  const Case cases[] = {
      {"\x82\x85\x87", "\xe9\xe0\xe7"},          // é à ç
      {"\xf8", "."},                             // degree sign
      {"\x80\x90", "\x80\x90"},                  // Ç and É of 850 stay as they are
      {"\x81\x83\x84\x86\x88\x89\x8a\x8b\x8c\x8d\x91\x93\x94\x95\x96\x97\x98\xa0\xa1\xa2\xa3",
       "\xfc\xe2\xe4\xe5\xea\xeb\xe8\xef\xee\xec\xe6\xf4\xf6\xf2\xfb\xf9\xff\xe1\xed\xf3\xfa"},
      {"abc 123-'", "abc 123-'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.oem), c.ansi);
  std::string untouched = "\x82";
  ConvertOemText(untouched.data(), 0);
  EXPECT_EQ(untouched, "\x82");
}

TEST(TextNorm, ConversionToCodePage850RoundTrips) {
  std::string word = "\xe9l\xe8ve \xe6\xff\xe7";  // élève æÿç
  std::string oem = word;
  // Stops the test on a refusal, since the buffer would then be partly converted and the
  // comparisons below would mean nothing.
  ASSERT_TRUE(ConvertToOemText(oem.data(), static_cast<int>(oem.size())));
  EXPECT_EQ(oem, "\x82l\x8ave \x91\x98\x87");
  EXPECT_EQ(Convert(oem), word);
  // Nothing in the table converts to 0xC9 or 0x82, and 0xB0 is refused because 248 converts to 46,
  // below 128, which the reverse table leaves out.
  for (std::string refused : {"\xc9t\xe9", "\x82", "\xb0"}) {  // É, a code page 850 byte, °
    EXPECT_FALSE(ConvertToOemText(refused.data(), static_cast<int>(refused.size()))) << refused;
  }
}

TEST(TextNorm, FoldingForComparisons) {
  struct Case { std::string in; std::string out; };
  // Literals are split after \xc7 because the hex escape would take the following A as one more
  // digit.
  const Case cases[] = {
      {"\xe9l\xe8ve", "eleve"},                  // élève
      {"\xc7" "A", "\xc7" "a"},                  // Ç is an accented capital: left as it is
      {"MA\xceTRE", "ma\xcetre"},                // Î too
      {"\xe6\xf1\xff\xe7", "anyc"},              // æ ñ ÿ ç
      {"0 9-'", "0 9-'"},                        // digits, space, hyphen, apostrophe
      {"\xd7\xf7\x80", "\xd7\xf7\x80"},          // not letters
  };
  for (const Case& c : cases) EXPECT_EQ(Fold(c.in), c.out);
  std::string untouched = "ABC";
  FoldText(untouched.data(), 0);
  EXPECT_EQ(untouched, "ABC");
}

TEST(TextNorm, LowerCaseThenFoldBringsCapitalsHome) {
  EXPECT_EQ(Lower("\xc9T\xc9"), "\xe9t\xe9");
  EXPECT_EQ(Fold(Lower("\xc9T\xc9")), "ete");
  EXPECT_EQ(Fold(Lower("\xc7" "A")), "ca");
  // 221 + 32 = 253 and 192 + 32 = 224, while 222 stays.
  EXPECT_EQ(Lower("\xdd\xde\xc0"), "\xfd\xde\xe0");  // 221 is the last one raised
  // The explicit length 5 keeps the zero byte and the CD after it in the string.
  std::string stopsAtZero("AB\0CD", 5);
  LowerCaseLatin1(stopsAtZero.data());
  EXPECT_EQ(stopsAtZero, std::string("ab\0CD", 5));
}

TEST(TextNorm, BaseLetters) {
  struct Case { unsigned char c; unsigned char base; };
  for (Case c : {Case{0xe0, 'a'}, Case{0xe6, 'a'}, Case{0xe7, 'c'}, Case{0xeb, 'e'}, Case{0xed, 'i'},
                 Case{0xf1, 'n'}, Case{0xf5, 'o'}, Case{0xfa, 'u'}, Case{0xff, 'y'}, Case{'a', 0},
                 Case{0xc9, 0}, Case{0xf8, 0}, Case{0xfd, 0}}) {
    EXPECT_EQ(BaseLetterOf(c.c), c.base) << int(c.c);
  }
}

}  // namespace
}  // namespace wl
