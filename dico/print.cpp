/*
 * Turns the arguments of a print command into a PDF, and writes the solutions and the words left
 * out to standard output. The arguments are first checked into one PrintRequest. Its kind and word
 * list then choose between puzzles drawn from the installed data and puzzles made from the user's
 * words. Helpers hand back kWritten to go on or an exit code to stop, and callers pass that code
 * up unchanged. The PDF is written last on each path, so a refused request or unreadable data
 * stops the run before any PDF is started.
 */
#include "dico/print.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "dict/datafolder.h"
#include "dico/dico.h"
#include "dict/indexbinding.h"
#include "dict/linkedindex.h"
#include "dict/random.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "platform/cp1252.h"
#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/numberedsets_layout.h"
#include "print/gamesheets.h"
#include "print/gridsheet.h"
#include "print/listgrids.h"
#include "print/listpuzzles.h"
#include "print/pdfwriter.h"
#include "print/wordlist.h"
#include "search/anagram.h"

namespace wl {

namespace {

// Inside the helpers kWritten only means "carry on": ParseRequest, ListRecords and OpenListSource
// return it before any PDF exists.
constexpr int kWritten = 0, kBadInput = 2, kNoData = 3;
// The refusal message for --count spells this limit out as 200, so the two must change together.
constexpr long kMostGrids = 200;

// Holds options that print itself refuses, such as --length: IsPrintCommand must still skip their
// values. In "--length 3 print grid", the 3 would otherwise be taken for the command.
const char* const kValueOptions[] = {"--folder", "--length", "--seed", "--date", "--game",
                                     "--pseudo", "--export", "--count", "--words", "--pdf"};

bool TakesValue(const std::string& option) {
  return std::find(std::begin(kValueOptions), std::end(kValueOptions), option) != std::end(kValueOptions);
}

int Refuse(const std::string& problem) {
  dico::ErrorLine(problem);
  return kBadInput;
}

// Turns Reported around so that true means stop; callers then return an exit code without adding
// an error line of their own.
bool Failed(const Status& status) { return !dico::Reported(status); }

// An empty words, pdf or folder means the option was not given, which holds because ParseRequest
// refuses empty values.
struct PrintRequest {
  std::string kind, words, pdf, folder;
  long count = 1;
  long seed = 0;
  // Tells an explicit --seed 0 from no seed at all, as both leave seed at 0.
  bool seeded = false;
};

// The request of args, or the exit code of its refusal.
int ParseRequest(const std::vector<std::string>& args, PrintRequest& request) {
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!TakesValue(a)) {
      // Only a double dash is refused here; an argument such as "-x" is kept as a word and fails
      // the count of words below.
      if (a.starts_with("--")) return Refuse("option inconnue pour print : " + PrintableText(a));
      words.push_back(a);
      continue;
    }
    // The end of args is tested first, so args[i + 1] is read only when it exists.
    if (i + 1 == args.size() || args[i + 1].empty()) return Refuse(a + " demande une valeur");
    const std::string& value = args[++i];
    if (a == "--folder") {
      request.folder = value;
    } else if (a == "--words") {
      request.words = value;
    } else if (a == "--pdf") {
      request.pdf = value;
    } else if (a == "--count") {
      if (!dico::ParseNumber(value.c_str(), 1, kMostGrids, request.count)) return Refuse("--count demande un nombre entier de 1 à 200");
    } else if (a == "--seed") {
      // The upper bound is 2^32 - 1, the largest value that the later casts to std::uint32_t keep
      // unchanged.
      request.seeded = dico::ParseNumber(value.c_str(), 0, 4294967295L, request.seed);
      if (!request.seeded) return Refuse("--seed demande un nombre entier de 0 à 4294967295");
    } else {
      // Reached by options that take a value but mean nothing to print: "--length 3" ends here.
      return Refuse("option inconnue pour print : " + a);
    }
  }
  // words[0] is the command and words[1] the kind, so a bare "print" gives one word and is
  // refused.
  if (words.size() != 2) return Refuse("print demande ce qu'il faut imprimer : grid, quotation, vixomots ou quiz");
  request.kind = words[1];
  if (request.kind != "grid" && request.kind != "quotation" && request.kind != "vixomots" && request.kind != "quiz") {
    return Refuse("print imprime grid, quotation, vixomots ou quiz, pas « " + PrintableText(request.kind) + " »");
  }
  // Must be refused here: with a word list, PrintTextGame sends every kind but quiz to the
  // VixoMots maker.
  if (request.kind == "quotation" && !request.words.empty()) {
    return Refuse("--words ne vaut que pour print grid, print vixomots et print quiz");
  }
  if (request.pdf.empty()) return Refuse("print demande le fichier PDF à écrire : --pdf SORTIE.pdf");
  return kWritten;
}

