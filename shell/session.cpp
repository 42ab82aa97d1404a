/*
 * Keeps the state behind the menu, the typed pseudonym and the points, without drawing or file
 * access. A click goes through Answers, then AsksAbandon, then Choose; Choose checks neither
 * question itself, so the caller must keep that order. AddPoints feeds two separate sums, pending_
 * for each game and total_, and emptying the first leaves the second alone.
 */
#include "shell/session.h"

#include <utility>

namespace wl {
namespace {

static_assert(kGameCount == kSectionQuizz + 1, "the games are the sections 0 to kGameCount - 1");

bool IsGame(int game) { return game >= 0 && game < kGameCount; }

// The length of a UTF-8 text in UTF-16 units: a character beyond U+FFFF
// (a four-byte sequence) counts twice.
size_t Utf16Length(std::string_view utf8) {
  size_t length = Utf8Length(utf8);
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0xF0) ++length;
  }
  return length;
}

}  // namespace

PseudoCheck CheckPseudo(std::string_view typed, Text1252& name) {
  if (typed.empty() || typed == "0") return PseudoCheck::kBlank;
  if (Utf16Length(typed) > kMaxPseudoLength) return PseudoCheck::kTooLong;
  Text1252 converted = Utf8ToCp1252(typed);
  // A character that Windows-1252 lacks does not survive the way there and back, so the texts
  // differ. name is written only after this test, and a refusal leaves it as it was.
  if (Cp1252ToUtf8(converted) != typed) return PseudoCheck::kNotLatin;
  name = std::move(converted);
  return PseudoCheck::kAccepted;
}

std::string NotLatinText(std::string_view typed) {
  return "Le pseudo ne peut contenir que des caractères du jeu Windows-1252 (lettres latines d'Europe de l'Ouest, "
         "chiffres et signes) : « " + std::string(FirstOutsideCp1252(typed)) + " » n'en fait pas partie.";
}

void Session::PlayAnonymously() {
  pseudo_.clear();
  menuOpen_ = true;
}

void Session::SignIn(Text1252 pseudo, std::uint32_t total) {
  pseudo_ = std::move(pseudo);
  total_ = total;
}

bool Session::Answers(int section) const {
  if (!menuOpen_) return false;
  return section != kSectionPalmares || (lastGame_ >= 0 && !pseudo_.empty());
}

bool Session::ScoreBoardItemLive() const { return !pseudo_.empty() && !IsSearchSection(current_); }

bool Session::AsksAbandon(int section) const {
  // The score board keeps lastGame_ and inProgress_, so without the test on current_ leaving the
  // board would ask too.
  return section != kSectionAide && lastGame_ >= 0 && inProgress_ && current_ != kSectionPalmares;
}

void Session::Choose(int section) {
  if (IsGameSection(section)) {
    current_ = section;
    lastGame_ = section;
    inProgress_ = false;
  } else if (IsSearchSection(section)) {
    current_ = section;
    lastGame_ = -1;
    inProgress_ = false;
  } else if (section == kSectionPalmares) {
    current_ = section;
  }
}

void Session::AddPoints(int game, std::int32_t points) {
  if (!IsGame(game)) return;
  std::int32_t& pending = pending_[game];
  // The two sums saturate separately and can drift apart: from 0, adding -50 then 20 to one game
  // leaves -30 pending but a total of 20.
  pending = Saturated<std::int32_t>(std::int64_t{pending} + points);
  total_ = Saturated<std::uint32_t>(std::int64_t{total_} + points);
}

std::int32_t Session::pendingPoints(int game) const { return IsGame(game) ? pending_[game] : 0; }

void Session::ClearPendingPoints(int game) {
  if (IsGame(game)) pending_[game] = 0;
}

std::vector<PendingSave> Session::TakePendingPoints() {
  std::vector<PendingSave> saves;
  for (int game = 0; game < kGameCount; ++game) {
    if (pending_[game] != 0) saves.push_back({game, pending_[game]});
    pending_[game] = 0;
  }
  return saves;
}

}  // namespace wl
