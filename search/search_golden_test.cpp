// The word search on the complete dictionary gives exactly the words, and in
// exactly the order, recorded in tests/fulldata/search_results.txt for a table
// of draws. Runs on the installed folder named by WORDLARK_FULL_FOLDER (built
// by tests/fulldata/setup_test.sh) and is skipped without it.
//
// The recorded results depend on the word lists the folder was built from:
// after a change of those lists, rebuild the file with WORDLARK_RECORD=1 from
// a build whose search is known to be right, and review the difference.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dict/datafolder.h"
#include "dict/indexbinding.h"
#include "search/anagram.h"

namespace wl {
namespace {

struct Draw {
  const char* letters;
  int length;  // 0: the longest words, as the search panel and the joker look for them
};

const Draw kDraws[] = {
    {"abcdefghijklmnopqrstuvwxyz", 0}, {"abcdefghijklmnopqrstuvwxyz", 5},
    {"abcdefghijklmnopqrstuvwxyz", 9}, {"voetcubkwmzhqrsygdpf", 0},
    {"zewufmydkqrcoxjlphsg", 0},       {"slykcqoxnjgmarpztvhueifw", 0},
    {"fasjlevguzntcoxwhqkpydmb", 0},   {"jhpribslmungyfdoktxvqc", 0},
    {"qpvheykigsoxbltdumawrcjnf", 0},  {"ESARTINULO", 0},
    {"ESARTINULO", 4},                 {"AEIOURSTLN", 0},
    {"MAISONELAN", 0},                 {"MAISONELAN", 6},
    {"QWERTYUIOP", 0},                 {"BEAUCOUPDE", 0},
    {"CHIENRATOS", 0},                 {"ELEPHANTSA", 3},
    {"anticonstitutionnellement", 0},  {"eeeeeeeeeessssstttrr", 0},
    {"aaaaaaaaaaaaaaaaaabn", 0},       {"zzzzyyyxxw", 0},
    {"eeeeaaaiiiooouuu", 4},           {"tirebouchonnerait", 0},
};

// The search's words, with their Numot, in the order it gives them.
struct Outcome {
  int length = 0;
  std::vector<std::string> lines;
};

Outcome Search(AnagramIndex& dictionary, const Draw& draw) {
  Outcome out;
  auto sink = [&](std::string_view word, std::string_view numot) {
    out.lines.push_back(std::string(word) + "\t" + std::string(numot));
    return SearchAnswer::Continue;
  };
  if (draw.length > 0) {
    out.length = draw.length;
    dictionary.SearchWordsFromLetters(draw.letters, draw.length, sink);
    return out;
  }
  const int letters = static_cast<int>(std::string_view(draw.letters).size());
  for (int n = letters < 25 ? letters : 25; n >= 1 && out.lines.empty(); --n) {
    out.length = n;
    dictionary.SearchWordsFromLetters(draw.letters, n, sink);
  }
  return out;
}

// FNV-1a over the lines, each ended by a line feed.
std::uint64_t Digest(const std::vector<std::string>& lines) {
  std::uint64_t h = 14695981039346656037ull;
  for (const std::string& line : lines) {
    for (unsigned char c : line + "\n") h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

// One line per draw: letters, length asked, length found, count, digest.
std::string Summary(const Draw& draw, const Outcome& out) {
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(out.lines)));
  std::ostringstream line;
  line << draw.letters << ' ' << draw.length << ' ' << out.length << ' ' << out.lines.size() << ' ' << digest;
  return line.str();
}

TEST(SearchOnTheCompleteDictionary, GivesTheRecordedWordsInTheRecordedOrder) {
  const char* folder = std::getenv("WORDLARK_FULL_FOLDER");
  const char* source = std::getenv("WORDLARK_SOURCE");
  if (!folder || !source) GTEST_SKIP() << "WORDLARK_FULL_FOLDER names no complete installed folder";
  DataFolder dataFolder(folder);
  ASSERT_TRUE(BindIndexLibrary(dataFolder).ok());
  AnagramIndex dictionary;
  ASSERT_TRUE(dictionary.Open(dataFolder).ok());
  const std::string recorded = std::string(source) + "/tests/fulldata/search_results.txt";
  std::vector<std::string> summaries;
  for (const Draw& draw : kDraws) summaries.push_back(Summary(draw, Search(dictionary, draw)));
  if (std::getenv("WORDLARK_RECORD")) {
    std::ofstream out(recorded);
    for (const std::string& s : summaries) out << s << '\n';
    GTEST_SKIP() << "recorded in " << recorded;
  }
  std::ifstream in(recorded);
  ASSERT_TRUE(in) << recorded;
  std::string line;
  for (const std::string& s : summaries) {
    ASSERT_TRUE(std::getline(in, line)) << "no recorded line for " << s;
    EXPECT_EQ(s, line);
  }
}

}  // namespace
}  // namespace wl
