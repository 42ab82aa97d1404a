// The setup program run as a person runs it, on the small fixture sources,
// against faults: foreign folders, impossible places, bad arguments, two
// installs at once, runs killed at each step. Each case checks the French
// message, the exit code and what is left on disk.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "dict/installstamp.h"
#include "platform/registry.h"
#include "tests/support/wholefile.h"
#include "writers/stampwriter.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int code = -1;    // exit code, or -1 when a signal ended the program
  int signal = 0;   // the signal that ended it
  std::string out, err;
};

class SetupFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/wordlark-faults-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("WORDLARK_HKCU", (root + "/hkcu.reg").c_str(), 1);
    ::unsetenv("WORDLARK_SETUP_KILL_AT");
    // Files of the person's own, beside the folders the cases use.
    std::ofstream(root + "/notes.txt") << "à garder";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  // Runs the setup program with args (already quoted for the shell).
  ToolRun Setup(const std::string& args) {
    const std::string out = root + "/.out", err = root + "/.err";
    const std::string command = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-setup " + args + " >" + out +
                                " 2>" + err;
    const int status = std::system(command.c_str());
    ToolRun run;
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    // The shell reports a program killed by signal n as 128 + n.
    if (run.code > 128) run.signal = run.code - 128, run.code = -1;
    run.out = test::WholeFile(out);
    run.err = test::WholeFile(err);
    fs::remove(out);
    fs::remove(err);
    return run;
  }

  // The small sources of the fixture, the reverse dictionary's included; the
  // fixture's word list stands for the
  // running text whose counts order the meanings, so that no install reads the
  // system's manual pages (the faults tested here do not depend on it).
  static std::string Sources() {
    const std::string f = std::string(std::getenv("WORDLARK_SOURCE")) + "/tests/fixtures/setup/";
    return " --words " + f + "words.txt --thesaurus " + f + "thesaurus.dat --translations-index " + f +
           "translations.index --translations-dict " + f + "translations.dict --kvtml " + f + "kvtml --reverse-index " + f +
           "reverse.index --reverse-dict " + f + "reverse.dict --corpus " + f + "words.txt --threads 2";
  }
  ToolRun Install(const std::string& folder) { return Setup("install --folder '" + folder + "'" + Sources()); }

  // The folder recorded in the registry ("" when none).
  std::string Registered() {
    reg::Hive hive;
    std::string folder;
    if (reg::RegistryFile::CurrentUser().Load(hive).ok() && hive.Find("Wordlark\\Chemin")) {
      static_cast<void>(hive.Find("Wordlark\\Chemin")->ReadString("", folder));
    }
    return folder;
  }

  // No temporary folder of an install is left in root.
  void ExpectNoTemporaries() {
    for (const auto& entry : fs::directory_iterator(root)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
      EXPECT_EQ(name.find(".old-"), std::string::npos) << name;
    }
  }

  std::string root;
};

std::string Line(const std::string& message) { return "wordlark-setup : " + message + "\n"; }

