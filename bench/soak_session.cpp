// A long scripted session of the whole program, for its memory: the main
// window on the installed folder of $WORDLARK_HKCU (Qt's offscreen platform,
// message boxes answered with their default, a named player), playing every
// game and every search tool in turn until the time is up, round after round.
// Every sampling period it writes one line of the process's memory; at the
// end the first and the last line are compared.
//
// Usage: soak_session [--minutes M] [--sample-seconds S] [--trim] [--only PART]
//                     [--keep-window]
//   --minutes M         length of the session (default 20; decimals allowed)
//   --sample-seconds S  time between two memory lines (default 60)
//   --trim              hands the heap's free pages back to the system after
//                       each round (malloc_trim), to tell freed memory kept by
//                       the allocator from memory still in use
//   --only PART         plays only one part of the round (ruvizoru,
//                       zeravezerav, crypto, vixomots, quiz, search, palmares),
//                       to find which one the memory grows with
//   --pixmap-cache-kib K  Qt's pixmap cache limited to K KiB (Qt's default is
//                       10240), to see what of the growth is that cache
//   --keep-window       leaves the window alive at the end, so that a heap
//                       profiler (heaptrack) lists what it holds as not freed:
//                       two runs of different lengths, compared, show what
//                       grows
// Output (standard output), one line per sample:
//   mem <seconds> rounds=<n> rss=<KiB> anon=<KiB> file=<KiB> heap_used=<KiB>
//       heap_free=<KiB> pixmap_cache=<KiB> combo_items=<n>
// and at the end "start ..." / "end ..." with the first and last samples and
// "growth_kib <end rss - start rss>". Exit 0 when the session ran; 1 when the
// window could not be built.
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QPixmapCache>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/panels.h"
#include "crypto/qt/pnlcrypto.h"
#include "grid/gridmodel.h"
#include "grid/qt/pnlzeravezerav.h"
#include "platform/messages.h"
#include "quiz/qt/pnlquizz.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "search/qt/pnlanagrammes.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/pnlpalmares.h"
#include "vixomots/qt/pnlvixomots.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  double minutes = 20;
  double sampleSeconds = 60;
  bool trim = false;
  std::string only;  // empty: the whole round
  bool keepWindow = false;
  int pixmapCacheKib = 0;  // 0: Qt's default
};

struct Sample {
  double seconds = 0;
  long rounds = 0;
  long rssKib = 0, anonKib = 0, fileKib = 0;
  long heapUsedKib = 0, heapFreeKib = 0;
  long pixmapCacheKib = 0;
  int comboItems = 0;
};

// The value in KiB of the line "<name>:" of /proc/self/status.
long StatusKib(const std::string& status, const char* name) {
  const size_t at = status.find(std::string("\n") + name + ":");
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + std::strlen(name) + 2);
}

void Print(const char* tag, const Sample& s) {
  std::printf("%s %.0f rounds=%ld rss=%ld anon=%ld file=%ld heap_used=%ld heap_free=%ld pixmap_cache=%ld "
              "combo_items=%d\n",
              tag, s.seconds, s.rounds, s.rssKib, s.anonKib, s.fileKib, s.heapUsedKib, s.heapFreeKib,
              s.pixmapCacheKib, s.comboItems);
  std::fflush(stdout);
}

class Session {
 public:
  Session(wl::TFormPlaybench& form, std::string only) : form_(form), ui_(form.components()), only_(std::move(only)) {}

  void SignIn() {
    form_.ImgPseudoClick(ui_.ImgPseudo1);
    ui_.EdtPseudo->setText(QStringLiteral("Endurant"));
    form_.ImgPseudoOkClick(ui_.ImgPseudoOk);
    if (ui_.ImgPseudoOui->isVisibleTo(&form_)) form_.ImgPseudoOuiClick(ui_.ImgPseudoOui);
  }

