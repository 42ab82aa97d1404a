/*
 * Makes printed puzzles, playable VixoMots items and quiz questions out of a player's word list. A
 * describer supplies what the dictionary knows of a word, and the player's own clue takes
 * precedence over the definition. Each maker goes through the list once, puts a word either among
 * its results or among the refusals with a reason, and fails when nothing usable remains. The quiz
 * needs a second pass, because the wrong answers come from the other words that were accepted.
 */
#include "print/listpuzzles.h"

#include <algorithm>
#include <memory>
#include <set>

#include "dict/definitions.h"
#include "dict/random.h"
#include "dict/numberedsets_layout.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "print/gamesheets.h"
#include "search/anagram.h"
#include "search/wordfilter.h"

namespace wl {
namespace {

// A word of the list that can be asked: its text and what is known of it.
struct Askable {
  // Points into the caller's list, which has to outlive the Askable.
  const ListWord* word;
  std::string text;  // Windows-1252
  std::string clue;  // Windows-1252
  unsigned categories;
};

constexpr const char* kNotTypable = "impossible à écrire avec les lettres du jeu";

// Why word cannot be asked, or an empty string with askable filled.
std::string Refusal(const ListWord& word, const ListWordDescriber& describe, Askable& askable) {
  const std::string text = Utf8ToCp1252(word.word);
  if (Cp1252ToUtf8(text) != word.word) return kNotTypable;
  const ListWordFacts facts = describe(word.word);
  const std::string hint = ListWordHint(word, facts);
  if (hint.empty()) return "ni indice ni définition";
  // A clue of the player's gets a word past the hint test, but without a category no wrong answers
  // could be matched to it.
  if (!facts.found || facts.categories == 0) return "absent du dictionnaire";
  askable = {&word, text, hint, facts.categories};
  return "";
}

// The words of askables other than asked that share a category with it.
std::vector<std::string> OptionsFor(const Askable& asked, const std::vector<Askable>& askables) {
  std::vector<std::string> options;
  for (const Askable& other : askables) {
    // Categories are bits, so one in common is enough. The word itself is recognised by its
    // address: asked must be a reference into askables, not a copy.
    if ((other.categories & asked.categories) != 0 && &other != &asked) options.push_back(other.text);
  }
  return options;
}

// A number from 0 to count - 1. count must not be 0, as it is the divisor.
size_t Draw(RandomGenerator& random, size_t count) { return static_cast<size_t>(random.Next()) % count; }

}  // namespace

ListWordDescriber DictionaryDescriber(AnagramIndex& anagrams, DefinitionStore& definitions) {
  // std::function has to be copyable, so the reader is held by a shared pointer and copies of the
  // describer use the same one. The index and the store are captured by reference.
  auto reader = std::make_shared<WordFactsReader>(definitions);
  return [&anagrams, &definitions, reader](const std::string& word) {
    ListWordFacts facts;
    std::string typed = TypedForm(Utf8ToCp1252(word)), numot;
    LowerCaseLatin1(typed.data());
    // Anything but 0 means that no entry was obtained: the facts go back with found false, no hint
    // and no category.
    if (anagrams.FindWordNumot(typed, numot) != 0) return facts;
    facts.found = true;
    facts.categories = reader->Facts(numot).categories;
    // A line that writes the word (its forms, an example) would give it away.
    const std::string folded = FoldedLower(typed);
    for (const DefinitionParagraph& p : definitions.Paragraphs(numot)) {
      if (p.colour == DefinitionColour::Black && FoldedLower(p.text).find(folded) == std::string::npos) {
        facts.hint = p.text;
        break;
      }
    }
    return facts;
  };
}

std::string ListWordHint(const ListWord& word, const ListWordFacts& facts) {
  return word.clue.empty() ? facts.hint : Utf8ToCp1252(word.clue);
}

namespace {

// The words of list with their hints, in list order; refused gets the others
// with their reason. onTiles: the words must also fit VixoMots' tiles.
void ListVixoMotsItems(const std::vector<ListWord>& list, const ListWordDescriber& describe, bool onTiles,
                       std::vector<VixoMotsItem>& items, std::vector<RefusedWord>& refused) {
  items.clear();
  refused.clear();
  for (const ListWord& word : list) {
    const std::string text = Utf8ToCp1252(word.word);
    std::string reason;
    if (Cp1252ToUtf8(text) != word.word) reason = kNotTypable;
    else if (text.size() > size_t(kSetTextLength)) reason = "trop long (39 caractères au plus)";
    else if (onTiles) reason = VixoMotsItemRefusal(text);
    const std::string hint = reason.empty() ? ListWordHint(word, describe(word.word)) : "";
    if (reason.empty() && hint.empty()) reason = "ni indice ni définition";
    if (reason.empty()) items.push_back({text, hint});
    else refused.push_back({word, reason});
  }
}

}  // namespace

Status MakeVixoMotsFromList(const std::vector<ListWord>& list, const std::string& name,
                            const ListWordDescriber& describe, std::vector<TextPuzzle>& puzzles,
                            std::vector<RefusedWord>& refused) {
  std::vector<VixoMotsItem> items;
  ListVixoMotsItems(list, describe, false, items, refused);
  puzzles.clear();
  // Words over 39 characters have already been refused, so ListWordPuzzle cuts nothing here.
  for (const VixoMotsItem& item : items) puzzles.push_back(ListWordPuzzle(item.word, item.hint));
  if (puzzles.empty()) return Status::Error("Aucun mot de la liste « " + name + " » n'a d'indice ni de définition.");
  return Status::Ok();
}

Status MakeVixoMotsItemsFromList(const std::vector<ListWord>& list, const std::string& name,
                                 const ListWordDescriber& describe, std::vector<VixoMotsItem>& items,
                                 std::vector<RefusedWord>& refused) {
  ListVixoMotsItems(list, describe, true, items, refused);
  if (items.empty()) return Status::Error("Aucun mot de la liste « " + name + " » ne peut être joué.");
  return Status::Ok();
}

Status MakeQuizFromList(const std::vector<ListWord>& list, const std::string& name, const ListWordDescriber& describe,
                        std::uint32_t seed, ListQuiz& out) {
  out = {};
  std::vector<Askable> askables;
  std::vector<RefusedWord> refused;
  std::set<std::string> seen;  // the words met, folded
  for (const ListWord& word : list) {
    Askable askable{};
    // Each word is recorded before it is judged, so the repeat of a refused word is reported as a
    // repeat and not with the first one's reason.
    const bool repeated = !seen.insert(FoldedLower(Utf8ToCp1252(word.word))).second;
    const std::string reason = repeated ? "déjà dans la liste" : Refusal(word, describe, askable);
    if (!reason.empty()) refused.push_back({word, reason});
    else askables.push_back(askable);
  }
  // The questions share one generator, so the draws depend on the order of the list: a word added
  // early changes the answers of the questions after it.
  RandomGenerator random(seed);
  for (const Askable& asked : askables) {
    std::vector<std::string> options = OptionsFor(asked, askables);
    // A word refused here stays in askables and can still be a wrong answer for others. With a
    // noun A, a word B that is noun and verb, and a verb C, A has only B as an option while B has
    // both A and C.
    if (options.size() < 2) {
      refused.push_back({*asked.word, "moins de deux autres mots de la même catégorie dans la liste"});
      continue;
    }
    ListQuizQuestion question;
    question.clue = asked.clue;
    question.right = static_cast<int>(Draw(random, 3)) + 1;
    size_t next = 0;
    for (size_t slot = 0; slot < 3; ++slot) {
      if (int(slot) + 1 == question.right) {
        question.answers[slot] = asked.text;
        continue;
      }
      // Picks among the options not yet used and swaps the choice to the front, so an answer
      // cannot come twice. With 5 options the first pick is from 0 to 4, the second from 1 to 4.
      // At least 2 options mean that the count drawn from is never 0.
      const size_t pick = Draw(random, options.size() - next) + next;
      std::swap(options[next], options[pick]);
      question.answers[slot] = options[next++];
    }
    out.questions.push_back(std::move(question));
  }
  // The refusals come from two passes, the second adding its own at the end; sorting by line
  // brings back the list's order.
  std::stable_sort(refused.begin(), refused.end(),
                   [](const RefusedWord& a, const RefusedWord& b) { return a.word.line < b.word.line; });
  out.refused = std::move(refused);
  if (out.questions.empty()) {
    std::string reason = out.refused.empty() ? "" : " (« " + out.refused.front().word.word + " » : " + out.refused.front().reason + ")";
    return Status::Error("Aucun mot de la liste « " + name + " » ne fait une question" + reason + ".");
  }
  return Status::Ok();
}

// right counts from 1 and must not exceed the number of answers: 2 prints answers[1] with "2. "
// before it, the number it has among the choices.
TextPuzzle ListQuizPuzzle(const ListQuizQuestion& question) {
  TextPuzzle puzzle;
  puzzle.textLines.push_back(question.clue);
  for (size_t i = 0; i < question.answers.size(); ++i) {
    puzzle.textLines.push_back("    " + std::to_string(i + 1) + ". " + question.answers[i]);
  }
  puzzle.solution.push_back(std::to_string(question.right) + ". " + question.answers[size_t(question.right - 1)]);
  return puzzle;
}

}  // namespace wl
