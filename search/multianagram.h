// Anagrams in several words: the ways to split a set of letters into two or
// three dictionary words. Text is Windows-1252.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/anagram.h"

namespace wl {

// One way to split the letters: its words in caption order, each with the
// first Numot the index gives it.
struct WordCombination {
  std::vector<WordMeaning> words;
};

struct MultiWordRequest {
  std::string letters;     // a-z (case and accents folded by the caller), at most 26
  int words = 2;           // 2 or 3
  int minLength = 1;       // the shortest word of a combination
  size_t limit = 10000;    // the most combinations listed
};

struct MultiWordResult {
  std::vector<WordCombination> combinations;  // each once, in caption order of their words
  bool limitReached = false;                  // more combinations than the limit exist
};

// Every multiset of request.words dictionary words (accept, when given,
// choosing which words may take part) whose letters, folded, are exactly
// the request's letters, each word at least minLength long. A word written
// alike under several Numots takes part once. Combinations are ordered by
// their first word, then their second, then their third (caption order);
// past the limit the search stops and says so, listing limit combinations.
MultiWordResult SearchMultiWordAnagrams(AnagramIndex& index, const MultiWordRequest& request,
                                        const std::function<bool(const WordMeaning&)>& accept = {});

}  // namespace wl
