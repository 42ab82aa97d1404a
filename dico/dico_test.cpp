// Runs wordlark-dico as a process on the small installed folder.
#include <gtest/gtest.h>
#include <regex.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "dict/textnorm.h"
#include "history/historystore.h"
#include "platform/cp1252.h"
#include "search/rhymefiles.h"
#include "search/rhymesearch.h"
#include "tests/support/dicorun.h"
#include "tests/support/installation.h"
#include "tests/support/wholefile.h"
#include "writers/defstore.h"
#include "writers/rhymewriter.h"

namespace wl {
namespace {

using test::Dico;
using test::DicoRun;

TEST(Dico, CommandsAndTheirAnswers) {
  test::Installation install;
  install.WriteComplete();
  // The prefix ends in a space and stands before the command. The quotes are for the shell that
  // runs the line.
  const std::string folder = "--folder '" + install.folder() + "' ";
  struct Case { std::string args; int status; std::string out; };
  // The seven letters of ECRANEZ yield five-letter words, so without --length an answer need not
  // use every letter. Accents and case in a request do not count: ÉCRAN finds écran. A word with
  // two meanings, such as niche, appears once in an anagram list with its first Numot, 4, while
  // define prints entries 4 and 5 with a blank line between them. The refused row of 27 letters is
  // past the limit of 25.
  const Case cases[] = {
      {"anagram NOSIAM", 0, "aimons\t2\nmaison\t1\n"},
      {"anagram maisonelan --length 4", 0,
       "aime\t29\naimé\t28\namis\t16\nanna\t54\nélan\t9\nlies\t41\nmais\t15\n"
       "noël\t94\noeil\t132\nsala\t45\nsale\t44\nsima\t19\n"},
      {"anagram ECRANEZ", 0,
       "ancre\t75\nancré\t80\ncaner\t78\ncarne\t76\ncrane\t72\ncrâne\t73\nécran\t74\n"
       "nacre\t71\nnacré\t79\nrance\t77\n"},
      {"anagram niche", 0, "chien\t3\nchine\t6\nniche\t4\n"},
      {"anagram été --length 3", 0, "été\t7\n"},
      {"anagram zzz", 1, ""},
      {"check ÉCRAN", 0, "74\n"},
      {"check maisons", 1, ""},
      {"define niche", 0, "[bleu] niche, mot d'essai\n[noir] Numéro 4\n\n[bleu] niche, mot d'essai\n[noir] Numéro 5\n"},
      {"define ELAN", 0, "[bleu] élan, mot d'essai\n[noir] Numéro 9\n"},
      {"define maisons", 1, ""},
      {"anagram ''", 2, ""},
      {"anagram abc1", 2, ""},
      {"anagram abcdefghijklmnopqrstuvwxyza", 2, ""},
      {"anagram abc --length 0", 2, ""},
      {"frobnicate", 2, ""},
  };
  for (const Case& c : cases) {
    DicoRun run = Dico(folder + c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    // For a refused request this test looks at the exit code alone; the wording is compared in
    // EachFaultHasOneClearMessage.
    if (c.status != 2) {
      EXPECT_EQ(run.out, c.out) << c.args;
    }
  }
  EXPECT_NE(Dico("--help").out.find("anagram LETTRES"), std::string::npos);
  DicoRun draw = Dico("draw --seed 5");
  EXPECT_EQ(draw.status, 0);
  // Ten letters and the newline.
  EXPECT_EQ(draw.out.size(), 11u);
  EXPECT_EQ(draw.out, Dico("draw --seed 5").out);
  // A folder that cannot be opened gives 3, kept apart from 1, which means that the word or
  // letters found nothing.
  EXPECT_EQ(Dico("--folder /nonexistent anagram abc").status, 3);
}

// The searches by meaning, from English and in several words, and the
// filters of every search, on the dictionary of the searches by meaning.
TEST(Dico, MeaningEnglishSeveralWordsAndFilters) {
  test::Installation install;
  install.WriteComplete();
  // The Numots expected below belong to this second dictionary: 3 is cheval here, whereas it is
  // chien in the first test.
  install.WriteMeaningDictionary();
  const std::string folder = "--folder '" + install.folder() + "' ";
  struct Case { std::string args; int status; std::string out; };
  const Case cases[] = {
      {"meaning petit cheval", 0,
       "poney\t12\ncanasson\t2\nétalon\t5\njument\t7\npoulain\t13\nmenu\t9\nminuscule\t10\nbidet\t1\n"},
      {"meaning chevaux --length 6", 0, "étalon\t5\njument\t7\n"},
      {"meaning cheval --pattern 'p?""?""?""?'", 0, "poney\t12\n"},
      {"meaning cheval --category nom --gender féminin", 0, "jument\t7\n"},
      {"meaning cheval --json --length 5", 0,
       "[{\"word\": \"poney\", \"numot\": \"12\", \"category\": \"nom\"}, "
       "{\"word\": \"bidet\", \"numot\": \"1\", \"category\": \"nom\"}]\n"},
      {"meaning girafe", 1, ""},
      {"meaning", 2, ""},
      {"meaning cheval --pattern '?""?'", 2, ""},
      {"english nag", 0, "canasson\t2\nbidet\t1\n"},
      {"english to eat", 0, "manger\t8\n"},
      {"english small --category adjectif", 0, "menu\t9\npetit\t11\n"},
      {"english giraffe", 1, ""},
      {"anagram poneybidet --words 2", 0, "bidet poney\t1 12\n"},
      {"anagram poneybidet --words 2 --min 6", 1, ""},
      {"anagram poneybidet --words 4", 2, ""},
      {"anagram poney --words 2 --length 2", 2, ""},
      {"anagram mange", 0, "mange\t8\nmangé\t8\n"},
      {"anagram mange --lemmas", 1, ""},
      {"anagram mangere --category verbe --lemmas", 0, "manger\t8\n"},
      {"anagram mange --json", 0,
       "[{\"word\": \"mange\", \"numot\": \"8\", \"category\": \"verbe\"}, "
       "{\"word\": \"mangé\", \"numot\": \"8\", \"category\": \"verbe\"}]\n"},
      {"crossword 'p?""?""?""?' --category nom", 0, "petit\t11\nponey\t12\n"},  // petit is a noun too
      {"crossword 'p?""?""?""?' --category adjectif", 0, "petit\t11\n"},
      {"rhyme '*al' --lemmas", 0, "cheval\t3\n"},
      {"rhyme '*al' --category verbe", 1, ""},
      {"anagram mange --category pronom", 2, ""},
      {"anagram mange --gender neutre", 2, ""},
      {"crossword 'p?""?""?""?' --min 3", 2, ""},
  };
  for (const Case& c : cases) {
    DicoRun run = Dico(folder + c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    if (c.status != 2) {
      EXPECT_EQ(run.out, c.out) << c.args;
    }
  }
  const std::string help = Dico("--help").out;
  for (const char* option : {"meaning MOT", "english MOT", "--words 2|3", "--min N", "--pattern", "--category",
                             "--gender", "--lemmas", "--json"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // The earlier dictionary, without the meaning index, says so.
  std::filesystem::remove(install.Path("DEF/DEF_SENS.IND"));
  // Removing the one index stops this search with 3, as missing data, and not with 1, which would
  // claim that no word has this meaning.
  DicoRun missing = Dico(folder + "meaning cheval");
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.err.find("Recherche par le sens impossible"), std::string::npos) << missing.err;
}

// Each fault gives one French message on standard error, naming what is
// wrong, and its documented exit code; nothing else is printed.
TEST(Dico, EachFaultHasOneClearMessage) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = install.folder();
  // The usage follows the message after a blank line. Expected texts stop at its first words, so
  // the list of options can change without touching this test.
  const std::string usage = "\n\nUsage : wordlark-dico";
  struct Case {
    std::string prefix, args;
    int status;
    std::string err;  // the whole of standard error, or its start when it ends with the usage
  };
  // The prefix sets an environment variable for the command, here one that points the registry at
  // a file that does not exist. A seed past 4294967295 is reported as out of bounds, even with
  // twenty digits, while -3 is reported as not being such a number. The control characters come
  // from printf run by the shell; the newline sits inside the word because the shell strips
  // trailing ones from a substitution.
  const Case cases[] = {
      {"WORDLARK_HKCU=/nonexistent/hkcu.reg", "check chien", 3,
       "wordlark-dico : Exécution Impossible ! Clé HKEY_CURRENT_USER\\Wordlark\\Chemin Introuvable.\n"},
      {"", "--folder /nonexistent anagram abc", 3,
       "wordlark-dico : Impossible d'ouvrir le dossier /nonexistent : fichier ou dossier introuvable.\n"},
      {"", "--folder '' check chien", 2, "wordlark-dico : --folder demande un dossier (chemin non vide)" + usage},
      {"", "draw --seed 99999999999999999999", 2,
       "wordlark-dico : --seed demande un nombre entier de 0 à 4294967295 : 99999999999999999999 est hors de ces "
       "bornes" + usage},
      {"", "draw --seed -3", 2,
       "wordlark-dico : --seed demande un nombre entier de 0 à 4294967295 : « -3 » n'en est pas un" + usage},
      {"", "draw --date 2026-02-30", 2, "wordlark-dico : --date demande une date AAAA-MM-JJ (depuis 1970)" + usage},
      {"", "draw --date 2026-12-18 --seed 4", 2, "wordlark-dico : --seed et --date ne vont pas ensemble" + usage},
      {"", "anagram abc --length 26", 2,
       "wordlark-dico : --length demande un nombre entier de 1 à 25 : 26 est hors de ces bornes" + usage},
      // Control characters typed by the user are shown escaped, on one line.
      {"", "--folder '" + folder + "' check \"$(printf '\\033[31mchien')\"", 1,
       "wordlark-dico : « \\x1b[31mchien » n'est pas dans le dictionnaire\n"},
      {"", "--folder '" + folder + "' define \"$(printf 'cha\\nt')\"", 1,
       "wordlark-dico : « cha\\nt » n'est pas dans le dictionnaire\n"},
      {"", "--folder \"$(printf 'dossier\\033[31mrouge')\" anagram abc", 3,
       "wordlark-dico : Impossible d'ouvrir le dossier dossier\\x1b[31mrouge : fichier ou dossier introuvable.\n"},
      {"", "\"--$(printf '\\033]0;titre\\007')\"", 2,
       "wordlark-dico : option inconnue : --\\x1b]0;titre\\x07" + usage},
  };
  for (const Case& c : cases) {
    const DicoRun run = Dico(c.args, c.prefix);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.args;
    // An expected text that ends in a newline is the complete error output, so nothing may follow
    // it. The others were compared as a beginning only.
    if (c.err.back() == '\n') {
      EXPECT_EQ(run.err, c.err) << c.args;
    }
    // The newline is left out of this list because the messages themselves end with one and the
    // usage takes further lines.
    for (char control : {'\x1b', '\x07', '\r'}) {
      EXPECT_EQ(run.err.find(control), std::string::npos) << "no control character reaches the terminal: " << c.args;
    }
  }
}

// The day's challenge is the same for everyone that day and changes with the
// day; a grid's challenge too.
TEST(Dico, TheDailyDrawDependsOnTheDateOnly) {
  // A recorded value: a change in how the date seeds the generator, or in how letters are drawn
  // from it, breaks this line. No installation has been made at this point, so the draw works
  // without a dictionary.
  EXPECT_EQ(Dico("draw --date 2026-12-18").out, "NCNYQUFEAE\n");
  EXPECT_NE(Dico("draw --date 2026-12-19").out, Dico("draw --date 2026-12-18").out);
  test::Installation install;
  install.WriteComplete();
  const std::string grid = "--folder '" + install.folder() + "' grid --date ";
  const DicoRun day = Dico(grid + "2026-12-18");
  // The grid does need the folder. Two separate runs for the same date must print the same grid.
  EXPECT_EQ(day.status, 0) << day.err;
  EXPECT_EQ(day.out, Dico(grid + "2026-12-18").out);
}

TEST(Dico, StatsAndExportOfTheHistory) {
  // The process number in the name keeps test processes running at the same time off each other's
  // history.
  const std::string path = std::filesystem::temp_directory_path() / ("dico-history-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path);
  {
    // The inner block closes the store before wordlark-dico opens the same file. The folder was
    // removed just above, so Open has to create it.
    HistoryStore store;
    ASSERT_TRUE(store.Open(path + "/history.sqlite").ok());
    // After the leading 0, the values follow the columns of the exported file: date, player, game,
    // points, seconds, finished, challenge, counted, letters and words. The second game is
    // unfinished and has a negative score.
    GameRecord a{0, "2026-12-18 10:00:00", "Ana", "RuviZoru", 96, 80, true, "", true, "ECRTAISONL", {"RECTIONS", "ROC"}};
    GameRecord b{0, "2026-12-18 11:00:00", "Bob", "VixoMots", -3, 40, false, "", true, "MAISON", {"Z"}};
    ASSERT_TRUE(store.Record(a).ok());
    ASSERT_TRUE(store.Record(b).ok());
  }
  const std::string env = "WORDLARK_HISTORY='" + path + "/history.sqlite'";
  DicoRun json = Dico("stats --json", env);
  EXPECT_EQ(json.status, 0) << json.err;
  // Bob's unfinished game lasted 40 seconds but gives 0 as the fastest time. Its lone word "Z"
  // gives no best word, and its score of -3 is still the best one and the average.
  EXPECT_EQ(json.out,
            "[{\"jeu\": \"RuviZoru\", \"parties\": 1, \"gagnees\": 1, \"meilleur\": 96, \"moyenne\": 96.0, "
            "\"meilleur_mot\": \"RECTIONS\", \"plus_rapide\": 80, \"serie\": 0, \"plus_longue_serie\": 0}, "
            "{\"jeu\": \"VixoMots\", \"parties\": 1, \"gagnees\": 0, \"meilleur\": -3, \"moyenne\": -3.0, "
            "\"meilleur_mot\": \"\", \"plus_rapide\": 0, \"serie\": 0, \"plus_longue_serie\": 0}]\n");
  DicoRun text = Dico("stats --game RuviZoru --export '" + path + "/h.csv'", env);
  EXPECT_EQ(text.status, 0) << text.err;
  // The text form writes averages with a decimal comma, 96,0, where the JSON form has a point.
  EXPECT_EQ(text.out,
            "RuviZoru\n  parties jouées : 1\n  gagnées : 1\n  meilleur score : 96 points\n  moyenne : 96,0 points\n"
            "  meilleur mot : RECTIONS\n  partie la plus rapide : 80 s\n  défis du jour d'affilée : 0 (record : 0)\n");
  // The --game filter applies to the export as well: Bob's row is absent. Lines end in CR LF and
  // the words of a game are joined by a space in one column.
  EXPECT_EQ(test::WholeFile(path + "/h.csv"),
            "date,pseudo,jeu,points,secondes,fini,defi,compte,partie,mots\r\n"
            "2026-12-18 10:00:00,Ana,RuviZoru,96,80,1,,1,ECRTAISONL,RECTIONS ROC\r\n");
  EXPECT_EQ(Dico("stats --pseudo Zoé", env).status, 1);
  std::filesystem::remove_all(path);
}

TEST(Dico, TheFolderValueMustNameAFolder) {
  test::Installation install;
  install.WriteComplete();
  const std::string noFolder =
      "wordlark-dico : aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ne donne aucun dossier.\n";
  // The commands in this test leave out --folder, since the option would take the place of the
  // value being tested.
  install.SetFolderValue("");
  EXPECT_EQ(Dico("check chien").err, noFolder);
  // The same default value now holds an integer in place of a text. That gives a message about its
  // type, distinct from the one for an empty value.
  install.SetInteger("Wordlark\\Chemin", "", 7);
  const DicoRun wrongType = Dico("check chien");
  EXPECT_EQ(wrongType.status, 3);
  EXPECT_EQ(wrongType.err,
            "wordlark-dico : Type de données incorrect pour '' (valeur par défaut de la clé Wordlark\\Chemin)\n");
}

// The tool runs its own INDEX.so: a damaged or foreign one in the folder it
// reads is never loaded.
TEST(Dico, TheLibraryOfTheFolderReadIsNeverLoaded) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = "--folder '" + install.folder() + "' ";
  // Cut to 4096 bytes, the library cannot be loaded, so a correct answer shows that the tool used
  // its own copy.
  std::filesystem::resize_file(install.Path("INDEX.so"), 4096);
  EXPECT_EQ(Dico(folder + "check chien").out, "3\n");
  std::ofstream(install.Path("INDEX.so"), std::ios::trunc) << "ceci n'est pas une bibliothèque";
  // Without --folder the path comes from the registry value, so both ways of finding the folder
  // are covered.
  const DicoRun run = Dico("check chien");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "3\n");
}

TEST(Dico, ADefinitionsIndexSwappedForAnotherFileIsReported) {
  test::Installation install;
  install.WriteComplete();
  // The copied file is a valid index under the wrong name, so its contents alone would not look
  // damaged. The refusal has to come from the identity stored in it.
  std::filesystem::copy_file(install.Path("Quizz/QUIZZ.IDX"), install.Path("DEF/DEF_AFFI.IDX"),
                             std::filesystem::copy_options::overwrite_existing);
  const DicoRun run = Dico("define chien");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  // The index carries the identity of its name (index/FORMAT.md).
  const std::string path = install.Path("DEF/DEF_AFFI.IDX");
  EXPECT_EQ(run.err, "wordlark-dico : Problème d'ouverture de " + path + ".\n" + path +
                         " : ce fichier porte le nom d'un autre (fichiers échangés ou renommés)\n");
}

// Rhyme files of two checksum blocks for the six-letter words ("aature" to
// "zzture"), one byte of block 1 changed: a search that reads that block
// exits with code 3 and names the file and the block, printing no word; one
// that stays on block 0 answers. A changed byte of a one-block file is
// refused before any search.
TEST(Dico, ADamagedRhymeBlockIsReportedNeverAnswered) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = "--folder '" + install.folder() + "' ";
  // The number in the extension is one less than the word length: M04 holds the five-letter words,
  // niche among them, and M05 those of six letters.
  std::string path = install.Path("VUVERURE/ARM/RM.M04");
  std::string bytes = test::WholeFile(path);
  // Flipping a single bit guarantees that the byte changes, whatever its value was.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  DicoRun run = Dico(folder + "crossword 'n?che'");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  // rfind with position 0 tests how the text begins; the end of the message, after the block
  // number, is left open.
  EXPECT_EQ(run.err.rfind("wordlark-dico : Impossible d'ouvrir le fichier « " + path + " » : bloc 0 ", 0), 0u) << run.err;

  std::vector<RhymeWord> words;
  for (char a = 'a'; a <= 'z'; ++a) {
    // The size is read before the word is added, so Numots run from 1 to 26 × 26 = 676, in
    // alphabetical order.
    for (char b = 'a'; b <= 'z'; ++b) words.push_back({std::string{a, b} + "ture", NumotOf(int(words.size()) + 1)});
  }
  ASSERT_TRUE(WriteRhymeFiles(install.Path("VUVERURE/ARM"), words).ok());
  path = install.Path("VUVERURE/ARM/RM.M05");
  bytes = test::WholeFile(path);
  // Record 660 is z (25 × 26 = 650) plus k (10). The 676 records cover bytes 0 to 38531, hence 57
  // bytes each, and 660 × 57 = 37620 lies beyond 32768, where block 1 begins.
  bytes[660 * kRhymeRecordLength + kRhymeFoldedAt] ^= 0x01;  // "zkture", block 1
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  // The first request narrows the search to words in z, inside the damaged block. The other two
  // fix no first letter, so their search has to reach that block too, and the words matched in
  // block 0 must not be printed.
  for (const char* request : {"crossword 'z?????" "'", "crossword '??ture'", "rhyme '*ture'"}) {
    run = Dico(folder + request);
    EXPECT_EQ(run.status, 3) << request;
    EXPECT_EQ(run.out, "") << request;
    EXPECT_EQ(run.err, "wordlark-dico : Le fichier de rimes « " + path +
                           " » est endommagé : bloc 1 (octets 32768 à 38531), somme de contrôle fausse.\n")
        << request;
  }
  // The 26 words in a take the first 26 × 57 = 1482 bytes, well inside block 0, so this answer is
  // complete in spite of the damage.
  run = Dico(folder + "crossword 'a?????" "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 26);
}

TEST(Dico, ADamagedBlockIsReportedNeverAnsweredAsAbsent) {
  test::Installation install;
  install.WriteComplete();
  const std::string path = install.Path("VUVERURE/VUVERURE.IND");
  // Opening for both reading and writing keeps the existing contents; an output stream alone would
  // empty the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(40 + 2);  // the body's first entry, block 0
  file.put('\x7f');
  // The changed byte has to reach the disk before another process reads the file.
  file.close();
  // maisons is absent from the sound dictionary and would normally exit with 1. Here the block
  // that would prove its absence is damaged, so the answer must be 3.
  for (const char* command : {"check maison", "check maisons", "anagram NOSIAM", "define maison"}) {
    DicoRun run = Dico("--folder '" + install.folder() + "' " + command);
    EXPECT_EQ(run.status, 3) << command;
    EXPECT_NE(run.err.find(path + " : bloc 0 corrompu"), std::string::npos) << command << ": " << run.err;
  }
}

// A command-line argument quoted for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so an apostrophe closes the quoted part, adds an
  // escaped one and opens the next: d'hui becomes 'd'\''hui'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

TEST(Dico, PatternRequestsAreRefusedAsThePanelRefusesThem) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = "--folder '" + install.folder() + "' ";
  struct Case { std::string args; int status; };
  // A crossword pattern refuses the star, and a rhyme needs one and refuses the question mark.
  // Twenty-five letters plus a star are too long, and α has no place in Windows-1252. '*zzz' is
  // well formed but matches no word, hence 1 and not 2.
  const Case cases[] = {
      {"crossword 'ab*'", 2}, {"rhyme 'ab?'", 2}, {"rhyme abc", 2}, {"crossword a", 2},
      {"rhyme '*-tion'", 2}, {"crossword ''", 2}, {"rhyme 'abcdefghijklmnopqrstuvwxy*'", 2},
      {"crossword '?α'", 2}, {"rhyme '*zzz'", 1}, {"crossword 'n?che'", 0}, {"rhyme 'NI*'", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Dico(folder + c.args).status, c.status) << c.args;
  EXPECT_EQ(Dico(folder + "crossword 'n?che'").out, "niche\t4\n");
  // The pattern is folded to "reme", so it finds écrémé, whose accents differ from those typed.
  EXPECT_EQ(Dico(folder + "rhyme '*RÈME'").out, "crème\t34\nécrémé\t35\n");
  EXPECT_EQ(Dico("--folder /nonexistent rhyme '*tion'").status, 3);
  // Needs WORDLARK_BIN in the environment. Error output is redirected into the pipe because popen
  // captures standard output only.
  const std::string refused = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-dico " + folder + "crossword 'ab*' 2>&1";
  FILE* pipe = ::popen(refused.c_str(), "r");
  char line[256] = {};
  // fgets stops after the first newline, so what is compared below is the first line of the
  // message and not the usage.
  ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
  ::pclose(pipe);
  EXPECT_STREQ(line, "wordlark-dico : Joker * interdit.\n");
}

// The words of a list that the rhyme files hold: at most 25 characters, all
// in code page 850 (œ is not).
std::vector<std::string> RhymeFileWords(const std::vector<std::string>& words1252) {
  std::vector<std::string> kept;
  unsigned char record[kRhymeRecordLength];
  for (const std::string& w : words1252) {
    // The writer's own function decides, so the expected list follows the same limits as the
    // files. The Numot is a placeholder and the record is overwritten each time; only the success
    // of the call is used.
    if (MakeRhymeRecord({w, "    1"}, record)) kept.push_back(w);
  }
  return kept;
}

// The words (UTF-8, sorted) whose folded form matches the pattern read as a
// regular expression: "?" one character, "*" one or more.
std::vector<std::string> RegexScan(const std::vector<std::string>& words1252, const std::string& pattern) {
  // The anchors make the pattern cover the whole word: without them "a?" would also match inside
  // longer words.
  std::string expression = "^";
  // The pattern is converted to one byte per character before it is read, so one "?" stands for
  // one letter even when that letter is accented in UTF-8.
  for (char c : FoldedLower(Utf8ToCp1252(pattern))) {
    if (c == '?') {
      expression += ".";
    } else if (c == '*') {
      // The star needs at least one character, so "*tion" does not match a word that is just
      // "tion".
      expression += ".+";
    } else {
      // Other characters stand for themselves. Those with a meaning in a regular expression get a
      // backslash; a hyphen or an apostrophe needs none here.
      if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) expression += '\\';
      expression += c;
    }
  }
  expression += "$";
  regex_t re;
  EXPECT_EQ(::regcomp(&re, expression.c_str(), REG_EXTENDED | REG_NOSUB), 0) << expression;
  // The set sorts the words and drops repeats, as a search prints a word once even when the list
  // holds it several times.
  std::set<std::string> found;
  for (const std::string& w : words1252) {
    if (::regexec(&re, FoldedForm(w).c_str(), 0, nullptr, 0) == 0) found.insert(Cp1252ToUtf8(w));
  }
  ::regfree(&re);
  return {found.begin(), found.end()};
}

// The words of a wordlark-dico answer, sorted.
std::vector<std::string> WordsOf(const std::string& out) {
  std::vector<std::string> words;
  std::istringstream in(out);
  // The word ends at the tab before the Numot; a line without a tab is kept whole.
  for (std::string line; std::getline(in, line);) words.push_back(line.substr(0, line.find('\t')));
  // The program has its own order for captions, so the answer is put in byte order, the order of
  // the set in RegexScan.
  std::sort(words.begin(), words.end());
  return words;
}

// On the fixture folder; on another installed folder and its word list when
// WORDLARK_PATTERN_FOLDER and WORDLARK_PATTERN_WORDS name them (the full-data test).
TEST(Dico, PatternSearchesEqualARegexScanOfTheWordList) {
  // Declared outside the branch so that the fixture folder lasts until the final search; it stays
  // null when another folder is given.
  std::unique_ptr<test::Installation> install;
  std::string folder;
  std::vector<std::string> words;
  const char* fullFolder = std::getenv("WORDLARK_PATTERN_FOLDER");
  const char* fullWords = std::getenv("WORDLARK_PATTERN_WORDS");
  // Both variables must be set; with one alone the test uses the fixture.
  if (fullFolder && fullWords) {
    folder = fullFolder;
    std::ifstream in(fullWords);
    ASSERT_TRUE(in) << fullWords;
    for (std::string line; std::getline(in, line);) {
      // A line that Windows-1252 cannot hold is not in the installed folder.
      if (Cp1252ToUtf8(Utf8ToCp1252(line)) == line) words.push_back(Utf8ToCp1252(line));
    }
  } else {
    install = std::make_unique<test::Installation>();
    install->WriteComplete();
    folder = install->folder();
    for (const DictionaryWord& w : test::FixtureWords()) words.push_back(w.word);
  }
  // Words that the rhyme files cannot hold are dropped from the expected side, otherwise the scan
  // would demand words that no search can return.
  words = RhymeFileWords(words);
  // The patterns put jokers at the start, middle and end and include a hyphen, an apostrophe and
  // an accented capital, which takes them through folding and quoting as well.
  const char* crosswords[] = {"a?", "?a?", "??e", "m?is?n", "ch??n", "?i?e", "??a??", "n?che", "c?e", "?ane",
                              "?r?n?e", "t?r?", "?????e", "s?l?", "?ou?", "??ne?", "r?m?s", "porte-?l?",
                              "?????rd'hui", "?ÂME", "e??", "????nt???e"};
  // Fixed beginnings, fixed endings and several stars in one pattern are mixed, so that words
  // anchored at either end, at both or at neither are compared.
  const char* rhymes[] = {"*tion", "*e", "*es", "re*", "*ion*", "a*", "ma*", "*ant", "*an*", "ch*", "*er",
                          "*eau*", "*re*e", "pr*e*e", "re*ment", "*r*e*e", "*ss*", "t*r*", "*ée", "*ne*e*",
                          "aim*", "*a*a*a", "abai*"};
  for (const auto& [list, command] : {std::pair{std::vector<const char*>(std::begin(crosswords), std::end(crosswords)),
                                                std::string("crossword")},
                                      std::pair{std::vector<const char*>(std::begin(rhymes), std::end(rhymes)),
                                                std::string("rhyme")}}) {
    for (const char* pattern : list) {
      const std::vector<std::string> expected = RegexScan(words, pattern);
      // The quotes also keep the shell from expanding * and ? into file names.
      const DicoRun run = Dico("--folder " + Quoted(folder) + " " + command + " " + Quoted(pattern));
      // No match in the scan must give exit code 1, so an empty answer counts as a result and not
      // as an error.
      EXPECT_EQ(run.status, expected.empty() ? 1 : 0) << command << " " << pattern;
      // Whole lists are compared, so a missing word fails the test just as an extra one does.
      EXPECT_EQ(WordsOf(run.out), expected) << command << " " << pattern;
    }
  }
}

}  // namespace
}  // namespace wl
