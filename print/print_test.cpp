// The word lists, the grids made from them and the printed sheets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "grid/gridfile.h"
#include "print/gridsheet.h"
#include "print/textsheet.h"
#include "print/listgrids.h"
#include "print/listpuzzles.h"
#include "print/pdfwriter.h"
#include "print/wordlist.h"
#include "search/wordfilter.h"

namespace wl {
namespace {

// Each malformed text must give an error naming the list and the reason, with the 1-based line
// where decoding fails if it is an encoding error.
TEST(WordList, RefusesWhatIsNotAList) {
  struct Case { std::string text; std::string message; };
  // The case with a NUL byte gives its length, 5 + 3 = 8 bytes, because a string built from the
  // bare literal would end at the NUL and become a valid one-word list.
  const Case cases[] = {
      {"", "est vide"},
      {"  \n\r\n\t\n", "est vide"},
      {"# rien que des commentaires\n\n", "ne contient aucun mot"},
      {std::string("chat\n\0\x01\x02", 8), "n'est pas un texte UTF-8 (ligne 2)"},
      {"chat\nchien\ncaf\xE9\n", "n'est pas un texte UTF-8 (ligne 3)"},
      {"\xC0\xAF", "n'est pas un texte UTF-8 (ligne 1)"},        // overlong
      {"\xED\xA0\x80", "n'est pas un texte UTF-8 (ligne 1)"},    // surrogate
      {"\xE2\x82", "n'est pas un texte UTF-8 (ligne 1)"},        // truncated
  };
  for (const Case& c : cases) {
    // The leftover entry makes the emptiness check below meaningful: it passes only if a failed
    // parse clears its output instead of leaving it as it was.
    std::vector<ListWord> words{{"reste", "", 1}};
    const Status s = ParseWordList(c.text, "mots.txt", words);
    EXPECT_FALSE(s.ok()) << c.message;
    EXPECT_NE(s.message().find("La liste de mots « mots.txt » " + c.message), std::string::npos) << s.message();
    EXPECT_TRUE(words.empty());
  }
  // The inclusive bound writes one entry more than the limit, the smallest count that must fail.
  // The entries are all the same word, so repeats count towards the limit.
  std::string many;
  for (int i = 0; i <= int(kMaxWordListWords); ++i) many += "mot\n";
  std::vector<ListWord> words;
  EXPECT_NE(ParseWordList(many, "l", words).message().find("plus de 5000 mots"), std::string::npos);
}

TEST(WordList, ReadsWordsCluesAndLines) {
  std::vector<ListWord> words;
  ASSERT_TRUE(ParseWordList("\xEF\xBB\xBF# semaine 12\r\n  cheval \tIl galope dans le pr\xC3\xA9  \r\n\r\n"
                            "\xC5\x93uvre\nch\xC3\xA2teau\t\n",
                            "l", words).ok());
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].word, "cheval");
  EXPECT_EQ(words[0].clue, "Il galope dans le pr\xC3\xA9");
  EXPECT_EQ(words[0].line, 2);
  EXPECT_EQ(words[1].word, "\xC5\x93uvre");
  EXPECT_EQ(words[1].line, 4);
  EXPECT_EQ(words[2].clue, "");
}

TEST(WordList, RefusesAFileTooLargeWithoutReadingIt) {
  // The process id keeps test runs going on at the same time from sharing the file.
  const std::string path = std::filesystem::temp_directory_path() / ("liste-" + std::to_string(::getpid()) + ".txt");
  { std::ofstream(path) << "chat\n"; }
  // The stream above is closed by its own block first, so its bytes are flushed before the file is
  // extended. 100 << 20 is 104857600 bytes, a hundred times the limit that the message names.
  std::filesystem::resize_file(path, 100u << 20);  // 100 MB, sparse
  std::vector<ListWord> words;
  const Status s = ReadWordList(path, words);
  std::filesystem::remove(path);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("plus de 1048576 octets"), std::string::npos) << s.message();
  // A file that cannot be opened fails too, and the message has to carry its path.
  EXPECT_NE(ReadWordList("/nonexistent/liste.txt", words).message().find("/nonexistent/liste.txt"), std::string::npos);
}

