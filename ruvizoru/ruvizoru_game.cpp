#include "ruvizoru/ruvizoru_game.h"

#include <cstdio>

#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {

MaxiGameState& MaxiGame() {
  static MaxiGameState game{};
  return game;
}

ProposalResult ProposeWord(AnagramIndex& dictionary, std::string_view text) {
  MaxiGameState& game = MaxiGame();
  if (game.SolutionsShown || game.GivenCount >= kMaxGivenWords) return kGameClosed;
  const std::string typed = TypedForm(text);  // œ, æ, ’ and blanks read as the dictionary spells them
  text = typed;
  if (text.size() < kMinWordLength) return kTooShort;
  const std::string f = FoldedLower(text);
  for (int i = 0; i < game.GivenCount; ++i) {
    if (EqualsNoCase1252(FoldedLower(game.GivenWords[i].word), f)) return kAlreadyGiven;
  }
  bool used[kDrawnLetterCount] = {};
  for (char c : f) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    int k = 0;
    while (k < kDrawnLetterCount && (used[k] || game.DrawnLetters[k] != upper)) ++k;
    if (k == kDrawnLetterCount) return kWrongLetters;
    used[k] = true;
  }
  std::string numot;
  if (dictionary.FindWordNumot(typed, numot) != 0) return kNotAWord;  // the form typed wins over its unaccented equivalents
  GivenWord& slot = game.GivenWords[game.GivenCount++];
  std::snprintf(slot.word, sizeof slot.word, "%.*s", static_cast<int>(text.size()), text.data());
  std::snprintf(slot.numot, sizeof slot.numot, "%s", numot.c_str());
  return kAccepted;
}

std::string GivenWordNumot(int index) {
  const MaxiGameState& game = MaxiGame();
  if (index < 0 || index >= game.GivenCount) return {};
  return game.GivenWords[game.GivenCount - 1 - index].numot;
}

void SearchWordsFromDraw(AnagramIndex& dictionary, int length, const WordSink& sink) {
  dictionary.SearchWordsFromLetters(std::string_view(MaxiGame().DrawnLetters, kDrawnLetterCount), length, sink);
}

std::int32_t MaxiPoints(int length) {
  static constexpr std::int32_t points[] = {1, 4, 8, 16, 32, 48, 72, 96};
  return length >= kMinWordLength && length <= kDrawnLetterCount ? points[length - kMinWordLength] : 0;
}

}  // namespace wl
