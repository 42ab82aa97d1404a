// Plain grid records for the tests of the grid readers (format in
// grid/gridfile.h): the sample record, and one table of records that the
// format refuses, each with the words of the refusal. The game's tests and
// the test that runs every reader of the grid files share them.
#pragma once

#include <string>
#include <vector>

namespace wl::test {

// The 4 x 4 grid of the file format's description: CHAT across the top row,
// COUP down the first column, sharing the top left cell.
constexpr char kSampleGridRecord[] =
    "4,4\r\nCHAT\r\nORNE\r\nURES\r\nPIED\r\nCHAT 0,0 2 00012\r\nCOUP 0,0 4 00013\r\n"
    "2,1,1,1,\r\n1,0,0,0,\r\n1,0,0,0,\r\n1,0,0,0,\r\n";

// text with its first from replaced by to (unchanged when from is absent).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct RefusedGridRecord {
  std::string text;
  const char* message;  // a part of the refusal's message
};

// Every way the tests break a record, one rule each.
inline std::vector<RefusedGridRecord> RefusedGridRecords() {
  const std::string sample = kSampleGridRecord;
  std::string manyWords = "4,4\r\nCHAT\r\nORNE\r\nURES\r\nPIED\r\n";
  for (int i = 0; i < 101; ++i) manyWords += "CHAT 0,0 2 00012\r\n";
  manyWords += "1,1,1,1,\r\n0,0,0,0,\r\n0,0,0,0,\r\n0,0,0,0,\r\n";
  return {
      {"", "en-tête absent"},
      {"\r\n\r\n", "en-tête absent"},
      {"4,4", "en-tête absent"},
      {Replace(sample, "4,4", "0,4"), "dimensions 0 x 4"},
      {Replace(sample, "4,4", "14,4"), "dimensions 14 x 4"},
      {Replace(sample, "4,4", "4,14"), "dimensions 4 x 14"},
      {Replace(sample, "4,4", "4"), "dimensions 4 x 0"},
      {Replace(sample, "4,4", "-4,4"), "dimensions -4 x 4"},
      {Replace(sample, "4,4", "99999999999999999999,4"), "dimensions"},
      {Replace(sample, "4,4", "99999999999,4"), "dimensions 100000 x 4"},
      {"4,4\r\nCHAT\r\nORNE\r\n", "ligne 3 de la grille absente"},
      {sample.substr(0, sample.size() - 2), "comptes de la ligne 4 absents"},  // no final line break
      {Replace(sample, "1,0,0,0,\r\n1,0,0,0,\r\n1,0,0,0,\r\n", ""), "comptes de la ligne 2 absents"},
      {Replace(sample, "2,1,1,1,", "2,1,256,1,"), "nombre de mots par case"},
      {Replace(sample, "2,1,1,1,", "2,-1,1,1,"), "nombre de mots par case"},
      {Replace(Replace(sample, "CHAT 0,0 2 00012\r\n", ""), "COUP 0,0 4 00013\r\n", ""), "aucun mot"},
      {manyWords, "plus de 100 mots"},
      {Replace(sample, "CHAT 0,0 2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0,0 2"), "plus de 25 lettres"},
      {Replace(sample, "CHAT 0,0 2", "CHAT 0,1 2"), "CHAT hors de la grille"},
      {Replace(sample, "CHAT 0,0 2", "CHAT -1,0 4"), "CHAT hors de la grille"},
      {Replace(sample, "COUP 0,0 4", "COUP 1,0 4"), "COUP hors de la grille"},
      {Replace(sample, "COUP 0,0 4", "COUP 0,300 4"), "COUP hors de la grille"},
      {Replace(sample, "COUP 0,0 4", "COUP 0,0 1"), "COUP hors de la grille"},
      {Replace(sample, "CHAT 0,0 2 00012", "CHAT 0,0 2 0012"), "numot incorrect pour CHAT"},
      {Replace(sample, "CHAT 0,0 2 00012", "CHAT 0,0 2 000123"), "numot incorrect pour CHAT"},
      {Replace(sample, "CHAT 0,0 2 00012", "CHAT 0,0 2"), "numot incorrect pour CHAT"},
      {Replace(sample, "CHAT 0,0 2 00012", "CHAT"), "numot incorrect pour CHAT"},
      {sample + std::string(2001 - sample.size(), '\n'), "plus de 2000 octets"},
  };
}

}  // namespace wl::test