// The argument is UTF-8 and an empty result means refusal. Accents are dropped and a ligature
// becomes two letters, so the four characters of cœur give the five of COEUR. A hyphen, apostrophe
// or digit refuses the whole word; it is not skipped.
TEST(GridLetters, FoldsToCapitalsOrRefuses) {
  EXPECT_EQ(GridLetters("\xC3\xA9l\xC3\xA8ve"), "ELEVE");
  EXPECT_EQ(GridLetters("c\xC5\x93ur"), "COEUR");
  // The literal is split because f is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_EQ(GridLetters("Na\xC3\xAF" "f"), "NAIF");
  EXPECT_EQ(GridLetters("porte-cl\xC3\xA9"), "");
  EXPECT_EQ(GridLetters("aujourd'hui"), "");
  EXPECT_EQ(GridLetters("\xE6\x97\xA5\xE6\x9C\xAC"), "");  // outside Windows-1252
  EXPECT_EQ(GridLetters("r2d2"), "");
}

// A dictionary of the words given, each with its rank as Numot.
WordLookup Dictionary(const std::vector<std::string>& known) {
  // The list is captured by value, since callers pass temporaries and the lookup is used after
  // this function returns. Words are compared byte for byte, so case and encoding must match.
  return [known](const std::string& word, std::string& numot) {
    const auto it = std::find(known.begin(), known.end(), word);
    if (it == known.end()) return false;
    const std::string rank = std::to_string(it - known.begin() + 1);
    // The rank counts from 1 and is right-aligned in five characters: the seventh word gets four
    // spaces and a 7. The subtraction is unsigned, so a rank must not exceed five digits.
    numot = std::string(5 - rank.size(), ' ') + rank;
    return true;
  };
}

// Words get line numbers from 1 and no clue. The size is read before the entry is added, hence the
// + 1.
std::vector<ListWord> ListOf(const std::vector<std::string>& words) {
  std::vector<ListWord> list;
  for (const std::string& w : words) list.push_back({w, "", static_cast<int>(list.size()) + 1});
  return list;
}

// Every hidden word is written in its cells and the cover counts are exact.
void ExpectConsistent(const GridRecord& grid) {
  // The cover is counted again from the words alone, starting from zero, to be compared with the
  // one stored in the grid.
  std::vector<std::vector<int>> cover(size_t(grid.rows), std::vector<int>(size_t(grid.cols), 0));
  for (const HiddenWordLine& w : grid.words) {
    size_t k = 0;
    // The walk hands over the cells in the order of the letters, so k follows the word as the
    // cells go by. A cell crossed by two words is counted twice.
    EXPECT_TRUE(WalkWordCells(w.row, w.col, w.direction, static_cast<int>(w.word.size()), grid.rows, grid.cols,
                              [&](int r, int c) {
                                EXPECT_EQ(grid.cells[size_t(r)][size_t(c)], w.word[k++]) << w.word;
                                ++cover[size_t(r)][size_t(c)];
                              }));
  }
  // Comparing the whole tables also checks that cells outside every word have a count of 0.
  EXPECT_EQ(cover, grid.cover);
}