TEST_F(SetupFaults, RefusedPlacesAndRequests) {
  fs::create_directories(root + "/foreign/photos");
  std::ofstream(root + "/foreign/notes.txt") << "mes notes";
  std::ofstream(root + "/foreign/photos/plage.jpg") << "photo";
  std::ofstream(root + "/afile") << "un fichier";
  const std::string usage = "\n\nUsage : wordlark-setup";
  struct Case {
    std::string args;
    int code;
    std::string err;  // the whole standard error, or its start when it ends with the usage
  };
  const Case cases[] = {
      {"install --folder '" + root + "/foreign'" + Sources(), 3,
       Line("Le dossier " + root + "/foreign n'est pas modifié : il n'a pas été créé par wordlark-setup. "
            "Choisissez un dossier vide ou absent.")},
      {"install --folder '" + root + "/afile/W'" + Sources(), 1,
       Line("Impossible de créer le dossier " + root + "/afile : un élément du chemin n'est pas un dossier.")},
      {"install --folder '" + root + "/afile'" + Sources(), 3,
       Line("Le dossier " + root + "/afile n'est pas modifié : ce n'est pas un dossier. "
            "Choisissez un dossier vide ou absent.")},
      {"install --folder /proc/wordlark" + Sources(), 1, "wordlark-setup : Impossible de créer le dossier /proc/wordlark.tmp-"},
      {"install --folder /" + Sources(), 3,
       Line("Le dossier / ne peut pas recevoir l'installation : donnez un sous-dossier.")},
      {"install --folder ''" + Sources(), 2, "wordlark-setup : --folder demande une valeur non vide" + usage},
      {"install --threads -1" + Sources(), 2, "wordlark-setup : --threads demande un nombre entier de 1 à 1024" + usage},
      {"install --threads 99999999999999999999" + Sources(), 2,
       "wordlark-setup : --threads demande un nombre entier de 1 à 1024" + usage},
      {"install --folder", 2, "wordlark-setup : --folder demande une valeur" + usage},
      {"where", 1,
       Line("aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin est absente ; lancez wordlark-setup "
            "install.")},
      {"verify --folder '" + root + "/absent'", 1,
       Line("Impossible d'ouvrir le dossier " + root + "/absent : fichier ou dossier introuvable.")},
      {"show grid --folder '" + root + "/afile'", 1,
       Line("Impossible d'ouvrir le dossier " + root + "/afile : un élément du chemin n'est pas un dossier.")},
      {"frobnicate", 2, "wordlark-setup : commande inconnue : frobnicate" + usage},
      // Control characters typed by the user are shown escaped, never sent raw.
      {"\"$(printf '\\033[2Jbogus\\007')\"", 2, "wordlark-setup : commande inconnue : \\x1b[2Jbogus\\x07" + usage},
      {"verify --folder \"$(printf 'dossier\\033[31mrouge')\"", 1,
       Line("Impossible d'ouvrir le dossier dossier\\x1b[31mrouge : fichier ou dossier introuvable.")},
      {"show quiz --folder \"$(printf 'un\\nautre')\"", 1,
       Line("Impossible d'ouvrir le dossier un\\nautre : fichier ou dossier introuvable.")},
  };
  for (const Case& c : cases) {
    const ToolRun run = Setup(c.args);
    EXPECT_EQ(run.signal, 0) << c.args;
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.args;
    if (c.err.back() == '\n') {
      EXPECT_EQ(run.err, c.err) << c.args;
    }
    for (char control : {'\x1b', '\x07', '\r'}) EXPECT_EQ(run.err.find(control), std::string::npos) << c.args;
  }
  // Nothing the person owns was touched, nothing was left behind.
  EXPECT_EQ(test::WholeFile(root + "/foreign/notes.txt"), "mes notes");
  EXPECT_EQ(test::WholeFile(root + "/foreign/photos/plage.jpg"), "photo");
  EXPECT_EQ(test::WholeFile(root + "/afile"), "un fichier");
  EXPECT_EQ(test::WholeFile(root + "/notes.txt"), "à garder");
  EXPECT_FALSE(fs::exists("/proc/wordlark.tmp-0"));
  ExpectNoTemporaries();
  EXPECT_EQ(Registered(), "");
}