void PrintRefusals(const std::vector<RefusedWord>& refused) {
  for (const RefusedWord& r : refused) std::printf("écarté : %s : %s\n", PrintableText(r.word.word).c_str(), r.reason.c_str());
}

// The records of the grids to print, each as the game loads it.
int ListRecords(const PrintRequest& request, DataFolder& folder, std::vector<std::string>& records,
                std::vector<RefusedWord>& refused) {
  std::vector<ListWord> list;
  if (Failed(ReadWordList(request.words, list))) return kBadInput;
  AnagramIndex anagrams;
  if (Failed(anagrams.Open(folder))) return kNoData;
  // Any result but 0 counts as an absent word, so a failed read looks the same as a missing word
  // until Failure() is asked.
  const WordLookup lookup = [&](const std::string& word, std::string& numot) { return anagrams.FindWordNumot(word, numot) == 0; };
  ListGrids made;
  const Status status = MakeGridsFromList(list, request.words, lookup, static_cast<int>(request.count),
                                          static_cast<std::uint32_t>(request.seed), made);
  // Asked before the status of the grids, so that unreadable data gives kNoData instead of blaming
  // the list with kBadInput.
  if (Failed(anagrams.Failure())) return kNoData;
  refused = made.refused;
  // When no grids come out, the refusals are printed here, since the caller returns at once; on
  // success the caller prints them after the grids.
  if (Failed(status)) {
    PrintRefusals(refused);
    return kBadInput;
  }
  records = made.records;
  return kWritten;
}

void PrintGrid(const GridRecord& grid) {
  for (const std::string& row : grid.cells) {
    std::string capitals = row;
    // Only a to z change; any other Cp1252 byte passes through as it is.
    for (char& c : capitals) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    std::printf("%s\n", PrintableText(Cp1252ToUtf8(capitals)).c_str());
  }
  for (const HiddenWordLine& w : grid.words) {
    // Row and column are printed as stored, counted from 0, while the PDF's solution pages count
    // from 1.
    std::printf("%s %d,%d %d\n", PrintableText(Cp1252ToUtf8(w.word)).c_str(), w.row, w.col, w.direction);
  }
  std::printf("\n");
}

// The sheet of count puzzles of a game of text drawn from its set (the
// layout of the set), each made by draw from the open set; the solutions go
// to the output too.
template <typename Draw>
int PrintTextGame(const PrintRequest& request, DataFolder& folder, const NumberedSetLayout& layout, Draw draw,
                  Sheet (*sheetOf)(const std::vector<TextPuzzle>&)) {
  NumberedDataSet set;
  if (Failed(OpenNumberedDataSet(set, layout, folder))) return kNoData;
  // One generator serves all the puzzles: a new one per puzzle would restart from the same seed
  // and repeat the same draw.
  RandomGenerator random(static_cast<std::uint32_t>(request.seed));
  std::vector<TextPuzzle> puzzles;
  for (long i = 0; i < request.count; ++i) {
    TextPuzzle puzzle;
    // One failed draw gives up the whole sheet, though the solutions already printed stay on the
    // output.
    if (!draw(set, random, puzzle)) {
      CloseNumberedDataSet(set);
      dico::ErrorLine(std::string("aucune entrée lisible dans ") + layout.dataName);
      return kNoData;
    }
    for (const std::string& line : puzzle.solution) std::printf("%s\n", PrintableText(Cp1252ToUtf8(line)).c_str());
    std::printf("\n");
    puzzles.push_back(std::move(puzzle));
  }
  CloseNumberedDataSet(set);
  return Failed(WritePdf(sheetOf(puzzles), request.pdf)) ? kNoData : kWritten;
}

// The word list of a request and the dictionary that describes its words.
struct ListSource {
  std::vector<ListWord> list;
  AnagramIndex anagrams;
  DefinitionStore definitions;
  ListWordDescriber Describer() { return DictionaryDescriber(anagrams, definitions); }
};

// kWritten with the list read and the dictionary open, else the exit code of
// the failure (reported).
int OpenListSource(const PrintRequest& request, DataFolder& folder, ListSource& source) {
  if (Failed(ReadWordList(request.words, source.list))) return kBadInput;
  // The definitions are opened only if the anagrams opened, so at most one of the two failures is
  // reported.
  if (Failed(source.anagrams.Open(folder)) || Failed(source.definitions.Open(folder))) return kNoData;
  return kWritten;
}

// VixoMots puzzles of the words of the list, each with its hint; the words
// without one are reported.
int PrintListWords(const PrintRequest& request, DataFolder& folder) {
  ListSource source;
  if (int opened = OpenListSource(request, folder, source); opened != kWritten) return opened;
  std::vector<TextPuzzle> puzzles;
  std::vector<RefusedWord> refused;
  const Status made = MakeVixoMotsFromList(source.list, request.words, source.Describer(), puzzles, refused);
  if (Failed(source.anagrams.Failure())) return kNoData;
  // Each puzzle must have at least one solution line, because front() on an empty vector is
  // undefined.
  for (const TextPuzzle& puzzle : puzzles) std::printf("%s\n\n", PrintableText(Cp1252ToUtf8(puzzle.solution.front())).c_str());
  PrintRefusals(refused);
  if (Failed(made)) return kBadInput;
  return Failed(WritePdf(VixoMotsSheet(puzzles), request.pdf)) ? kNoData : kWritten;
}

