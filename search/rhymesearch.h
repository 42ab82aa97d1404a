// The crossword and rhyme search over the rhyme files (search/rhymefiles.h).
//
// A request is a pattern of at most 25 characters in which "?" stands for
// exactly one character and "*" for one or more; every other character stands
// for itself, compared with the folded form of the words (lower case a-z, no
// accents). Crossword requests take only "?", rhyme requests only "*".
//
// The first run of plain characters of the request is looked up in the
// position index where it stands (index p for a crossword run after p "?",
// index 00 for a rhyme request that begins with its run, indexes 01 to 24 for
// a rhyme request that begins with a star); the letter table of that index
// gives the block of its first one or two letters, a bisection narrows a
// longer run, and each word of the block is then tested against the whole
// request. A word is delivered exactly when it fits the request. A rhyme
// request whose run the word holds at several places finds it in several
// indexes: it is delivered from each (the receiver keeps it once), or only
// from the leftmost (PatternRepeats). Only the words whose length fits the
// run's place are read: the indexes give each word's length.
//
// The word files and indexes stay open from RhymeFiles::Open to
// RhymeFiles::Close and are read by offset as a search needs them, through a
// window of 8 KiB on each file that moves along with the visit: a search's
// memory stays that of its windows, however many words it passes. The 25
// letter tables and the checksums are read into memory at opening; each block
// of the other files is checked the first time a search reads it. One search
// at a time per RhymeFiles. No Qt.
// Text is Windows-1252.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "search/anagram.h"

namespace wl {

// The title under which a rhyme file that cannot be opened is reported.
inline constexpr char kRhymeFilesProblemTitle[] = "Problème d'ouverture de fichiers.";

// What the request is: a crossword (only "?") or a rhyme (only "*") request.
enum PatternMode : int { kCrosswordRequest = 0, kRhymeRequest = 1 };

// The answer of SearchPattern and ParsePattern.
enum PatternResult : int {
  kPatternSearched = 0,      // searched, whether words were found or not
  kPatternInvalid = 1,       // fewer than 2 or more than 25 characters, no plain character, no joker,
                             // a first run that does not begin with a letter a-z, an unknown mode
  kPatternQuestionMark = 2,  // a "?" in a rhyme request
  kPatternStar = 3,          // a "*" in a crossword request
};

// The message a refusal shows (UTF-8): "Demande invalide.", "Joker ? interdit."
// or "Joker * interdit."; empty for kPatternSearched.
const char* PatternRefusalMessage(int result);

enum class PatternKind { CrosswordPattern, EndingPattern, AnchoredPattern };

// How often SearchPattern delivers a word that fits a rhyme request with its
// run at several places: from each index where it fits, or only from the
// index of the leftmost such place (the first index searched that finds it,
// so that the words come in the same order as the first deliveries of
// kEachPlace, each once; homographs stay one delivery each).
enum class PatternRepeats { kEachPlace, kLeftmostPlace };

// The reading of one request.
struct ParsedPattern {
  std::string letterRun;  // the first run of plain characters, lower case
  int runPosition = -1;   // where it starts in the request; -1 when a "*" comes before it
  int minLength = 0;      // characters of the request, each joker counting one
  int maxLength = 0;      // 25 when the request holds a "*", else minLength
  PatternKind kind = PatternKind::CrosswordPattern;
};

// The longest request searched; longer ones are refused with kPatternInvalid.
constexpr int kMaxPatternLength = 25;

// Reads a folded request. A joker of the wrong kind is refused at once (2 or
// 3), before the other tests.
int ParsePattern(std::string_view request, int mode, ParsedPattern& pattern);

// Whether text fits pattern, "?" taking one character and "*" one or more
// (both folded).
bool FitsPattern(std::string_view pattern, std::string_view text);

// True when folded (a folded word) fits the folded request, given that the
// run starts at position k of the word (the index being searched).
bool MatchPattern(std::string_view request, std::string_view folded, std::string_view letterRun, int k);

class DataFolder;

// The rhyme files of the installed folder, open from Open to Close.
class RhymeFiles {
 public:
  RhymeFiles();
  RhymeFiles(const RhymeFiles&) = delete;
  RhymeFiles& operator=(const RhymeFiles&) = delete;
  ~RhymeFiles();

  // Reads the checksum file RM.CRC, opens the 25 word files and 25 indexes of
  // "VUVERURE\ARM" (DataFolder::MakePath) and reads the 25 letter tables,
  // each checked against the checksums (search/FORMAT.md: sizes, the whole
  // letter tables, block 0 of the others). Ok, or an error (code 1) naming
  // the file and the reason (missing, unreadable, damaged, truncated or
  // swapped, a letter table that points past its index), or MakeDataPath's
  // own; nothing is left open then. Shows no message itself: the loading
  // sequence shows the error under kRhymeFilesProblemTitle. Opening again
  // closes the files opened before.
  Status Open(DataFolder& folder);

  // Closes the files; searches then find nothing. Harmless when closed.
  void Close();

  // Searches the request (Windows-1252; folded here by FoldedLower, so that É
  // is e) and hands
  // each word that fits, as the dictionary writes it, with its Numot, to sink,
  // in index order, until the indexes are done or sink answers Stop; a word
  // that fits at several places as repeats says. Each block of a word file or
  // index is checked against its checksum the first time it is read: a
  // damaged one ends the search, Failure then names it, and nothing read
  // from it is delivered (the words delivered before stay delivered).
  int SearchPattern(std::string_view request, int mode, const WordSink& sink,
                    PatternRepeats repeats = PatternRepeats::kEachPlace) const;

  // The damaged block met by the last search ("Le fichier de rimes « … » est
  // endommagé …"); ok otherwise. A search that met one is incomplete: its
  // answer (no word, words missing) is not to be trusted.
  Status Failure() const;

  struct OpenFiles;  // the open files, the letter tables and the checksums

 private:
  std::unique_ptr<OpenFiles> files_;
};

}  // namespace wl