TEST_F(SetupFaults, AReadOnlyPlaceIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes into read-only folders";
  fs::create_directories(root + "/ro");
  fs::permissions(root + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
  const ToolRun run = Install(root + "/ro/W");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err.rfind("wordlark-setup : Impossible de créer le dossier " + root + "/ro/W.tmp-", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(" : permission refusée.\n"), std::string::npos) << run.err;
  fs::permissions(root + "/ro", fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(root + "/ro"));
}

TEST_F(SetupFaults, ReplacesOnlyItsOwnFolderAndNothingElseInIt) {
  const std::string folder = root + "/Wordlark";
  ASSERT_EQ(Install(folder).code, 0);
  EXPECT_EQ(Registered(), folder + "/");
  InstallStamp stamp;
  ASSERT_TRUE(ReadInstallStamp(folder, stamp).ok());
  EXPECT_TRUE(stamp.hasLibrary);
  EXPECT_EQ(stamp.librarySize, fs::file_size(folder + "/INDEX.so"));

  // A file of the person's own inside the installed folder: refused, kept.
  std::ofstream(folder + "/DEF/mes-notes.txt") << "à moi";
  ToolRun run = Install(folder);
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(run.err, Line("Le dossier " + folder + " n'est pas modifié : il contient DEF/mes-notes.txt, que "
                          "wordlark-setup n'a pas écrit. Déplacez-le ou choisissez un autre dossier."));
  EXPECT_EQ(test::WholeFile(folder + "/DEF/mes-notes.txt"), "à moi");
  fs::remove(folder + "/DEF/mes-notes.txt");

  // Its own folder is replaced; an empty folder is used.
  EXPECT_EQ(Install(folder).code, 0);
  fs::create_directory(root + "/Vide");
  EXPECT_EQ(Install(root + "/Vide/").code, 0);
  EXPECT_EQ(Registered(), root + "/Vide/");
  EXPECT_TRUE(fs::exists(root + "/Vide/INDEX.so"));
  EXPECT_EQ(Setup("verify").code, 0);
  ExpectNoTemporaries();
  EXPECT_EQ(test::WholeFile(root + "/notes.txt"), "à garder");
}

TEST_F(SetupFaults, AFolderOfAnEarlierVersionWithoutStampIsReplaced) {
  const std::string folder = root + "/Wordlark";
  ASSERT_EQ(Install(folder).code, 0);
  fs::remove(folder + "/.wordlark-dossier");
  EXPECT_EQ(Setup("where").code, 1) << "the program would refuse its library";
  EXPECT_EQ(Install(folder).code, 0);
  EXPECT_EQ(Setup("where").out, folder + "\n");
  // With anything else in it, at its top or inside one of its folders, it
  // is somebody else's.
  fs::remove(folder + "/.wordlark-dossier");
  for (const char* own : {"lisez-moi.txt", "DEF/mes-notes.txt", "VUVERURE/ARM/RM.M25", "Fonds/photos/chat.bmp"}) {
    fs::create_directories(fs::path(folder + "/" + own).parent_path());
    std::ofstream(folder + "/" + own) << "à moi";
    EXPECT_EQ(Install(folder).code, 3) << own;
    EXPECT_EQ(test::WholeFile(folder + "/" + own), "à moi") << own;
    fs::remove(folder + "/" + own);
  }
  fs::remove(folder + "/Fonds/photos");
  EXPECT_EQ(Install(folder).code, 0) << "once they are gone, the folder is this program's again";
}

TEST_F(SetupFaults, StaleTemporariesOfKilledRunsAreRemovedAndOnlyThose) {
  // Process numbers that are surely free: children that have ended.
  std::vector<pid_t> dead;
  for (int i = 0; i < 3; ++i) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    dead.push_back(pid);
  }
  const std::string stamped = root + "/W.tmp-" + std::to_string(dead[0]);
  const std::string empty = root + "/W.old-" + std::to_string(dead[1]);
  const std::string foreign = root + "/W.tmp-" + std::to_string(dead[2]);
  fs::create_directories(stamped + "/DEF");
  ASSERT_TRUE(WriteInstallStamp(stamped, InstallStamp{}).ok());
  std::ofstream(stamped + "/DEF/DEF_AFFI.DAT") << "à moitié écrit";
  fs::create_directories(empty);
  fs::create_directories(foreign);
  std::ofstream(foreign + "/lettre.txt") << "pas à lui";
  ASSERT_EQ(Install(root + "/W").code, 0);
  EXPECT_FALSE(fs::exists(stamped));
  EXPECT_FALSE(fs::exists(empty));
  EXPECT_EQ(test::WholeFile(foreign + "/lettre.txt"), "pas à lui");
}