TEST(ListGrids, HidesEveryWordThatFitsAndSaysWhyOthersDoNot) {
  // The dictionary is in Windows-1252 while the list below is in UTF-8, so the accented words are
  // found only if they are converted before the lookup. The c of écran is written as an escape
  // because, as a plain letter, it would extend the one before it.
  const std::vector<std::string> known = {"maison", "chien", "niche", "tente", "lande", "marne", "aimer", "table",
                                          "bateau", "cabane", "orange", "organe", "grande", "danger", "nacre",
                                          "\xE9\x63ran", "cr\xE8me", "\xE9t\xE9", "pomme"};
  // Seventeen words can be hidden; the last five entries and été cover the refusals, except that
  // écran and crème stand among the good ones. Été is in the dictionary, so only its three letters
  // rule it out, and the second maison is refused while the first is kept.
  const std::vector<std::string> words = {
      "maison", "chien", "niche", "tente", "lande", "marne", "aimer", "table", "bateau", "cabane", "orange",
      "organe", "grande", "danger", "nacre", "\xC3\xA9" "cran", "cr\xC3\xA8me", "\xC3\xA9t\xC3\xA9", "porte-cl\xC3\xA9",
      "zorglub", std::string(40, 'a'), "maison"};
  ListGrids made;
  ASSERT_TRUE(MakeGridsFromList(ListOf(words), "l", Dictionary(known), 1, 5, made).ok());
  std::map<std::string, std::string> reasons;
  // Reasons are keyed by the word as the list spells it, in UTF-8.
  for (const RefusedWord& r : made.refused) reasons[r.word.word] = r.reason;
  const std::map<std::string, std::string> expected = {
      {"\xC3\xA9t\xC3\xA9", "trop court (4 lettres au moins)"},
      {"porte-cl\xC3\xA9", "impossible \xC3\xA0 taper dans une grille (lettres seulement, sans espace ni trait d'union)"},
      {"zorglub", "absent du dictionnaire"},
      {std::string(40, 'a'), "trop long (11 lettres au plus)"},
      {"maison", "d\xC3\xA9j\xC3\xA0 dans la liste"}};
  EXPECT_EQ(reasons, expected);
  // 22 entries less the five refused leave 17.
  EXPECT_EQ(made.hidden.size(), 17u);
  ASSERT_EQ(made.grids.size(), made.records.size());
  ASSERT_FALSE(made.grids.empty());
  std::set<std::string> hidden;
  for (size_t g = 0; g < made.grids.size(); ++g) {
    GridRecord parsed;
    // Each record must parse back to exactly the grid it was made from, and the checks that follow
    // run on the parsed copy.
    ASSERT_TRUE(ParseGridRecord(made.records[g], parsed).ok());
    EXPECT_EQ(parsed, made.grids[g]);
    EXPECT_EQ(parsed.rows, kListGridRows);
    EXPECT_EQ(parsed.cols, kListGridCols);
    ExpectConsistent(parsed);
    for (const HiddenWordLine& w : parsed.words) hidden.insert(w.word);
  }
  // The words found in the grids and those reported as hidden must be the same set, so none is
  // lost or added.
  EXPECT_EQ(hidden, std::set<std::string>(made.hidden.begin(), made.hidden.end()));
  EXPECT_GE(made.lowestCoverage, kListGridCoverage);
}

TEST(ListGrids, ManyWordsTakeSeveralDenseGrids) {
  // Sixty made-up words of 5 to 9 letters: more than one grid holds.
  std::vector<std::string> known;
  // A fixed starting state gives the same words on each run. The unsigned arithmetic wraps modulo
  // 2^32, which is well defined.
  std::uint32_t state = 7;
  for (int i = 0; i < 60; ++i) {
    std::string w;
    // Lengths cycle through 5, 6, 7, 8 and 9.
    const int length = 5 + i % 5;
    for (int k = 0; k < length; ++k) {
      state = state * 1103515245u + 12345u;
      // The letter comes from the upper bits, because the low bits of such a generator repeat
      // after very short periods.
      w += static_cast<char>('a' + (state >> 16) % 26);
    }
    known.push_back(w);
  }
  ListGrids made;
  ASSERT_TRUE(MakeGridsFromList(ListOf(known), "l", Dictionary(known), 3, 9, made).ok());
  EXPECT_TRUE(made.refused.empty());
  EXPECT_GE(made.grids.size(), 3u);
  std::set<std::string> hidden;
  for (const GridRecord& grid : made.grids) {
    ExpectConsistent(grid);
    for (const HiddenWordLine& w : grid.words) hidden.insert(w.word);
  }
  // Equal sizes show that all sixty words were placed and that no two of them are alike.
  EXPECT_EQ(hidden.size(), known.size());
  EXPECT_GE(made.lowestCoverage, kListGridCoverage);
  // The same list and seed, the same grids.
  ListGrids again;
  ASSERT_TRUE(MakeGridsFromList(ListOf(known), "l", Dictionary(known), 3, 9, again).ok());
  EXPECT_EQ(again.records, made.records);
}

