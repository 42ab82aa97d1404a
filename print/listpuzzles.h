// The puzzles of the games of text made from a player's word list
// (print/wordlist.h): VixoMots words, each with its clue or, without one, the
// first line of its definition; quiz questions, each word's clue (or
// definition) asked with three answers, the word and two other words of the
// list that share a category with it (noun, verb, adjective, adverb, as the
// definitions say). No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/status.h"
#include "print/listgrids.h"
#include "print/textsheet.h"
#include "print/wordlist.h"
#include "quiz/quiz.h"
#include "vixomots/vixomots.h"

namespace wl {

class AnagramIndex;
class DefinitionStore;

// What the dictionary says of a word of the list.
struct ListWordFacts {
  bool found = false;       // the word has an entry
  std::string hint;         // Windows-1252: the first line of its definition that does not
                            // write the word; may be empty
  unsigned categories = 0;  // WordCategory bits (search/wordfilter.h)
};

// Describes a word of the list (UTF-8, as the list writes it).
using ListWordDescriber = std::function<ListWordFacts(const std::string& word)>;

// A describer reading the dictionary: the entry of the word (in small
// letters) through anagrams, its facts and definition from definitions. Both
// must stay open while it is used.
ListWordDescriber DictionaryDescriber(AnagramIndex& anagrams, DefinitionStore& definitions);

// The hint of a word of the list: its clue, else the first line of its
// definition (facts.hint); Windows-1252, empty when it has neither.
std::string ListWordHint(const ListWord& word, const ListWordFacts& facts);

// The VixoMots puzzles of the words of list (ListWordPuzzle), in list order,
// described by describe; refused gets the others with their reason: "trop
// long (39 caractères au plus)", "impossible à écrire avec les lettres du
// jeu", "ni indice ni définition". Fails when no word makes a puzzle, the
// message naming the list (name).
Status MakeVixoMotsFromList(const std::vector<ListWord>& list, const std::string& name,
                            const ListWordDescriber& describe, std::vector<TextPuzzle>& puzzles,
                            std::vector<RefusedWord>& refused);

// The words of list as VixoMots plays them, in list order: those
// MakeVixoMotsFromList takes that also fit the game's tiles, each with its
// hint; refused gets the others with their reason (VixoMotsItemRefusal's for
// the tiles). Fails when no word can be played, the message naming the list
// (name).
Status MakeVixoMotsItemsFromList(const std::vector<ListWord>& list, const std::string& name,
                                 const ListWordDescriber& describe, std::vector<VixoMotsItem>& items,
                                 std::vector<RefusedWord>& refused);

// A question of the list: the word's clue, the word among three answers.
using ListQuizQuestion = QuizItem;

// The reasons a word is left out: "impossible à écrire avec les lettres du
// jeu", "ni indice ni définition", "absent du dictionnaire" (its category is
// unknown), "déjà dans la liste", "moins de deux autres mots de la même catégorie dans la liste".
struct ListQuiz {
  std::vector<ListQuizQuestion> questions;  // in list order
  std::vector<RefusedWord> refused;         // in list order
};

// The questions of list, described by describe; the same list and seed give
// the same questions with their answers in the same order. Fails when no
// word makes a question, the message naming the list (name); out then holds
// the refusals.
Status MakeQuizFromList(const std::vector<ListWord>& list, const std::string& name, const ListWordDescriber& describe,
                        std::uint32_t seed, ListQuiz& out);

// A question as a printed puzzle: the clue and the answers numbered; solved,
// the right answer.
TextPuzzle ListQuizPuzzle(const ListQuizQuestion& question);

}  // namespace wl
