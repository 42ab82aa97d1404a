/*
 * Splits a set of letters into two or three dictionary words. SearchMultiWordAnagrams reduces the
 * letters to a count per letter, asks the index for words of each possible length and gathers
 * those with equal counts into one Group. Combiner then chooses one or two groups, subtracts their
 * counts and looks the remainder up as the last group, which spares a loop over the last word. The
 * groups must be complete before Combiner is built, since it keeps references to them and, while
 * it runs, pointers to their words.
 */
#include "search/multianagram.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "dict/textnorm.h"
#include "search/captions.h"

namespace wl {
namespace {

using Counts = std::array<std::uint8_t, 26>;

// Characters other than a to z are skipped, so a word must be folded first or its capitals and
// accented letters would not count.
Counts CountsOf(std::string_view folded) {
  Counts counts{};
  for (char c : folded) {
    if (c >= 'a' && c <= 'z') ++counts[size_t(c - 'a')];
  }
  return counts;
}

bool Within(const Counts& part, const Counts& whole) {
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] > whole[i]) return false;
  }
  return true;
}

// Call only when Within(part, whole) holds: the counts are unsigned, so 1 minus 2 would wrap to
// 255.
Counts Minus(const Counts& whole, const Counts& part) {
  Counts rest{};
  for (size_t i = 0; i < whole.size(); ++i) rest[i] = static_cast<std::uint8_t>(whole[i] - part[i]);
  return rest;
}

// The letters present in counts, a bit each: a set that holds a letter
// absent from another cannot fit in it, which one test of bits tells.
std::uint32_t MaskOf(const Counts& counts) {
  std::uint32_t mask = 0;
  for (size_t i = 0; i < counts.size(); ++i) mask |= counts[i] ? 1u << i : 0;
  return mask;
}

// The words of one set of letter counts, each written once.
struct Group {
  Counts counts;
  int length;
  std::vector<WordMeaning> words;
  // Reads counts, so it must stay declared after it: members are initialised in the order of their
  // declaration.
  std::uint32_t mask = MaskOf(counts);
};

// Walks the combinations: groups chosen in increasing order, and within
// one group words in increasing order, so that each multiset comes once.
class Combiner {
 public:
  Combiner(const std::vector<Group>& groups, const MultiWordRequest& request, MultiWordResult& result)
      : groups_(groups), request_(request), result_(result) {
    for (size_t g = 0; g < groups_.size(); ++g) byCounts_[groups_[g].counts] = g;
  }

  void Run(const Counts& total, int letterCount) {
    for (size_t g = 0; g < groups_.size() && !result_.limitReached; ++g) {
      const Group& first = groups_[g];
      if (!Within(first.counts, total)) continue;
      const Counts rest = Minus(total, first.counts);
      const std::uint32_t restMask = MaskOf(rest);
      const int restLength = letterCount - first.length;
      if (request_.words == 2) {
        Close(g, rest, {g});
      } else {
        // h starts at g itself, so that two words of the same letters, or one word twice, can
        // stand together.
        for (size_t h = g; h < groups_.size() && !result_.limitReached; ++h) {
          const Group& second = groups_[h];
          // The length test keeps minLength letters for the third word: with 9 letters, minLength
          // 3 and a first word of 3, restLength is 6 and a second word longer than 3 is passed
          // over.
          if ((second.mask & ~restMask) != 0 || second.length > restLength - request_.minLength ||
              !Within(second.counts, rest)) {
            continue;
          }
          Close(h, Minus(rest, groups_[h].counts), {g, h});
        }
      }
    }
  }

 private:
  // Ends a choice of groups with the group of rest, when there is one not
  // before the last group chosen.
  void Close(size_t last, const Counts& rest, std::vector<size_t> chosen) {
    auto it = byCounts_.find(rest);
    // When groups 0 and 1 complete each other, {0, 1} is emitted from g = 0 and {1, 0} is dropped
    // here from g = 1.
    if (it == byCounts_.end() || it->second < last) return;
    chosen.push_back(it->second);
    std::vector<const WordMeaning*> words;
    Emit(chosen, 0, 0, words);
  }

