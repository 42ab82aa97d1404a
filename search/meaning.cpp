/*
 * Files phrases in the meaning index and answers searches from it. MeaningKeys turns a synonym or
 * translation into fixed-length keys, and MeaningIndex::Ties reads back the entries filed under a
 * phrase, so both must fold text through MeaningPhrase or nothing would match. SearchByMeaning
 * gathers ties for each clue, adds weaker ones found through the clue's English, and scores every
 * entry tied directly; SearchEnglish scores the ties of one phrase. Both end in Ranked, which
 * sorts and drops repeated lemmas.
 */
#include "search/meaning.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/textnorm.h"
#include "search/captions.h"
#include "search/rhymesearch.h"

namespace wl {
namespace {

// The key is the kind in byte 0, the phrase in bytes 1 to 30, the rank in byte 31 and the Numot
// from byte 32 to 36. With the rank before the Numot, the keys of one phrase sort closest first.
constexpr int kPhraseAt = 1, kRankAt = 1 + kMeaningPhraseLength, kNumotAt = kRankAt + 1;
// A rank is one byte: 127 is the highest that still fits after kWordOfPhraseRank is added, 127 +
// 128 = 255.
constexpr int kMaxRank = 127;
// Added to the rank of a tie found through the English of a clue rather than
// the clue itself: it comes after every direct tie.
constexpr int kIndirectRank = 2 * kWordOfPhraseRank;

// The caller must make sure that folded fits the 30 bytes of its field, as nothing is checked
// here. A shorter phrase is followed by zeros, which later keeps "cheval" from matching a longer
// phrase that begins with it.
MeaningKey KeyOf(char kind, std::string_view folded, int rank, std::string_view numot) {
  MeaningKey key{};
  key[0] = static_cast<unsigned char>(kind);
  std::memcpy(key.data() + kPhraseAt, folded.data(), folded.size());
  key[kRankAt] = static_cast<unsigned char>(rank);
  std::memcpy(key.data() + kNumotAt, numot.data(), std::min<size_t>(numot.size(), kDefinitionKeyLength));
  return key;
}

std::vector<std::string> Words(std::string_view phrase) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < phrase.size()) {
    const size_t end = std::min(phrase.find(' ', at), phrase.size());
    if (end > at) words.emplace_back(phrase.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The words of a lemma and a length or pattern that it must fit.
bool FitsRequest(const MeaningRequest& request, const std::string& lemma) {
  // A byte is one character in Windows-1252, so étalon has length 6.
  if (request.length > 0 && lemma.size() != size_t(request.length)) return false;
  return request.pattern.empty() || FitsPattern(FoldedLower(request.pattern), FoldedLower(lemma));
}

// The first failure of the files read, or ok.
Status FirstFailure(MeaningSources& sources) {
  if (!sources.anagrams.Failure().ok()) return sources.anagrams.Failure();
  return sources.meanings.Failure();
}

// A word found and how it ranks.
struct Candidate {
  WordMeaning meaning;
  int clues;     // how many clues tie it (more first)
  int rankSum;   // the sum of their closeness (smaller first): 2 x rank, plus 1 when the clue does not list it back
  std::string sortKey;
};

// Candidates sorted and each lemma kept once, at its best place.
std::vector<WordMeaning> Ranked(std::vector<Candidate> candidates) {
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.clues != b.clues) return a.clues > b.clues;
    if (a.rankSum != b.rankSum) return a.rankSum < b.rankSum;
    return a.sortKey < b.sortKey;
  });
  std::vector<WordMeaning> words;
  std::set<std::string> seen;
  for (Candidate& c : candidates) {
    // The list is already sorted, so the first time a lemma is met is its best place; later
    // homographs with the same lemma are dropped.
    if (seen.insert(c.meaning.word).second) words.push_back(std::move(c.meaning));
  }
  return words;
}

// What the entries of a clue list themselves: the synonyms of their senses
// (folded) and their English translations.
struct ClueEntries {
  std::set<std::string> listed;
  // Kept as written, since Ties folds the phrase it is given; listed is folded here because it is
  // compared directly.
  std::vector<std::string> english;
};

// Adds to what is already there: a clue with several meanings calls this once for each, and their
// lists are pooled.
void ReadClueEntry(DefinitionStore& definitions, std::string_view numot, ClueEntries& into) {
  static constexpr std::string_view kSynonyms = "Synonymes : ", kEnglish = "Anglais : ";
  for (const DefinitionParagraph& paragraph : definitions.Paragraphs(numot)) {
    const std::string_view text = paragraph.text;
    if (text.substr(0, kSynonyms.size()) == kSynonyms) {
      for (const std::string& phrase : ParagraphPhrases(text)) into.listed.insert(MeaningPhrase(kSynonymTie, phrase));
    } else if (text.substr(0, kEnglish.size()) == kEnglish) {
      for (std::string& phrase : ParagraphPhrases(text)) into.english.push_back(std::move(phrase));
    }
  }
}

}  // namespace