// Quiz questions of the words of the list; the words left out are reported.
int PrintListQuiz(const PrintRequest& request, DataFolder& folder) {
  ListSource source;
  if (int opened = OpenListSource(request, folder, source); opened != kWritten) return opened;
  ListQuiz quiz;
  const Status made = MakeQuizFromList(source.list, request.words, source.Describer(),
                                       static_cast<std::uint32_t>(request.seed), quiz);
  if (Failed(source.anagrams.Failure())) return kNoData;
  PrintRefusals(quiz.refused);
  if (Failed(made)) return kBadInput;
  std::vector<TextPuzzle> puzzles;
  for (const ListQuizQuestion& question : quiz.questions) {
    puzzles.push_back(ListQuizPuzzle(question));
    for (const std::string& answer : question.answers) std::printf("%s\n", PrintableText(Cp1252ToUtf8(answer)).c_str());
    std::printf("= %d\n\n", question.right);
  }
  return Failed(WritePdf(QuizSheet(puzzles), request.pdf)) ? kNoData : kWritten;
}

int PrintTextGame(const PrintRequest& request, DataFolder& folder) {
  // ParseRequest has already refused a list for quotation, so what is not quiz here is vixomots.
  if (!request.words.empty()) return request.kind == "quiz" ? PrintListQuiz(request, folder) : PrintListWords(request, folder);
  if (request.kind == "quotation") {
    return PrintTextGame(request, folder, kCryptoLayout, [](NumberedDataSet& set, RandomGenerator& random, TextPuzzle& out) {
      QuotationGame game(set, random);
      if (game.NewQuotation() <= 0) return false;
      out = QuotationPuzzle(game.Current());
      return true;
    }, QuotationSheet);
  }
  if (request.kind == "vixomots") {
    return PrintTextGame(request, folder, kPenduLayout, [](NumberedDataSet& set, RandomGenerator& random, TextPuzzle& out) {
      VixoMotsGame game(set, random);
      if (game.NewGame() <= 0) return false;
      out = VixoMotsPuzzle(game);
      return true;
    }, VixoMotsSheet);
  }
  return PrintTextGame(request, folder, kQuizLayout, [](NumberedDataSet& set, RandomGenerator& random, TextPuzzle& out) {
    QuizGame game(set, random);
    const int right = game.PickQuestion();
    // Zero is a valid result here, unlike in the two games above, where it means that nothing was
    // drawn.
    if (right < 0) return false;
    out = QuizPuzzle(game, right);
    return true;
  }, QuizSheet);
}

}  // namespace

// Stops at the first word that is not an option. With "--folder print grid", "print" is skipped as
// the folder's value and "grid" is compared, giving false.
bool IsPrintCommand(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (TakesValue(args[i])) ++i;
    else if (!args[i].starts_with("-")) return args[i] == "print";
  }
  return false;
}

int RunPrintCommand(const std::vector<std::string>& args) {
  PrintRequest request;
  if (int parsed = ParseRequest(args, request); parsed != kWritten) return parsed;
  if (!request.seeded) request.seed = static_cast<long>(std::time(nullptr));
  DataFolder folder;
  if (!request.folder.empty()) folder.Use(request.folder);
  BindLinkedIndexLibrary();
  if (request.kind != "grid") return PrintTextGame(request, folder);
  // Opened only on the path that draws grids; grids from a list come from their records and leave
  // it unopened.
  GridFiles files;
  RandomGenerator random(static_cast<std::uint32_t>(request.seed));
  GridGame game(files, random);
  std::vector<GridRecord> grids;
  std::vector<RefusedWord> refused;
  if (!request.words.empty()) {
    std::vector<std::string> records;
    if (int made = ListRecords(request, folder, records, refused); made != kWritten) return made;
    // Each grid as the game plays it: the record the game loads.
    for (const std::string& record : records) {
      if (Failed(game.StartGrid(record))) return kNoData;
      grids.push_back(game.Record());
    }
  } else {
    if (Failed(files.Open(folder))) return kNoData;
    for (long i = 0; i < request.count; ++i) {
      if (Failed(game.LoadRandomGrid())) return kNoData;
      grids.push_back(game.Record());
    }
  }
  // Printing waits until every grid has loaded, so a failure part way leaves no partial report.
  for (const GridRecord& grid : grids) PrintGrid(grid);
  PrintRefusals(refused);
  if (Failed(WritePdf(GridSheet(grids, refused), request.pdf))) return kNoData;
  return kWritten;
}

}  // namespace wl
