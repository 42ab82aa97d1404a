#include "dict/textnorm.h"

#include <array>
#include <cstring>

namespace wl {
namespace {

// Accent groups: a count (letters in the group, base included), the base
// letter, then up to 7 variants, in Windows-1252.
struct AccentGroup {
  unsigned char count;
  unsigned char letters[8];
};

constexpr AccentGroup kAccentGroups[8] = {
    {8, {'a', 0xE0, 0xE2, 0xE4, 0xE1, 0xE3, 0xE5, 0xE6}},  // à â ä á ã å æ
    {2, {'c', 0xE7}},                                      // ç
    {5, {'e', 0xE9, 0xE8, 0xEA, 0xEB}},                    // é è ê ë
    {5, {'i', 0xEE, 0xEF, 0xEC, 0xED}},                    // î ï ì í
    {2, {'n', 0xF1}},                                      // ñ
    {6, {'o', 0xF4, 0xF6, 0xF2, 0xF3, 0xF5}},              // ô ö ò ó õ
    {5, {'u', 0xFB, 0xFC, 0xF9, 0xFA}},                    // û ü ù ú
    {2, {'y', 0xFF}},                                      // ÿ
};

// Code page 850 byte to Windows-1252, identity where the table has no entry.
constexpr std::array<unsigned char, 256> MakeOemTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  const unsigned char pairs[][2] = {
      {129, 252}, {130, 233}, {131, 226}, {132, 228}, {133, 224}, {134, 229}, {135, 231},
      {136, 234}, {137, 235}, {138, 232}, {139, 239}, {140, 238}, {141, 236}, {145, 230},
      {147, 244}, {148, 246}, {149, 242}, {150, 251}, {151, 249}, {152, 255}, {160, 225},
      {161, 237}, {162, 243}, {163, 250}, {248, 46}};
  for (const auto& p : pairs) t[p[0]] = p[1];
  return t;
}

constexpr std::array<unsigned char, 256> kOemTo1252 = MakeOemTable();

// Folding table: the result of FoldText for each byte.
std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) {
    unsigned char c = static_cast<unsigned char>(i);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c > 127) {
      if (unsigned char base = BaseLetterOf(c)) c = base;
    }
    t[i] = c;
  }
  return t;
}

}  // namespace

unsigned char BaseLetterOf(unsigned char c) {
  for (const AccentGroup& group : kAccentGroups) {
    for (int i = 1; i < group.count; ++i) {
      if (group.letters[i] == c) return group.letters[0];
    }
  }
  return 0;
}

void ConvertOemText(char* buffer, int length) {
  for (int i = 0; i < length; ++i) {
    buffer[i] = static_cast<char>(kOemTo1252[static_cast<unsigned char>(buffer[i])]);
  }
}

bool ConvertToOemText(char* buffer, int length) {
  static const std::array<int, 256> reverse = [] {
    std::array<int, 256> r{};
    r.fill(-1);
    for (int oem = 128; oem < 256; ++oem) {
      if (kOemTo1252[oem] != oem && kOemTo1252[oem] >= 128) r[kOemTo1252[oem]] = oem;
    }
    return r;
  }();
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(buffer[i]);
    if (c < 128) continue;
    if (reverse[c] < 0) return false;
    buffer[i] = static_cast<char>(reverse[c]);
  }
  return true;
}

void LowerCaseLatin1(char* text) {
  for (; *text; ++text) {
    const auto c = static_cast<unsigned char>(*text);
    if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 221)) *text = static_cast<char>(c + 32);
  }
}

void FoldText(char* buffer, int length) {
  static const std::array<unsigned char, 256> fold = MakeFoldTable();
  for (int i = 0; i < length; ++i) buffer[i] = static_cast<char>(fold[static_cast<unsigned char>(buffer[i])]);
}

std::string FoldedLower(std::string_view text) {
  std::string folded(text);
  LowerCaseLatin1(folded.data());
  folded.resize(std::strlen(folded.c_str()));
  FoldText(folded.data(), static_cast<int>(folded.size()));
  return folded;
}

}  // namespace wl