std::string MeaningPhrase(char kind, std::string_view phrase) {
  const std::string folded = FoldedLower(phrase);
  std::string out;
  for (char c : folded) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  // Done after trimming, so "  To  Eat " becomes "to eat" and then "eat", while the single word
  // "to" has no blank after it and stays.
  if (kind == kEnglishTie && out.rfind("to ", 0) == 0) out.erase(0, 3);
  return out;
}

// "small horse" at rank 1 gives three keys: the whole phrase at 1, then small and horse at 129
// each. Thus any whole phrase, at 127 or less, comes before any single word taken from a longer
// one.
std::vector<MeaningKey> MeaningKeys(char kind, std::string_view phrase, int rank, std::string_view numot) {
  std::vector<MeaningKey> keys;
  const std::string folded = MeaningPhrase(kind, phrase);
  rank = std::min(rank, kMaxRank);
  if (folded.empty()) return keys;
  if (folded.size() <= size_t(kMeaningPhraseLength)) keys.push_back(KeyOf(kind, folded, rank, numot));
  const std::vector<std::string> words = Words(folded);
  // A single word is already filed as the whole phrase; filing it again would add a weaker copy of
  // the same tie.
  if (words.size() < 2) return keys;
  std::set<std::string> filed;
  for (const std::string& word : words) {
    // A word repeated in the phrase is filed once, and one too long for the field is left out.
    if (word.size() <= size_t(kMeaningPhraseLength) && filed.insert(word).second) {
      keys.push_back(KeyOf(kind, word, rank + kWordOfPhraseRank, numot));
    }
  }
  return keys;
}

std::vector<std::string> ParagraphPhrases(std::string_view text) {
  std::vector<std::string> phrases;
  // Without a label the whole text is split. Only the first " : " counts, so a later one stays in
  // its phrase.
  const size_t label = text.find(" : ");
  if (label != std::string_view::npos) text.remove_prefix(label + 3);
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find(',', at), text.size());
    std::string_view phrase = text.substr(at, end - at);
    while (!phrase.empty() && phrase.front() == ' ') phrase.remove_prefix(1);
    while (!phrase.empty() && phrase.back() == ' ') phrase.remove_suffix(1);
    if (!phrase.empty()) phrases.emplace_back(phrase);
    at = end + 1;
  }
  return phrases;
}

Status MeaningIndex::Open(DataFolder& folder) {
  // Opening again first gives up the handle held before, which would otherwise be overwritten.
  Close();
  std::string path;
  if (Status built = folder.MakePath(path, "DEF\\DEF_SENS.IND"); !built.ok()) return Status::Error(built.message(), 1);
  if (Idx().IdxOpenIndex(path.c_str(), &index_, kMeaningKeyLength, 0) == 1) {
    open_ = true;
    return Status::Ok();
  }
  return Status::Error(std::string("Recherche par le sens impossible : ") + Idx().IdxLastError() +
                           " (relancez wordlark-setup pour refaire le dossier installé).",
                       1);
}

void MeaningIndex::Close() {
  if (!open_ || !Idx().bound()) return;
  open_ = false;
  Idx().IdxCloseIndex(&index_);
}

// A closed index, an empty phrase or one longer than its field gives no ties and no failure,
// without touching the file.
std::vector<MeaningTie> MeaningIndex::Ties(char kind, std::string_view phrase) {
  std::vector<MeaningTie> ties;
  failure_ = Status::Ok();
  const std::string folded = MeaningPhrase(kind, phrase);
  if (!open_ || folded.empty() || folded.size() > size_t(kMeaningPhraseLength)) return ties;
  const MeaningKey wanted = KeyOf(kind, folded, 0, "");
  IdxKeyEntry buffer{};
  // Rank and Numot stay zero in the buffer, so the seek asks for the lowest key of this phrase,
  // where its closest ties begin.
  std::memcpy(buffer.bytes + kIdxKeyOffset, wanted.data(), kRankAt);
  int result = Idx().IdxSeekKey(&index_, &buffer);
  // The comparison covers kind and whole phrase field, zeros included, and stops before the rank,
  // so the walk ends at the first key of another phrase.
  while (result == 1 && std::memcmp(buffer.bytes + kIdxKeyOffset, wanted.data(), kRankAt) == 0) {
    const unsigned char* key = buffer.bytes + kIdxKeyOffset;
    ties.push_back({std::string(reinterpret_cast<const char*>(key + kNumotAt), kDefinitionKeyLength), key[kRankAt]});
    result = Idx().IdxNextKey(&index_, &buffer);
  }
  // A result of 1 means that the walk stopped at another phrase, and -2 also counts as a normal
  // end; anything else is kept as the failure.
  if (result != 1 && result != -2) failure_ = Status::Error(Idx().IdxLastError());
  return ties;
}