// The three words are too short, too long and not all letters. The dictionary is empty, yet the
// message gives the length of abc as the reason, so that check comes before the lookup. The
// message quotes the first refused word, and the full list of refusals is still filled in.
TEST(ListGrids, AListWithoutAUsableWordIsRefused) {
  ListGrids made;
  const Status s = MakeGridsFromList(ListOf({"abc", std::string(40, 'z'), "x-y"}), "semaine.txt", Dictionary({}), 1, 1, made);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("Aucun mot de la liste « semaine.txt » ne peut entrer dans une grille : « abc » trop court"),
            std::string::npos) << s.message();
  EXPECT_EQ(made.refused.size(), 3u);
  EXPECT_TRUE(made.grids.empty());
}

// A dictionary of a few words: their category and definition.
ListWordDescriber Describer() {
  // Categories are bit flags, so renard is both noun and adjective. The entry nu has a category
  // but no definition, to test a known word that offers nothing to ask.
  const std::map<std::string, std::pair<unsigned, std::string>> entries = {
      {"chat", {kCategoryNom, "Petit f\xE9lin"}},      {"chien", {kCategoryNom, "Il aboie"}},
      {"loup", {kCategoryNom, "Vit en meute"}},         {"renard", {kCategoryNom | kCategoryAdjectif, "Rus\xE9"}},
      {"courir", {kCategoryVerbe, "Aller vite"}},       {"rouge", {kCategoryAdjectif, "Couleur"}},
      {"nu", {kCategoryNom, ""}}};
  return [entries](const std::string& word) {
    ListWordFacts facts;
    // An unknown word returns the default facts; a known one gives its presence, definition and
    // category flags.
    if (auto it = entries.find(word); it != entries.end()) facts = {true, it->second.second, it->second.first};
    return facts;
  };
}