TEST_F(SetupFaults, TwoInstallsIntoOneFolderNeverRunAtOnce) {
  const std::string folder = root + "/Wordlark";
  // Another install holds the parent folder.
  const int held = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ToolRun run = Install(folder);
  ::close(held);
  EXPECT_EQ(run.code, 4);
  EXPECT_EQ(run.err, Line("Une autre installation de Wordlark est en cours dans " + root +
                          " : attendez qu'elle se termine."));
  EXPECT_FALSE(fs::exists(folder));
  // Two real ones started together: each either installs or is told to wait.
  const std::string command = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-setup install --folder '" +
                              folder + "'" + Sources() + " >/dev/null 2>&1";
  const std::string both = "(" + command + "; echo $? > " + root + "/.a) & (" + command + "; echo $? > " + root +
                           "/.b) & wait";
  ASSERT_EQ(std::system(both.c_str()), 0);
  const int a = std::stoi(test::WholeFile(root + "/.a")), b = std::stoi(test::WholeFile(root + "/.b"));
  fs::remove(root + "/.a");
  fs::remove(root + "/.b");
  EXPECT_TRUE((a == 0 && (b == 0 || b == 4)) || (b == 0 && a == 4)) << a << " " << b;
  EXPECT_EQ(Setup("verify").code, 0);
  ExpectNoTemporaries();
}

// Killed at each step of replacing an installed folder, and of a first
// install elsewhere: the registry always names a folder that verifies, the
// person's files are untouched, and the next install cleans up and succeeds.
TEST_F(SetupFaults, KilledAtAnyStepTheRegistryNamesAFolderThatVerifies) {
  const std::string folder = root + "/Wordlark";
  ASSERT_EQ(Install(folder).code, 0);
  struct Case {
    std::string target;
    const char* step;
  };
  const Case cases[] = {{folder, "construit"}, {folder, "en-place"}, {folder, "inscrit"},
                        {root + "/Autre", "construit"}, {root + "/Autre2", "en-place"}};
  for (const Case& c : cases) {
    ::setenv("WORDLARK_SETUP_KILL_AT", c.step, 1);
    const ToolRun killed = Install(c.target);
    ::unsetenv("WORDLARK_SETUP_KILL_AT");
    EXPECT_EQ(killed.signal, SIGKILL) << c.step << " " << killed.err;
    const std::string registered = Registered();
    EXPECT_TRUE(registered == folder + "/" || registered == c.target + "/") << c.step << " " << registered;
    const ToolRun verify = Setup("verify");
    EXPECT_EQ(verify.code, 0) << c.step << "\n" << verify.out << verify.err;
    EXPECT_EQ(test::WholeFile(root + "/notes.txt"), "à garder");
  }
  // The next install into each folder removes what the killed runs left there.
  ASSERT_EQ(Install(root + "/Autre").code, 0);
  ASSERT_EQ(Install(root + "/Autre2").code, 0);
  ASSERT_EQ(Install(folder).code, 0);
  EXPECT_EQ(Registered(), folder + "/");  // a complete folder that the killed run put in place before recording it
  ExpectNoTemporaries();
}

TEST_F(SetupFaults, WhereSaysWhyThereIsNoFolder) {
  struct Case {
    std::string value;
    std::string err;
  };
  const std::string missing = "aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ";
  const Case cases[] = {
      {"", Line(missing + "ne donne aucun dossier (valeur par défaut absente, vide ou d'un autre type).")},
      {"/" + std::string(299, 'a'),
       Line("le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin dépasse 259 caractères : /" +
            std::string(59, 'a') + "…")},
      {root + "/absent/", Line("La bibliothèque " + root + "/absent/INDEX.so ne peut pas être vérifiée avant son "
                               "chargement. Marque d'installation absente : " + root +
                               "/absent/.wordlark-dossier. Réinstallez Wordlark avec wordlark-setup install.")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(reg::RegistryFile::CurrentUser()
                    .Update([&](reg::Hive& hive) {
                      reg::Key* key = nullptr;
                      Status s = hive.Open("Wordlark\\Chemin", key);
                      if (s.ok()) key->SetString("", c.value);
                      return s;
                    })
                    .ok());
    const ToolRun run = Setup("where");
    EXPECT_EQ(run.code, 1) << c.value;
    EXPECT_EQ(run.err, c.err);
  }
}


// Changes the byte at offset of the file at path.
void FlipByte(const std::string& path, std::streamoff offset) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(offset);
  const char byte = static_cast<char>(file.get() ^ 0x20);
  file.seekp(offset);
  file.put(byte);
}

