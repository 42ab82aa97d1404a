// What each game of text puts on a printed sheet (print/textsheet.h): the
// quotation as it stands (letters found, gaps for the others) with its
// author; the VixoMots word as gaps with its explanation; the quiz question
// with its three answers. No Qt.
#pragma once

#include "crypto/zivedidedared.h"
#include "print/textsheet.h"
#include "quiz/quiz.h"
#include "vixomots/vixomots.h"

namespace wl {

// The quotation in play: its lines with an underscore for each letter still
// hidden, its author; solved, the lines as written and the author.
TextPuzzle QuotationPuzzle(const Quotation& quotation);

// The word in play: its lines with an underscore for each letter still to
// find, its explanations; solved, the word as written.
TextPuzzle VixoMotsPuzzle(const VixoMotsGame& game);

// The question in play (its right answer rightAnswer, 1 to 3): the question
// and the answers numbered; solved, the right answer. Moves the game's read
// position (it is rewound first).
TextPuzzle QuizPuzzle(QuizGame& game, int rightAnswer);

// A word of the player's list as a VixoMots puzzle: its letters as gaps
// (spaces, hyphens and apostrophes shown), hint its clue or, without one, the
// first line of its definition; solved, the word. word and hint are
// Windows-1252; a word of more than 39 characters is cut there.
TextPuzzle ListWordPuzzle(const std::string& word, const std::string& hint);

Sheet QuotationSheet(const std::vector<TextPuzzle>& puzzles);
Sheet VixoMotsSheet(const std::vector<TextPuzzle>& puzzles);
Sheet QuizSheet(const std::vector<TextPuzzle>& puzzles);

}  // namespace wl
