/*
 * Runs one game as three pieces of state: the letters, the accepted words and the joker flag.
 * NewDraw and StartOn replace all three together, so nothing carries over between games.
 * ProposeWord runs its checks in a fixed order and stores a word only after the last one passes,
 * so a refusal leaves the game unchanged.
 */
#include "ruvizoru/ruvizoru_game.h"

#include <algorithm>
#include <utility>

#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {

RuviZoruGame::RuviZoruGame(AnagramIndex& dictionary, RandomGenerator& random)
    : dictionary_(dictionary), random_(random) {}

std::string RuviZoruGame::NewDraw() {
  drawn_ = DrawLetters(random_);
  given_.clear();
  solutionsShown_ = false;
  return drawn_;
}

Status RuviZoruGame::StartOn(std::string_view letters) {
  const bool tenCapitals = letters.size() == size_t(kDrawnLetterCount) &&
                           std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!tenCapitals) return Status::Error("Tirage invalide : il faut dix lettres de A à Z.");
  drawn_ = letters;
  given_.clear();
  solutionsShown_ = false;
  return Status::Ok();
}

ProposalResult RuviZoruGame::ProposeWord(std::string_view text) {
  // Tested before the length, so even a two-letter text gets kGameClosed once the joker is played.
  if (solutionsShown_ || given_.size() >= size_t(kMaxGivenWords)) return kGameClosed;
  const std::string typed = TypedForm(text);  // œ, æ, ’ and blanks read as the dictionary spells them
  text = typed;
  if (text.size() < kMinWordLength) return kTooShort;
  const std::string f = FoldedLower(text);
  for (const GivenWord& given : given_) {
    if (EqualsNoCase1252(FoldedLower(given.word), f)) return kAlreadyGiven;
  }
  // Each drawn letter serves once: ELANMAISON has two A's, so a third finds both marked and k runs
  // to the end. With no letters drawn, k equals letters at once.
  bool used[kDrawnLetterCount] = {};
  const int letters = static_cast<int>(drawn_.size());
  for (char c : f) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    int k = 0;
    while (k < letters && (used[k] || drawn_[size_t(k)] != upper)) ++k;
    if (k == letters) return kWrongLetters;
    used[k] = true;
  }
  std::string numot;
  if (dictionary_.FindWordNumot(typed, numot) != 0) return kNotAWord;  // the form typed wins over its unaccented equivalents
  given_.push_back(GivenWord{std::string(text), std::move(numot)});
  return kAccepted;
}

std::string RuviZoruGame::GivenWordNumot(int index) const {
  if (index < 0 || index >= static_cast<int>(given_.size())) return {};
  // With four words, index 0 reads slot 3 and index 3 reads slot 0.
  return given_[given_.size() - 1 - size_t(index)].numot;
}

void RuviZoruGame::SearchWordsFromDraw(int length, const WordSink& sink) {
  dictionary_.SearchWordsFromLetters(drawn_, length, sink);
}

std::int32_t RuviZoruGame::Points(int length) {
  static constexpr std::int32_t points[] = {1, 4, 8, 16, 32, 48, 72, 96};
  // Length 3 reads points[0] and length 10 points[7], the last entry.
  return length >= kMinWordLength && length <= kDrawnLetterCount ? points[length - kMinWordLength] : 0;
}

void RuviZoruGame::TEST_SetGivenCount(int count) { given_.resize(size_t(std::clamp(count, 0, kMaxGivenWords))); }

}  // namespace wl