// verify refuses (exit 1, the file named on its output) every folder that the
// program refuses at start-up or whose answers would be wrong: the stamp, the
// folder's INDEX.so against it, the pictures, the rhyme files and their
// checksums, two numbered sets swapped. show refuses a set whose index has
// one byte changed.
TEST_F(SetupFaults, VerifyRefusesWhatTheProgramRefuses) {
  const std::string folder = root + "/Wordlark", copy = root + "/Copie";
  ASSERT_EQ(Install(folder).code, 0);
  const ToolRun sound = Setup("verify --folder '" + folder + "'");
  ASSERT_EQ(sound.code, 0) << sound.out << sound.err;
  struct Case {
    const char* file;  // the file attacked, named in the output
    std::function<void(const std::string&)> attack;
  };
  const Case cases[] = {
      {"INDEX.so", [](const std::string& p) { fs::remove(p); }},
      {"INDEX.so", [](const std::string& p) { FlipByte(p, static_cast<std::streamoff>(fs::file_size(p) / 2)); }},
      {".wordlark-dossier", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "pas une marque\n"; }},
      {"Fonds/RuviZoru.bmp", [](const std::string& p) { fs::resize_file(p, 0); }},
      {"Fonds/palmarès.bmp", [](const std::string& p) { fs::remove(p); }},
      {"VUVERURE/ARM/RM.M05", [](const std::string& p) { FlipByte(p, static_cast<std::streamoff>(fs::file_size(p) / 2)); }},
      {"VUVERURE/ARM/RM.I03", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 5); }},
      {"VUVERURE/ARM/RM.CRC", [](const std::string& p) { fs::remove(p); }},
      {"PENDU/PENDU.DAT", [&](const std::string& p) {
         fs::rename(p, p + ".x");
         fs::rename(copy + "/Crypto2/Crypto2.DAT", p);
         fs::rename(p + ".x", copy + "/Crypto2/Crypto2.DAT");
       }},
      {"Quizz/QUIZZ.IDX", [](const std::string& p) { FlipByte(p, 42); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string path = copy + "/" + c.file;
    c.attack(path);
    const ToolRun run = Setup("verify --folder '" + copy + "'");
    EXPECT_EQ(run.code, 1) << c.file << "\n" << run.out << run.err;
    EXPECT_NE(run.out.find(path), std::string::npos) << c.file << "\n" << run.out;
    EXPECT_NE(run.out.find("INCOHÉRENCES"), std::string::npos) << c.file;
  }
  for (const auto& [what, file] : {std::pair{"quiz", "Quizz/QUIZZ.IDX"}, std::pair{"pendu", "PENDU/PENDU.IDX"},
                                   std::pair{"crypto", "Crypto2/Crypto2.IDX"}}) {
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string path = copy + "/" + file;
    FlipByte(path, 42);  // an entry of the body's block 0
    const ToolRun run = Setup(std::string("show ") + what + " --folder '" + copy + "'");
    EXPECT_EQ(run.code, 1) << what << "\n" << run.out;
    EXPECT_EQ(run.err, Line(path + " : bloc 0 corrompu (octets 40 à " + std::to_string(fs::file_size(path) - 5) +
                            ", somme de contrôle)"))
        << what;
    EXPECT_EQ(run.out, "") << what;
  }
  fs::remove_all(copy);
}

}  // namespace
}  // namespace wl