  // One turn of every game and tool, and a look at the score board.
  void Round(long round) {
    if (Plays("ruvizoru")) RuviZoru();
    if (Plays("zeravezerav")) ZeravezErav();
    if (Plays("crypto")) Crypto();
    if (Plays("vixomots")) VixoMots();
    if (Plays("quiz")) Quiz();
    if (Plays("search")) Searches(round);
    if (Plays("palmares")) Choose(ui_.ImgPalmares);
  }

  Sample Measure(double seconds, long rounds) const {
    std::ifstream in("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(in)), {});
    const struct mallinfo2 heap = ::mallinfo2();
    Sample s;
    s.seconds = seconds;
    s.rounds = rounds;
    s.rssKib = StatusKib(status, "VmRSS");
    s.anonKib = StatusKib(status, "RssAnon");
    s.fileKib = StatusKib(status, "RssFile") + StatusKib(status, "RssShmem");
    s.heapUsedKib = static_cast<long>(heap.uordblks / 1024);
    s.heapFreeKib = static_cast<long>(heap.fordblks / 1024);
    s.pixmapCacheKib = QPixmapCache::cacheLimit();  // the limit; the cache holds at most that
    wl::PnlAnagrammes* search = form_.Panel<wl::PnlAnagrammes>();
    s.comboItems = search ? search->CbBoxAnagrammes->count() + search->CbBoxMotsCroises->count() +
                                search->CbBoxRimes->count()
                          : 0;
    return s;
  }

 private:
  bool Plays(const char* part) const { return only_.empty() || only_ == part; }

  void Choose(wl::PictureControl* item) {
    form_.ImgChoixClick(item);
    QCoreApplication::processEvents();
  }

  void RuviZoru() {
    Choose(ui_.ImgRuviZoru);
    auto* p = form_.Panel<wl::PnlRuviZoru>();
    p->ImgRuviZoruNouvellePartieClick();
    for (const char* word : {"maison", "lande", "train", "soir"}) {
      p->Edit1->setText(QString::fromUtf8(word));
      p->ImgRuviZoruOKClick();
    }
    p->ImgRuviZoruJokerClick();  // every solution listed, with the first one's definition
    QCoreApplication::processEvents();
  }

  void ZeravezErav() {
    Choose(ui_.ImgZeravezErav);
    auto* p = form_.Panel<wl::PnlZeravezErav>();
    p->ImgZeravezEravNouvellePartieClick();
    for (int joker = 0; joker < 6 && p->Game().State() == wl::GridPlaying; ++joker) {
      p->ImgZeravezEravJokerClick();
      // The melting animation, frame by frame, without waiting for its timer.
      for (int tick = 0; tick < 8 && p->Timer3->isActive(); ++tick) p->Timer3Timer();
      QCoreApplication::processEvents();
    }
  }

  void Crypto() {
    Choose(ui_.ImgCrypto);
    auto* p = form_.Panel<wl::PnlCrypto>();
    p->ImgCryptoNouvellePartieClick();
    for (const char* pair : {"ES", "EN", "LE", "RE", "ZZ"}) {
      p->Edit2->setText(QString::fromLatin1(pair));
      p->ImgCryptoOKClick();
    }
    for (int joker = 0; joker < 4; ++joker) p->ImgCryptoJokerClick();
    QCoreApplication::processEvents();
  }

  void VixoMots() {
    Choose(ui_.ImgVixoMots);
    auto* p = form_.Panel<wl::PnlVixoMots>();
    p->ImgVixoMotsNouvellePartieClick();
    for (const char* letter = "EASITNRULOMDPCGBVHFQYXJKWZ"; *letter; ++letter) {
      p->ImgVixoMotsLettre(p->VixoMotsLetterButtons[size_t(*letter - 'A')]);
    }
    QCoreApplication::processEvents();
  }

  void Quiz() {
    Choose(ui_.ImgQuizz);
    auto* p = form_.Panel<wl::PnlQuizz>();
    for (int question = 0; question < 3; ++question) {
      p->ImgQuizzNouvellePartieClick();
      p->ImgCarteClick(p->ImgCarte[size_t(question % 3)]);
    }
    QCoreApplication::processEvents();
  }

  // The three tools, each with a request that changes from round to round,
  // as a player's requests do.
  void Searches(long round) {
    static const char* const kLetters[] = {"aeinrst", "ouarlce", "tremlia", "sonpeux", "ridacle", "gnoupie"};
    static const char* const kPatterns[] = {"a??e*", "?ou*e", "ch?t*", "*tion", "m??s?n", "p*er"};
    static const char* const kRhymes[] = {"*tion", "*eau", "*ille", "*ment", "*oir", "*age"};
    const size_t k = static_cast<size_t>(round) % 6;
    Search(ui_.ImgAnagrammes, &wl::PnlAnagrammes::CbBoxAnagrammes, kLetters[k]);
    Search(ui_.ImgMotsCroises, &wl::PnlAnagrammes::CbBoxMotsCroises, kPatterns[k]);
    Search(ui_.ImgRimes, &wl::PnlAnagrammes::CbBoxRimes, kRhymes[k]);
  }

  void Search(wl::PictureControl* tool, QComboBox* wl::PnlAnagrammes::*combo, const char* request) {
    Choose(tool);
    auto* p = form_.Panel<wl::PnlAnagrammes>();
    (p->*combo)->setEditText(QString::fromUtf8(request));
    p->ImgAnagrammesChercherClick();
    if (p->LstViewAnagrammes->topLevelItemCount() > 1) {
      p->LstViewAnagrammes->setCurrentItem(p->LstViewAnagrammes->topLevelItem(1));
      p->LstViewAnagrammesClick();
    }
    QCoreApplication::processEvents();
  }

  wl::TFormPlaybench& form_;
  const wl::PlaybenchComponents& ui_;
  const std::string only_;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--trim") {
      options.trim = true;
    } else if (option == "--pixmap-cache-kib" && i + 1 < argc) {
      options.pixmapCacheKib = std::atoi(argv[++i]);
      if (options.pixmapCacheKib <= 0) return false;
    } else if (option == "--keep-window") {
      options.keepWindow = true;
    } else if (option == "--only" && i + 1 < argc) {
      options.only = argv[++i];
    } else if ((option == "--minutes" || option == "--sample-seconds") && i + 1 < argc) {
      const double value = std::atof(argv[++i]);
      if (value <= 0) return false;
      (option == "--minutes" ? options.minutes : options.sampleSeconds) = value;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage : soak_session [--minutes M] [--sample-seconds S] [--trim] [--only PART]\n"
                 "                     [--pixmap-cache-kib K] [--keep-window]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("WORDLARK_SEED")) qputenv("WORDLARK_SEED", "1");
  QApplication app(argc, argv);
  if (options.pixmapCacheKib > 0) QPixmapCache::setCacheLimit(options.pixmapCacheKib);
  wl::SetMessageHandler([](const wl::MessageRequest& r) { return r.defaultAnswer; });
  std::unique_ptr<wl::TFormPlaybench> form = wl::MakeProgramWindow();
  if (form->loadFailed()) return 1;
  form->show();
  Session session(*form, options.only);
  session.SignIn();

  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  // The first round brings in what every session needs (pictures, fonts, the
  // first pages of each file): the reference is taken after it.
  session.Round(0);
  const Sample first = session.Measure(elapsed(), 1);
  Print("mem", first);
  Sample last = first;
  double nextSample = options.sampleSeconds;
  long rounds = 1;
  while (elapsed() < options.minutes * 60) {
    session.Round(rounds++);
    if (options.trim) ::malloc_trim(0);
    if (elapsed() >= nextSample) {
      last = session.Measure(elapsed(), rounds);
      Print("mem", last);
      nextSample += options.sampleSeconds;
    }
  }
  last = session.Measure(elapsed(), rounds);
  Print("start", first);
  Print("end", last);
  std::printf("growth_kib %ld\n", last.rssKib - first.rssKib);
  if (options.keepWindow) {
    static_cast<void>(form.release());
    return 0;
  }
  form->close();
  form.reset();
  return 0;
}
