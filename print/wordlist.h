// A player's word list: the words of the week, from which the games and the
// printed sheets make puzzles. No Qt.
//
// Word list format
// ----------------
// A plain text file in UTF-8 (a byte order mark at its start is skipped), at
// most 1 MiB, read as lines ended by LF or CR LF. Each line holds one word,
// optionally followed by a tab and a clue (the rest of the line): the clue is
// what VixoMots and the quiz ask for the word instead of its definition.
// Spaces around the word and the clue are dropped; an empty line, or one whose
// first character is '#', is skipped. At most 5000 words. A sample:
//
//   # Les mots de la semaine
//   cheval<TAB>Il galope dans le pré
//   château
//   école<TAB>On y apprend à lire
//
// A file that is not such a text (missing, a folder, larger than 1 MiB, a NUL
// byte or a byte sequence that is not UTF-8, no word at all, more than 5000
// words) is refused as a whole with its reason; a word that cannot make a
// puzzle is refused on its own by the puzzle maker (print/listgrids.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

constexpr size_t kMaxWordListBytes = 1 << 20;
constexpr size_t kMaxWordListWords = 5000;

struct ListWord {
  std::string word;  // UTF-8, as the list writes it
  std::string clue;  // UTF-8, empty when the line has none
  int line = 0;      // its line in the file, from 1
};

// The words of text, the content of the list named name (a file name, used
// in the messages). On a refusal out is empty and the Status says why, in
// French, naming the list: « name » est vide, n'est pas un texte UTF-8
// (ligne N), ne contient aucun mot, contient plus de 5000 mots.
Status ParseWordList(std::string_view text, const std::string& name, std::vector<ListWord>& out);

// Reads the file at path and parses it as above; a file that cannot be read
// or is larger than 1 MiB is refused with its reason.
Status ReadWordList(const std::string& path, std::vector<ListWord>& out);

}  // namespace wl
