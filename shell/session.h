// The session of the main window, without its drawing: which section the menu
// shows, the last game chosen and whether it is under way, the points won
// since the start (pending for each game until they go to the score board)
// and in all (the player's total), and the player's pseudonym. The window asks
// the model what a click means, applies the choice to it and draws the result;
// the model shows nothing and reads nothing.
//
// Game numbers are the sections 0 to 4: the games of the program's table of
// panels, whose boards shell/scoreboard.h keeps.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"
#include "shell/scoreboard.h"

namespace wl {

// The menu items' tags. 0 to 4 are the games, 5 to 7 the dictionary tools
// (one search panel serves the three), 8 the score board of the last game;
// help and quit show no panel.
enum Section : int {
  kSectionRuviZoru = 0,
  kSectionZeravezErav = 1,
  kSectionCrypto = 2,
  kSectionVixoMots = 3,
  kSectionQuizz = 4,
  kSectionAnagrammes = 5,
  kSectionMotsCroises = 6,
  kSectionRimes = 7,
  kSectionPalmares = 8,
  kSectionAide = 9,
  kSectionQuitter = 10,
};
constexpr int kMenuItemCount = 11;
constexpr int kSectionCount = 9;  // the sections a panel can serve (0 to 8)
constexpr bool IsGameSection(int section) { return section >= kSectionRuviZoru && section <= kSectionQuizz; }
constexpr bool IsSearchSection(int section) { return section >= kSectionAnagrammes && section <= kSectionRimes; }

// What a typed pseudonym is worth.
enum class PseudoCheck {
  kAccepted,
  kBlank,     // nothing, or "0" (a name the score board never lists)
  kTooLong,   // more than kMaxPseudoLength characters
  kNotLatin,  // a character that Windows-1252 lacks: the board would keep '?'
};
constexpr int kMaxPseudoLength = 10;

// Checks typed, the pseudonym as the player typed it (UTF-8, without the
// spaces round it), in the order above; its length counts UTF-16 units, as
// the entry field does. On kAccepted sets name to its Windows-1252 form.
PseudoCheck CheckPseudo(std::string_view typed, Text1252& name);

// The message for a pseudonym refused as kNotLatin: the limit is the
// Windows-1252 character set, and the first character of typed (UTF-8)
// outside it is named.
std::string NotLatinText(std::string_view typed);

// A game's points for the score board, handed over at the close.
struct PendingSave {
  int game = 0;
  std::int32_t points = 0;

  bool operator==(const PendingSave&) const = default;
};

class Session {
 public:
  // ---- Identity ----

  // True once the player has chosen to play anonymously or under a
  // pseudonym: the menu answers from then on.
  bool menuOpen() const { return menuOpen_; }
  // The player's pseudonym (Windows-1252), empty when anonymous.
  const Text1252& pseudo() const { return pseudo_; }
  // The player plays without a pseudonym; the menu opens.
  void PlayAnonymously();
  // The player gave pseudo, whose points on the score board add up to total,
  // from now on the player's total. The menu stays closed until OpenMenu: at
  // once for a known player, after confirming the creation of a new one.
  void SignIn(Text1252 pseudo, std::uint32_t total);
  // True when the pseudonym given has no points yet: the player is asked
  // whether to create it.
  bool IsNewPlayer() const { return total_ == 0; }
  void OpenMenu() { menuOpen_ = true; }

  // ---- Menu ----

  // The section shown (0 to 8), or -1 before the first choice.
  int currentSection() const { return current_; }
  // The last game chosen (0 to 4), or -1 before any and after a tool: the
  // score board shows its board, and the keys go to its panel.
  int lastGame() const { return lastGame_; }
  // True when the last game is under way: leaving it asks first.
  bool gameInProgress() const { return inProgress_; }
  void SetGameInProgress(bool inProgress) { inProgress_ = inProgress; }

  // True when a click on the menu item of section is answered: the menu is
  // open, and the score board needs a game chosen and a pseudonym.
  bool Answers(int section) const;
  // True when the score board's item follows the mouse (pressed and hover
  // looks): the player has a pseudonym and no tool is shown.
  bool ScoreBoardItemLive() const;
  // True when choosing section (an answered click) must first ask whether to
  // abandon the game under way: the game is shown (not its score board), and
  // section is not help, which opens beside it. Choosing the game shown asks
  // too, and so does quitting.
  bool AsksAbandon(int section) const;
  // Applies the choice of section, once answered and, when asked, confirmed:
  // a game becomes the section shown and the last game, not yet under way; a
  // tool becomes the section shown and forgets the last game; the score board
  // becomes the section shown; help and quit change nothing.
  void Choose(int section);

  // ---- Points ----

  // Adds points (possibly negative) to game's pending points and to the
  // total. Each sum is computed on 64 bits and saturated at the limits of its
  // 32-bit type: the pending points are signed, the total unsigned (it never
  // goes below 0). A game outside 0 to 4 changes nothing.
  void AddPoints(int game, std::int32_t points);
  // The game's pending points; 0 for a game outside 0 to 4.
  std::int32_t pendingPoints(int game) const;
  // Sets the game's pending points to 0; the total keeps its value.
  void ClearPendingPoints(int game);
  std::uint32_t totalPoints() const { return total_; }
  // The pending points of every game that has some, in game order, for
  // SavePoints(pseudo(), the game's board name, points); every game's pending
  // points are 0 afterwards and the total keeps its value.
  std::vector<PendingSave> TakePendingPoints();

 private:
  bool menuOpen_ = false;
  Text1252 pseudo_;
  int current_ = -1;
  int lastGame_ = -1;
  bool inProgress_ = false;
  std::int32_t pending_[kGameCount] = {};
  std::uint32_t total_ = 0;
};

}  // namespace wl
