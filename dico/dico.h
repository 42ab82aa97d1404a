// What the commands of wordlark-dico share: exit codes, the refusal of a
// request, the dictionary a run opens, and the list of words a search prints
// (with the filters and output form of dico/searches.cpp).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "platform/status.h"
#include "search/anagram.h"
#include "search/meaning.h"
#include "search/wordfilter.h"

namespace wl::dico {

constexpr int kFound = 0, kNotFound = 1, kBadInput = 2, kNoData = 3;

// A line of the error output: the program's name, then text on one line,
// through the printable filter.
void ErrorLine(const std::string& text);
// Says the problem and the usage on standard error; kBadInput.
int Usage(const std::string& problem);
// Prints a failure on standard error; true when status is ok.
bool Reported(const Status& status);
// The letters of a request, folded to a-z; false when one is not a letter.
bool FoldLetters(const std::string& utf8, std::string& letters);
// Whether text is a whole number from low to high, then in out.
bool ParseNumber(const char* text, long low, long high, long& out);
// Why text is not such a number, for option, in the words a person reads.
std::string NumberFault(const std::string& option, const std::string& text, long low, long high);
// Text in a JSON string: quotes, backslashes and control characters escaped.
std::string JsonText(std::string_view utf8);
// A Numot as a number: its digits without the padding.
std::string Trimmed(const std::string& numot);

// What one run of the program reads: the installed folder and what it opens.
struct Dictionary {
  DataFolder folder;
  bool folderGiven = false;  // --folder was on the command line
  AnagramIndex anagrams;
  DefinitionStore definitions;
  bool definitionsOpen = false;
  MeaningIndex meanings;
};

// This program's own INDEX.so, the folder and the anagram index: kFound or
// the exit code of the failure, said on standard error.
int OpenDictionary(Dictionary& d);
// The definitions store, opened once: kFound or kNoData, said.
int OpenDefinitions(Dictionary& d);
// kFound when the lookups so far met no damaged block, else kNoData, said.
int IndexIntact(const Dictionary& d);

// The filters and output form of every search.
struct SearchOptions {
  WordFilter filter;
  bool json = false;
  int words = 0;      // --words: 2 or 3, 0 when not given
  long minLength = 1;  // --min
  bool minGiven = false;
  std::string pattern;  // --pattern (UTF-8)
  bool patternGiven = false;

  // Takes args[i] when it is one of these options (--category, --gender,
  // --lemmas, --words, --min, --pattern), moving i past its value: 1 taken,
  // 0 not one of them, -1 refused with problem filled.
  int Take(const std::vector<std::string>& args, size_t& i, std::string& problem);
  // Whether the words must be read in the definitions (filter or JSON).
  bool NeedsDefinitions() const { return json || !filter.Any(); }
};

// The words of a search, each kept once with the first Numot met, filtered,
// then printed as lines (word<TAB>numot) or as one JSON array.
class Results {
 public:
  enum class Order { kCaptions, kAsFound };
  Results(Dictionary& d, const SearchOptions& options, Order order = Order::kCaptions)
      : dictionary_(d), options_(options), order_(order) {}

  SearchAnswer Add(std::string_view word, std::string_view numot);
  WordSink Sink() {
    return [this](std::string_view word, std::string_view numot) { return Add(word, numot); };
  }
  // A combination of several words: the words joined by one space, their
  // Numots (trimmed) likewise; filters apply to each word.
  void AddCombination(const std::vector<WordMeaning>& words);
  bool empty() const { return lines_.empty(); }
  // kFound once printed; kNotFound with its message; kNoData when the
  // definitions could not be read.
  int Print(const char* nothing);

 private:
  struct Line {
    std::string word, numot, category;
  };
  bool Keeps(std::string_view word, std::string_view numot, std::string& category);
  void Push(std::string word, std::string numot, std::string category);

  Dictionary& dictionary_;
  const SearchOptions& options_;
  Order order_;
  WordFactsReader* facts_ = nullptr;
  std::deque<WordFactsReader> readers_;  // the one reader, made when first needed
  bool failed_ = false;
  std::deque<Line> lines_;  // its lines stay where they are: seen_ views their words
  std::unordered_set<std::string_view> seen_;
};

// The help of the searches by meaning, in English and in several words, and
// of the options of every search.
extern const char kSearchUsage[];

// meaning WORD... [--pattern P] [--length N]
int Meaning(Dictionary& d, const std::vector<std::string>& clues, long length, const SearchOptions& options);
// english WORD
int English(Dictionary& d, const std::vector<std::string>& words, const SearchOptions& options);
// anagram LETTERS --words 2|3 [--min N]
int MultiWordAnagram(Dictionary& d, const std::string& request, const SearchOptions& options);

}  // namespace wl::dico