  void Emit(const std::vector<size_t>& chosen, size_t at, size_t from, std::vector<const WordMeaning*>& words) {
    if (result_.limitReached) return;
    if (at == chosen.size()) {
      // The flag is raised only when one more combination turns up, so a search that gives exactly
      // limit of them leaves it false.
      if (result_.combinations.size() == request_.limit) {
        result_.limitReached = true;
        return;
      }
      WordCombination c;
      for (const WordMeaning* w : words) c.words.push_back(*w);
      result_.combinations.push_back(std::move(c));
      return;
    }
    const Group& group = groups_[chosen[at]];
    // A group chosen again goes on from the word just picked: words a and b of a group taken twice
    // give a a, a b and b b, but not b a.
    const size_t start = at > 0 && chosen[at] == chosen[at - 1] ? from : 0;
    for (size_t i = start; i < group.words.size(); ++i) {
      words.push_back(&group.words[i]);
      Emit(chosen, at + 1, i, words);
      words.pop_back();
    }
  }

  const std::vector<Group>& groups_;
  const MultiWordRequest& request_;
  MultiWordResult& result_;
  std::map<Counts, size_t> byCounts_;
};

}  // namespace

MultiWordResult SearchMultiWordAnagrams(AnagramIndex& index, const MultiWordRequest& request,
                                        const std::function<bool(const WordMeaning&)>& accept) {
  MultiWordResult result;
  const Counts total = CountsOf(request.letters);
  int letterCount = 0;
  for (std::uint8_t n : total) letterCount += n;
  if ((request.words != 2 && request.words != 3) || letterCount > 26 || request.minLength < 1) return result;
  // What one word may take when the others have minLength each: 10 letters in 2 words of at least
  // 4 leave 6. If this falls below minLength, the loop makes no turn and the result stays empty.
  const int longest = letterCount - (request.words - 1) * request.minLength;
  std::vector<Group> groups;
  std::map<Counts, size_t> byCounts;
  std::string letters;
  for (size_t i = 0; i < total.size(); ++i) letters.append(total[i], char('a' + i));
  for (int length = request.minLength; length <= std::min(longest, kWordFieldLength); ++length) {
    index.SearchWordsFromLetters(letters, length, [&](std::string_view word, std::string_view numot) {
      WordMeaning meaning{std::string(word), std::string(numot)};
      if (accept && !accept(meaning)) return SearchAnswer::Continue;
      const Counts counts = CountsOf(FoldedLower(word));
      // For new counts the map stores groups.size(), the index that the push_back below then
      // fills.
      auto [it, added] = byCounts.try_emplace(counts, groups.size());
      if (added) groups.push_back({counts, length, {}, MaskOf(counts)});
      std::vector<WordMeaning>& words = groups[it->second].words;
      const bool known = std::any_of(words.begin(), words.end(), [&](const WordMeaning& w) { return w.word == word; });
      if (!known) words.push_back(std::move(meaning));
      return SearchAnswer::Continue;
    });
    if (!index.Failure().ok()) return result;
  }
  for (Group& g : groups) {
    // Sorted before Combiner runs, since the order of the words bears on which combinations are
    // kept when the limit cuts the list.
    std::stable_sort(g.words.begin(), g.words.end(), [](const WordMeaning& a, const WordMeaning& b) {
      return CompareCaptions(a.word, b.word) < 0;
    });
  }
  Combiner(groups, request, result).Run(total, letterCount);
  // Each combination's words, then the combinations, in caption order.
  std::vector<std::pair<std::vector<std::string>, size_t>> keys;
  for (size_t c = 0; c < result.combinations.size(); ++c) {
    auto& words = result.combinations[c].words;
    std::stable_sort(words.begin(), words.end(), [](const WordMeaning& a, const WordMeaning& b) {
      return CompareCaptions(a.word, b.word) < 0;
    });
    std::vector<std::string> key;
    for (const WordMeaning& w : words) key.push_back(CaptionSortKey(w.word));
    // The index travels with its key, to find the combination again after the sort and to settle
    // equal keys.
    keys.emplace_back(std::move(key), c);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<WordCombination> ordered;
  ordered.reserve(keys.size());
  for (const auto& k : keys) ordered.push_back(std::move(result.combinations[k.second]));
  result.combinations = std::move(ordered);
  return result;
}

}  // namespace wl