std::vector<WordMeaning> SearchByMeaning(MeaningSources& sources, const MeaningRequest& request, Status& failure) {
  WordFactsReader facts(sources.definitions);
  std::map<std::string, std::vector<int>> closest;  // Numot -> each clue's closest rank, -1 if none
  std::map<std::string, std::vector<int>> indirect;  // the same through the English of the clues
  std::set<std::string> ofClues;                     // the entries of the clues themselves
  const size_t clueCount = request.clues.size();
  std::vector<ClueEntries> clueEntries(clueCount);
  auto tie = [&](std::map<std::string, std::vector<int>>& into, size_t clue, const std::vector<MeaningTie>& ties) {
    for (const MeaningTie& t : ties) {
      // A new entry starts with -1 for each clue, so a clue without a tie stays distinct from one
      // tied at rank 0. Several lookups for one clue keep the smallest rank.
      std::vector<int>& ranks = into.try_emplace(t.numot, clueCount, -1).first->second;
      if (ranks[clue] < 0 || t.rank < ranks[clue]) ranks[clue] = t.rank;
    }
  };
  for (size_t i = 0; i < clueCount; ++i) {
    const std::string& clue = request.clues[i];
    // A set, so that a clue which is its own lemma is looked up once: chevaux gives chevaux and
    // cheval, cheval only itself.
    std::set<std::string> phrases = {MeaningPhrase(kSynonymTie, clue)};
    for (const WordMeaning& m : sources.anagrams.WordMeanings(clue)) {
      ofClues.insert(m.numot);
      const std::string& lemma = facts.Facts(m.numot).lemma;
      if (!lemma.empty()) phrases.insert(MeaningPhrase(kSynonymTie, lemma));
      ReadClueEntry(sources.definitions, m.numot, clueEntries[i]);
    }
    for (const std::string& phrase : phrases) tie(closest, i, sources.meanings.Ties(kSynonymTie, phrase));
    tie(closest, i, sources.meanings.Ties(kEnglishTie, clue));
    for (const std::string& english : clueEntries[i].english) {
      tie(indirect, i, sources.meanings.Ties(kEnglishTie, english));
    }
  }
  // The clues as one phrase: an entry that lists it whole ties each of them.
  if (clueCount > 1) {
    std::string joined;
    for (const std::string& clue : request.clues) joined += (joined.empty() ? "" : " ") + clue;
    for (char kind : {kSynonymTie, kEnglishTie}) {
      // The same ties are credited to each clue, so an entry listing the joined phrase counts as
      // tied to all of them.
      for (size_t i = 0; i < clueCount; ++i) tie(closest, i, sources.meanings.Ties(kind, joined));
    }
  }
  std::vector<Candidate> candidates;
  // Only entries with a direct tie are visited; one reached solely through the English of the
  // clues is not given.
  for (const auto& [numot, ranks] : closest) {
    if (ofClues.count(numot)) continue;
    const WordFacts& f = facts.Facts(numot);
    if (f.lemma.empty() || !FitsRequest(request, f.lemma) || !facts.Accepts(request.filter, f.lemma, numot)) continue;
    Candidate c{{f.lemma, numot}, 0, 0, CaptionSortKey(f.lemma)};
    const std::string folded = MeaningPhrase(kSynonymTie, f.lemma);
    const auto through = indirect.find(numot);
    for (size_t i = 0; i < clueCount; ++i) {
      int rank = ranks[i];
      // Used only where the clue has no direct tie. Direct ranks end at 255 and these start at
      // 256.
      if (rank < 0 && through != indirect.end() && through->second[i] >= 0) rank = through->second[i] + kIndirectRank;
      if (rank < 0) continue;
      ++c.clues;
      // Doubling leaves room for the 1, which so decides only between equal ranks. A direct tie
      // costs at most 2 x 255 + 1 = 511 and an indirect one at least 512.
      c.rankSum += 2 * rank + (clueEntries[i].listed.count(folded) ? 0 : 1);
    }
    candidates.push_back(std::move(c));
  }
  failure = FirstFailure(sources);
  return Ranked(std::move(candidates));
}

std::vector<WordMeaning> SearchEnglish(MeaningSources& sources, std::string_view english, const WordFilter& filter,
                                       Status& failure) {
  WordFactsReader facts(sources.definitions);
  std::vector<Candidate> candidates;
  for (const MeaningTie& t : sources.meanings.Ties(kEnglishTie, english)) {
    const WordFacts& f = facts.Facts(t.numot);
    if (f.lemma.empty() || !facts.Accepts(filter, f.lemma, t.numot)) continue;
    // One clue for all makes the rank decide, then the caption order. The rank needs no doubling,
    // as nothing is added to it.
    candidates.push_back({{f.lemma, t.numot}, 1, t.rank, CaptionSortKey(f.lemma)});
  }
  failure = FirstFailure(sources);
  return Ranked(std::move(candidates));
}

}  // namespace wl