TEST(ListQuiz, AsksEachClueAmongWordsOfItsCategoryAndSaysWhyOthersAreLeftOut) {
  std::vector<ListWord> list = ListOf({"chat", "chien", "loup", "renard", "courir", "rouge", "nu", "zorglub", "Chat",
                                       "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xF0\x9F\x98\x80"});
  // A clue from the list replaces the dictionary's definition for chien, but does not save
  // zorglub, which the dictionary lacks. Of the ten entries six are refused and four are asked.
  // Chat with a capital counts as a repeat of chat.
  list[1].clue = "Le meilleur ami de l'homme";
  list[7].clue = "Un inconnu";
  ListQuiz quiz;
  ASSERT_TRUE(MakeQuizFromList(list, "l", Describer(), 3, quiz).ok());
  std::map<std::string, std::string> reasons;
  for (const RefusedWord& r : quiz.refused) reasons[r.word.word] = r.reason;
  const std::map<std::string, std::string> expected = {
      {"courir", "moins de deux autres mots de la m\xC3\xAAme cat\xC3\xA9gorie dans la liste"},
      {"rouge", "moins de deux autres mots de la m\xC3\xAAme cat\xC3\xA9gorie dans la liste"},
      {"nu", "ni indice ni d\xC3\xA9" "finition"},
      {"zorglub", "absent du dictionnaire"},
      {"Chat", "d\xC3\xA9j\xC3\xA0 dans la liste"},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xF0\x9F\x98\x80", "impossible \xC3\xA0 \xC3\xA9" "crire avec les lettres du jeu"}};
  EXPECT_EQ(reasons, expected);
  // chat, chien, loup, renard are nouns; rouge and renard adjectives: rouge
  // has one other adjective only.
  const std::vector<std::pair<std::string, std::string>> asked = {
      {"chat", "Petit f\xE9lin"}, {"chien", "Le meilleur ami de l'homme"}, {"loup", "Vit en meute"},
      {"renard", "Rus\xE9"}};
  ASSERT_EQ(quiz.questions.size(), asked.size());
  const std::set<std::string> nouns = {"chat", "chien", "loup", "renard"};
  // The places of the right answers are gathered from 1 to 3, the numbering printed before the
  // answers.
  std::set<int> places;
  for (size_t i = 0; i < asked.size(); ++i) {
    const ListQuizQuestion& q = quiz.questions[i];
    EXPECT_EQ(q.clue, asked[i].second);
    // These bounds are asserted rather than expected because the place, less one, indexes the
    // answers just below.
    ASSERT_GE(q.right, 1);
    ASSERT_LE(q.right, 3);
    places.insert(q.right);
    EXPECT_EQ(q.answers[size_t(q.right - 1)], asked[i].first);
    EXPECT_EQ(std::set<std::string>(q.answers.begin(), q.answers.end()).size(), 3u) << "three different answers";
    // Wrong answers share a category with the right one. Only renard, at index 3, is also an
    // adjective, so only there may rouge appear.
    for (const std::string& a : q.answers) EXPECT_TRUE(nouns.count(a) || (i == 3 && a == "rouge")) << a;
  }
  // The same seed draws the same answers in the same order; another seed
  // draws others somewhere.
  bool differs = false;
  // Seed 3 is the one used above and must repeat its draw. The 36 other seeds need to differ only
  // once in all, since one seed may well give the same draw by chance.
  for (std::uint32_t seed = 3; seed < 40; ++seed) {
    ListQuiz again;
    ASSERT_TRUE(MakeQuizFromList(list, "l", Describer(), seed, again).ok());
    for (size_t i = 0; i < asked.size(); ++i) {
      if (seed == 3) EXPECT_EQ(again.questions[i].answers, quiz.questions[i].answers);
      else differs |= again.questions[i].answers != quiz.questions[i].answers;
    }
  }
  EXPECT_TRUE(differs);
  // The clue comes first and the three answers follow, four lines in all. The solution repeats the
  // number of the right answer, such as "2. chat".
  const TextPuzzle puzzle = ListQuizPuzzle(quiz.questions[0]);
  EXPECT_EQ(puzzle.textLines.front(), "Petit f\xE9lin");
  EXPECT_EQ(puzzle.textLines.size(), 4u);
  EXPECT_EQ(puzzle.solution.front(), std::to_string(quiz.questions[0].right) + ". chat");
}

// A noun and a verb cannot serve as each other's wrong answers, so both are refused and no
// question remains.
TEST(ListQuiz, AListWithoutAQuestionIsRefusedNamingAWord) {
  ListQuiz quiz;
  const Status status = MakeQuizFromList(ListOf({"chat", "courir"}), "semaine.txt", Describer(), 1, quiz);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("semaine.txt"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("\xC2\xAB chat \xC2\xBB"), std::string::npos) << status.message();
  EXPECT_EQ(quiz.refused.size(), 2u);
  EXPECT_TRUE(quiz.questions.empty());
}

// The words VixoMots plays from a list are those it prints that fit its
// tiles, with the same hints; a list with none to play is refused.
TEST(ListVixoMots, PlaysThePrintedWordsThatFitTheTiles) {
  // The adverb has 25 letters and is not in the describer, but its own clue is enough to print it.
  // It exceeds the 17 tiles, so only chat and loup can be played, loup with the list's clue in
  // place of its definition.
  std::vector<ListWord> list = ListOf({"chat", "anticonstitutionnellement", "nu", "loup"});
  list[1].clue = "Un long adverbe";
  list[3].clue = "Vit en meute dans les bois";
  std::vector<TextPuzzle> printed;
  std::vector<RefusedWord> refused;
  ASSERT_TRUE(MakeVixoMotsFromList(list, "l", Describer(), printed, refused).ok());
  EXPECT_EQ(printed.size(), 3u) << "a long word is printed";
  std::vector<VixoMotsItem> items;
  ASSERT_TRUE(MakeVixoMotsItemsFromList(list, "l", Describer(), items, refused).ok());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].word, "chat");
  EXPECT_EQ(items[0].hint, "Petit f\xE9lin");
  EXPECT_EQ(items[1].hint, "Vit en meute dans les bois");
  // The same vector went through the printing call, which already left out nu. Exactly two entries
  // here show that each call replaces the earlier refusals.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].reason, "trop long (17 cases au plus)");
  EXPECT_EQ(refused[1].reason, "ni indice ni d\xC3\xA9" "finition");
  const Status none = MakeVixoMotsItemsFromList(ListOf({"nu"}), "semaine.txt", Describer(), items, refused);
  ASSERT_FALSE(none.ok());
  EXPECT_NE(none.message().find("semaine.txt"), std::string::npos) << none.message();
}

