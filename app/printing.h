// The printing of the grid game and the games it plays on the player's word
// lists: what « Imprimer » and « Ma liste » of its panel do, on the
// program's data.
#pragma once

#include <QWidget>

#include "app/loading.h"
#include "crypto/qt/pnlcrypto.h"
#include "grid/qt/pnlzeravezerav.h"
#include "quiz/qt/pnlquizz.h"
#include "vixomots/qt/pnlvixomots.h"

namespace wl {

// Asks what to print (the grid on screen, N new grids as the game draws
// them, or the grids of a word list), then shows the print preview of those
// grids with their solutions. A word list that cannot be used is reported and
// nothing is printed.
void PrintGridGame(PnlZeravezErav& panel, QWidget* window, ProgramData& data);

// The same for the games of text: the quotation, the VixoMots word or the
// quiz question on screen, or N new ones drawn from the game's set (the one
// on screen stays in play).
void PrintQuotationGame(PnlCrypto& panel, QWidget* window, ProgramData& data);
void PrintVixoMotsGame(PnlVixoMots& panel, QWidget* window, ProgramData& data);
void PrintQuizGame(PnlQuizz& panel, QWidget* window, ProgramData& data);

// Asks for a word list and starts the panel on the grids made from it; the
// words left out are listed with their reasons first. A list that cannot be
// used is reported and the game goes on as it was.
void PlayGridWordList(PnlZeravezErav& panel, QWidget* window, ProgramData& data);
// The same for VixoMots: its words are the list's words with their hints.
void PlayVixoMotsWordList(PnlVixoMots& panel, QWidget* window, ProgramData& data);
// And for the quiz: its questions are the list's (MakeQuizFromList).
void PlayQuizWordList(PnlQuizz& panel, QWidget* window, ProgramData& data);

}  // namespace wl
