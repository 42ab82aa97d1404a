// wordlark-dico print on the small installed folder: the PDF read back with
// pdftotext shows each grid's rows, every hidden word's place on the
// solution pages and every word left out with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/dicorun.h"
#include "tests/support/installation.h"
#include "tests/support/wholefile.h"

namespace wl {
namespace {

using test::Dico;
using test::DicoRun;

// One grid as PrintGrid writes it, with rows and columns still counted from 0.
struct PrintedGrid {
  std::vector<std::string> rows;
  std::vector<std::string> words;  // "WORD r,c d"
};

// The grids and the refusals that the command wrote on its output.
void ReadReport(const std::string& out, std::vector<PrintedGrid>& grids, std::vector<std::string>& refusals) {
  std::istringstream lines(out);
  std::string line;
  PrintedGrid grid;
  while (std::getline(lines, line)) {
    // Tested first because a refusal contains spaces and would otherwise be filed as a hidden
    // word.
    if (line.starts_with("écarté : ")) {
      // The length comes from the string itself because each é takes two bytes in UTF-8: the nine
      // characters shown are 11 bytes.
      refusals.push_back(line.substr(std::string("écarté : ").size()));
    } else if (line.empty()) {
      // A blank line closes a grid, so one without its closing blank line is dropped; the test on
      // rows keeps stray blank lines from adding empty grids.
      if (!grid.rows.empty()) grids.push_back(grid);
      grid = {};
    } else if (line.find(' ') == std::string::npos) {
      grid.rows.push_back(line);
    } else {
      grid.words.push_back(line);
    }
  }
}

// Removes spaces only and keeps line breaks, so a row spaced out by pdftotext becomes its letters
// again without running into the next row.
std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

std::string PdfText(const std::string& pdf) {
  const std::string text = pdf + ".txt";
  // Needs pdftotext on the PATH. It is an EXPECT because the fatal ASSERT macros can only be used
  // in functions that return void.
  EXPECT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  return test::WholeFile(text);
}

class DicoPrint : public testing::Test {
 protected:
  void SetUp() override {
    install_.WriteComplete();
    // The trailing space lets each test append its command directly. It also puts an option and
    // its value ahead of "print", so every run relies on IsPrintCommand skipping them.
    folder_ = "--folder '" + install_.folder() + "' ";
  }
  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = install_.Path(name);
    // Binary mode keeps the bytes exact, which the PNG-like list below needs. The temporary stream
    // closes at the end of the statement, so the file is complete before its path is used.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  test::Installation install_;
  std::string folder_;
};

TEST_F(DicoPrint, TwentyWordListReadsBackFromThePdf) {
  // Sixteen words of the fixture's dictionary, and four that no grid takes.
  const std::string list =
      "# mots de la semaine\nmaison\nchien\tIl aboie\nniche\ntente\nlande\nmarne\naimer\ntable\nbateau\ncabane\n"
      "orange\ngrande\ndanger\nnacre\nécran\ncrème\nété\nporte-clé\n" + std::string(40, 'a') + "\nzorglub\n";
  const std::string words = Write("semaine.txt", list);
  const std::string pdf = install_.Path("semaine.pdf");
  const DicoRun run = Dico(folder_ + "print grid --words '" + words + "' --seed 11 --pdf '" + pdf + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<PrintedGrid> grids;
  std::vector<std::string> refusals;
  ReadReport(run.out, grids, refusals);
  // In the order of the list, one word for each reason. "été" has three letters but five bytes in
  // UTF-8, so being too short shows that letters are counted, not bytes.
  const std::vector<std::string> expectedRefusals = {
      "été : trop court (4 lettres au moins)",
      "porte-clé : impossible à taper dans une grille (lettres seulement, sans espace ni trait d'union)",
      std::string(40, 'a') + " : trop long (11 lettres au plus)", "zorglub : absent du dictionnaire"};
  EXPECT_EQ(refusals, expectedRefusals);
  // Without this, an empty report would pass through the loop over the grids unchecked.
  ASSERT_FALSE(grids.empty());
  const std::string text = PdfText(pdf);
  // Each grid's rows, in order, on its page; the lines of the text without
  // the spaces between the cells.
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(WithoutSpaces(line));
  std::set<std::string> hidden;
  for (const PrintedGrid& grid : grids) {
    ASSERT_EQ(grid.rows.size(), 9u);
    // Carried from one row to the next, so each search starts where the last row was found and
    // rows out of order fail.
    auto at = lines.begin();
    for (const std::string& row : grid.rows) {
      // The size counts bytes, which equals letters here because the cells hold unaccented
      // capitals.
      ASSERT_EQ(row.size(), 11u) << row;
      at = std::find(at, lines.end(), row);
      ASSERT_NE(at, lines.end()) << "rangée absente du PDF : " << row;
    }
    for (const std::string& word : grid.words) {
      std::istringstream parts(word);
      std::string letters, place;
      int row = 0, col = 0;
      char comma = 0;
      // For "MAISON 2,4 1" this reads MAISON, 2, the comma and 4; the direction is left unread.
      parts >> letters >> row >> comma >> col;
      hidden.insert(letters);
      // The solution page: "MOT : ligne r, colonne c, direction".
      const std::string solution = letters + " : ligne " + std::to_string(row + 1) + ", colonne " + std::to_string(col + 1);
      EXPECT_NE(text.find(solution), std::string::npos) << solution;
    }
  }
  // The sixteen accepted words as the grids hold them: in capitals and without accents, so "écran"
  // is ECRAN and "crème" is CREME.
  const std::set<std::string> listed = {"MAISON", "CHIEN", "NICHE", "TENTE", "LANDE", "MARNE", "AIMER", "TABLE",
                                        "BATEAU", "CABANE", "ORANGE", "GRANDE", "DANGER", "NACRE", "ECRAN", "CREME"};
  // Every accepted word must be hidden somewhere and no other word may be; being a set, it does
  // not show a word hidden twice.
  EXPECT_EQ(hidden, listed);
  for (const std::string& refusal : expectedRefusals) EXPECT_NE(text.find(refusal), std::string::npos) << refusal;
  // The first grid and its solution as pictures, for a person to look at.
  const std::string picture = test::ArtifactsFolder() + "/print-grid";
  // The range ends one page past the number of grids, to take in the first solution page. Only the
  // exit status is checked, not the picture.
  EXPECT_EQ(std::system(("pdftoppm -png -r 70 -f 1 -l " + std::to_string(grids.size() + 1) + " '" + pdf + "' '" +
                         picture + "'").c_str()), 0);
}

TEST_F(DicoPrint, NewGridsAreTheGameDraws) {
  const std::string pdf = install_.Path("tirage.pdf");
  const DicoRun printed = Dico(folder_ + "print grid --count 2 --seed 4 --pdf '" + pdf + "'");
  ASSERT_EQ(printed.status, 0) << printed.err;
  std::vector<PrintedGrid> grids;
  std::vector<std::string> refusals;
  ReadReport(printed.out, grids, refusals);
  ASSERT_EQ(grids.size(), 2u);
  EXPECT_TRUE(refusals.empty());
  // The grid a first game draws with the same seed (its words as
  // "wordlark-dico grid" lists them).
  const DicoRun game = Dico(folder_ + "grid --seed 4");
  ASSERT_EQ(game.status, 0);
  // Only the first grid can be compared, because the second is drawn from a generator that has
  // already moved on. The line break makes the match run to the end of the line, so a direction of
  // 1 cannot match a longer number.
  for (const std::string& word : grids[0].words) EXPECT_NE(game.out.find(word + "\n"), std::string::npos) << word;
  const std::string text = WithoutSpaces(PdfText(pdf));
  // The second grid is looked for in the PDF, which shows that more than the first one is printed.
  for (const std::string& row : grids[1].rows) EXPECT_NE(text.find(row), std::string::npos) << row;
}

TEST_F(DicoPrint, TextGamesPrintTheirPuzzlesAndSolutions) {
  struct Case { std::string kind; std::string solution; };
  const Case cases[] = {
      {"quotation", "Petit à petit, l'oiseau fait son nid."},
      {"quiz", ""},
      {"vixomots", ""},
  };
  for (const Case& c : cases) {
    const std::string pdf = install_.Path(c.kind + ".pdf");
    const DicoRun run = Dico(folder_ + "print " + c.kind + " --count 3 --seed 2 --pdf '" + pdf + "'");
    ASSERT_EQ(run.status, 0) << c.kind << run.err;
    // An empty solution means that the case names no expected sentence; its printed lines are
    // still compared with the PDF below.
    if (!c.solution.empty()) {
      EXPECT_NE(run.out.find(c.solution), std::string::npos) << run.out;
    }
    // Every solution the command wrote is on the solution pages.
    const std::string text = PdfText(pdf);
    std::istringstream lines(run.out);
    int solutions = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      ++solutions;
      EXPECT_NE(text.find(line), std::string::npos) << c.kind << " : " << line;
    }
    // At least three rather than exactly three, since a puzzle may print several solution lines.
    EXPECT_GE(solutions, 3) << c.kind;
    EXPECT_NE(text.find("Solutions"), std::string::npos);
  }
  const std::string picture = test::ArtifactsFolder() + "/print-quotation";
  EXPECT_EQ(std::system(("pdftoppm -png -r 70 -f 1 -l 1 '" + install_.Path("quotation.pdf") + "' '" + picture + "'").c_str()), 0);
}

TEST_F(DicoPrint, VixoMotsWordsFromAListWithTheirClueOrDefinition) {
  const std::string words = Write("vixo.txt", "chien\tIl aboie\nmaison\nzorglub\n");
  const std::string pdf = install_.Path("vixo.pdf");
  // No seed is given, as the VixoMots path for lists does not use one; the output can therefore be
  // compared whole.
  const DicoRun run = Dico(folder_ + "print vixomots --words '" + words + "' --pdf '" + pdf + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  // Fixes the order of the report: each solution followed by a blank line, then the refusals
  // without one.
  EXPECT_EQ(run.out, "chien\n\nmaison\n\nécarté : zorglub : ni indice ni définition\n");
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Indice : Il aboie"), std::string::npos) << text;
  // "maison" has no clue in the list, so its hint falls back to the dictionary, while "chien"
  // keeps the clue after its tab.
  EXPECT_NE(text.find("Indice : Numéro 1"), std::string::npos) << text;  // the fixture's definition of maison
}

TEST_F(DicoPrint, QuizQuestionsFromAListAskTheClueAmongWordsOfItsCategory) {
  install_.WriteMeaningDictionary();
  const std::string words = Write("quiz.txt", "cheval\tIl galope dans le pré\nchien\njument\nmanger\nvite\nzorglub\n");
  const std::string pdf = install_.Path("quiz.pdf");
  const std::string command = folder_ + "print quiz --words '" + words + "' --seed 7 --pdf '" + pdf + "'";
  const DicoRun run = Dico(command);
  ASSERT_EQ(run.status, 0) << run.err;
  // Runs the same command again: without a fixed seed the time would be used, and the questions
  // could differ.
  EXPECT_EQ(Dico(command).out, run.out) << "the same seed asks the same questions";
  // Three answers a question, then "= N" the right one.
  std::istringstream lines(run.out);
  // Starts with one open question, and each blank line opens the next.
  std::vector<std::vector<std::string>> questions(1);
  std::vector<std::string> refusals;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("écarté : ")) refusals.push_back(line.substr(std::string("écarté : ").size()));
    else if (line.empty()) questions.emplace_back();
    else questions.back().push_back(line);
  }
  // The blank line after the last question has opened one more, which stays empty because refusals
  // are filed apart.
  questions.pop_back();
  // "manger" and "vite" are known words but lack two others of their category to serve as wrong
  // answers; "zorglub" fails earlier, for want of a hint.
  const std::vector<std::string> expectedRefusals = {
      "manger : moins de deux autres mots de la même catégorie dans la liste",
      "vite : moins de deux autres mots de la même catégorie dans la liste",
      "zorglub : ni indice ni définition"};
  EXPECT_EQ(refusals, expectedRefusals);
  const std::vector<std::string> asked = {"cheval", "chien", "jument"};
  ASSERT_EQ(questions.size(), asked.size()) << run.out;
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Il galope dans le pré"), std::string::npos) << text;
  // A hint from the definition never writes the word it asks for.
  EXPECT_EQ(text.find("Formes : chiens"), std::string::npos) << text;
  for (size_t i = 0; i < asked.size(); ++i) {
    ASSERT_EQ(questions[i].size(), 4u);
    // Skips the "= " in front, so "= 2" gives 2; the number counts from 1, hence right - 1 below.
    const int right = std::stoi(questions[i][3].substr(2));
    ASSERT_GE(right, 1);
    ASSERT_LE(right, 3);
    EXPECT_EQ(questions[i][size_t(right - 1)], asked[i]);
    std::set<std::string> answers(questions[i].begin(), questions[i].begin() + 3);
    // Compared as sets because the order of the answers depends on the seed. With only three nouns
    // in the list, each question must offer all three.
    EXPECT_EQ(answers, std::set<std::string>(asked.begin(), asked.end())) << "the options are the list's other nouns";
    for (int a = 0; a < 3; ++a) {
      EXPECT_NE(text.find(std::to_string(a + 1) + ". " + questions[i][size_t(a)]), std::string::npos) << text;
    }
  }
  const std::string picture = test::ArtifactsFolder() + "/print-listquiz";
  EXPECT_EQ(std::system(("pdftoppm -png -r 70 -f 1 -l 2 '" + pdf + "' '" + picture + "'").c_str()), 0);
}

TEST_F(DicoPrint, BadRequestsAndListsAreRefusedWithTheirReason) {
  struct Case { std::string args; std::string message; };
  // All the cases share one output path, so a single check after the loop shows that none of them
  // wrote a PDF.
  const std::string pdf = " --pdf '" + install_.Path("x.pdf") + "'";
  // Each case must exit with 2, even the missing list file, since the list belongs to the request
  // and not to the installed data. The PNG-like content gives its length of 10 because the string
  // would otherwise stop at its first zero byte.
  const Case cases[] = {
      {"print grid --words '" + Write("vide.txt", "") + "'" + pdf, "« " + install_.Path("vide.txt") + " » est vide"},
      {"print grid --words '" + Write("bin.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10)) + "'" + pdf, "n'est pas un texte UTF-8"},
      {"print grid --words '" + Write("courts.txt", "un\ndeux\n" + std::string(40, 'z') + "\n") + "'" + pdf,
       "ne peut entrer dans une grille"},
      {"print grid --words '" + install_.Path("absente.txt") + "'" + pdf, "absente.txt"},
      {"print grid", "--pdf SORTIE.pdf"},
      {"print grid --count 0" + pdf, "--count demande un nombre entier de 1 à 200"},
      {"print" + pdf, "print demande ce qu'il faut imprimer"},
      {"print crossword" + pdf, "print imprime grid, quotation, vixomots ou quiz"},
      {"print quotation --words '" + install_.Path("x.txt") + "'" + pdf,
       "--words ne vaut que pour print grid, print vixomots et print quiz"},
      {"print quiz --words '" + Write("seul.txt", "zorglub\tUn inconnu\n") + "'" + pdf, "ne fait une question"},
      {"print grid --length 3" + pdf, "option inconnue pour print : --length"},
  };
  for (const Case& c : cases) {
    const DicoRun run = Dico(folder_ + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(install_.Path("x.pdf")));
  // The request is valid and the grids can be drawn, so only writing the PDF fails: that gives 3
  // instead of 2, with the path in the message.
  const DicoRun unwritable = Dico(folder_ + "print grid --pdf /nonexistent/dossier/x.pdf");
  EXPECT_EQ(unwritable.status, 3);
  EXPECT_NE(unwritable.err.find("/nonexistent/dossier/x.pdf"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace wl