TEST(GridSheet, PuzzlesThenSolutionsThenRefusals) {
  ListGrids made;
  const std::vector<std::string> known = {"maison", "chien", "niche", "tente", "lande", "marne", "aimer", "table"};
  ASSERT_TRUE(MakeGridsFromList(ListOf({"maison", "chien", "niche", "tente", "lande", "marne", "aimer", "table", "zorglub"}),
                                "l", Dictionary(known), 2, 3, made).ok());
  const Sheet sheet = GridSheet(made.grids, made.refused);
  // Each grid takes one puzzle page and one solution page, and the refused words share a last
  // page.
  ASSERT_EQ(sheet.pages.size(), 2 * made.grids.size() + 1);
  // The puzzle page: each row of the grid, in capitals, as one text.
  const GridRecord& grid = made.grids[0];
  for (int r = 0; r < grid.rows; ++r) {
    std::string row = grid.cells[size_t(r)];
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which accented bytes give where char is signed.
    for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto& texts = sheet.pages[0].texts;
    // A positive pitch marks a text as a grid row, so an ordinary text with the same letters does
    // not pass.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const SheetText& t) { return t.text == row && t.pitch > 0; }))
        << row;
  }
  const std::string pdf = PdfDocument(sheet);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.4"));
  EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
  EXPECT_NE(pdf.find("/Count " + std::to_string(sheet.pages.size())), std::string::npos);
  // Searching for plain text works because the page streams are not compressed.
  EXPECT_NE(pdf.find("(zorglub : absent du dictionnaire)"), std::string::npos);
}

// The width is inclusive: "un deux" is 7 characters and stays whole at width 7. Runs of spaces
// shrink to one. A long word is cut at the width and its rest shares a line with what follows, as
// in "ij k".
TEST(TextSheet, WrapsAtSpacesAndCutsLongWords) {
  struct Case { std::string text; size_t width; std::vector<std::string> lines; };
  const Case cases[] = {
      {"", 10, {}},
      {"un deux trois", 20, {"un deux trois"}},
      {"un deux trois", 7, {"un deux", "trois"}},
      {"  un   deux ", 4, {"un", "deux"}},
      {"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrappedLines(c.text, c.width), c.lines) << c.text;
}

TEST(TextSheet, PuzzlesFillPagesThenSolutionsFollow) {
  // A question block takes 8 + 5.6 + 7 = 20.6 mm, so 11 fit between 42 and 281 mm and the thirty
  // questions alone need three pages. The escapes are Windows-1252, the encoding of sheet texts.
  std::vector<TextPuzzle> puzzles(30, TextPuzzle{{"P_T_T _ P_T_T"}, {"\x97 Proverbe"}, {"Petit \xE0 petit"}});
  const Sheet sheet = TextPuzzleSheet("ZivediDedared", "Citations", puzzles);
  ASSERT_GE(sheet.pages.size(), 3u);
  int numbers = 0, solutions = 0;
  for (const SheetPage& page : sheet.pages) {
    for (const SheetText& t : page.texts) {
      EXPECT_LE(t.baseline, kPageHeightMm - 10) << t.text;
      if (t.text == "30.") ++numbers;
      if (t.text == "Petit \xE0 petit") ++solutions;
    }
  }
  EXPECT_EQ(numbers, 2);  // the puzzle and its solution
  EXPECT_EQ(solutions, 30);
}

TEST(WordPlace, SaysWhereAWordRuns) {
  EXPECT_EQ(WordPlaceText({"CHAT", 0, 2, 2, "00001"}), "ligne 1, colonne 3, vers la droite");
  EXPECT_EQ(WordPlaceText({"CHAT", 8, 10, 7, "00001"}), "ligne 9, colonne 11, en montant vers la gauche");
}

}  // namespace
}  // namespace wl
