/*
 * Tests the scrambler through its public functions: fixed keystreams, the round trip, the phrase's
 * length limit, and the range of the register cells. Most tests get the raw keystream from the
 * Keystream helper and compare it, or scramble a field in place and look at the bytes.
 */
#include "dict/scrambler.h"

#include <gtest/gtest.h>

#include <string>

namespace wl {
namespace {

// Scrambling zero bytes yields the keystream itself, since 0 XOR k is k.
std::string Keystream(std::string_view phrase, int length) {
  std::string bytes(static_cast<size_t>(length), '\0');
  DescrambleWithPhrase(phrase, bytes.data(), length);
  return bytes;
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // unsigned char matters: a negative char from 0x80 up would index before the start of digits.
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(Scrambler, KeystreamMatchesAnIndependentTranscription) {
  // Values from a separate implementation of the register steps; a change
  // here would make every data file already built unreadable.
  struct Case { const char* phrase; const char* keystream; };
  const Case cases[] = {
      {"Le vent, la mer et le sable", "00 ff cc 55 ee 22 aa aa 77 99 22 33 11 77 bb 00"},
      {"abc", "66 44 dd 99 44 22 44 bb 55 ff 88 00 22 44 88 aa"},
      {"", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(Keystream(c.phrase, 16)), c.keystream) << c.phrase;
}

TEST(Scrambler, TheBuildPhraseIsTheDefaultUnlessConfigured) {
  EXPECT_EQ(ScramblePhrase().size(), 27u);
  std::string a(40, 'x'), b(40, 'x');
  Descramble(a.data(), 40);
  DescrambleWithPhrase(ScramblePhrase(), b.data(), 40);
  EXPECT_EQ(a, b);
}

TEST(Scrambler, ScramblingTwiceGivesTheBytesBack) {
  for (int length : {1, 25, 39, 40, 256}) {
    std::string original;
    // The cast keeps the value modulo 256. As 37 is odd, the 256-byte case holds each byte value
    // exactly once.
    for (int i = 0; i < length; ++i) original += static_cast<char>(i * 37 + 11);
    std::string field = original;
    Descramble(field.data(), length);
    if (length > 1) {
      EXPECT_NE(field, original);  // the first keystream byte may be 0
    }
    Descramble(field.data(), length);
    EXPECT_EQ(field, original) << length;
  }
}

TEST(Scrambler, APrefixScramblesLikeTheWholeField) {
  std::string whole = "Un tiens vaut mieux que deux tu l'auras";
  ASSERT_EQ(whole.size(), 39u);
  std::string prefix = whole.substr(0, 10);
  // Both calls restart the keystream, and a byte's keystream value depends on its position and the
  // phrase, not on the length asked for.
  Descramble(whole.data(), 39);
  Descramble(prefix.data(), 10);
  EXPECT_EQ(prefix, whole.substr(0, 10));
}

TEST(Scrambler, OnlyTheFirstNineteenCharactersOfThePhraseCount) {
  // The shorter phrase is exactly 19 characters, trailing space included. Dropping that space
  // makes 18, which also changes every key byte, because the used length is XORed into each.
  EXPECT_EQ(Keystream("Le vent, la mer et ", 64), Keystream("Le vent, la mer et le sable", 64));
  EXPECT_NE(Keystream("Le vent, la mer et", 64), Keystream("Le vent, la mer et ", 64));
}

TEST(Scrambler, KeystreamBytesHaveEqualHalvesAndCanZeroAByte) {
  const std::string keystream = Keystream(ScramblePhrase(), 256);
  for (unsigned char k : keystream) EXPECT_EQ(k >> 4, k & 15);
  // A byte equal to its keystream byte scrambles to zero: fields are handled
  // by length, never as zero-terminated text.
  std::string field = keystream.substr(0, 25);
  Descramble(field.data(), 25);
  EXPECT_EQ(field, std::string(25, '\0'));
  // Zero bytes descramble to the keystream, which was the original field here.
  Descramble(field.data(), 25);
  EXPECT_EQ(field, keystream.substr(0, 25));
}

TEST(Scrambler, NoLengthChangesNothing) {
  std::string field = "abc";
  Descramble(field.data(), 0);
  // A negative length must return early too, before the key setup.
  Descramble(field.data(), -5);
  EXPECT_EQ(field, "abc");
}

TEST(Scrambler, RegisterReductionKeepsCellsInRange) {
  ScramblerState s;
  InitScrambler(s, "Le vent, la mer et le sable");
  // Eight rounds of the input bytes 0 to 255, the cast wrapping b. Cell 0 is the one checked in
  // each register because the reduced sum is written there; the other cells are filled by shifting
  // and by XOR with inputs already cut to the register's width.
  for (int b = 0; b < 256 * 8; ++b) {
    ClockScrambler(s, static_cast<std::uint8_t>(b));
    ASSERT_LE(s.U[0], 31);
    ASSERT_LE(s.V[0], 127);
    ASSERT_LE(s.W[0], 31);
    ASSERT_LT(ScramblerNibble(s), 16);
  }
}

}  // namespace
}  // namespace wl
