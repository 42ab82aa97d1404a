#include "app/panels.h"

#include <QPixmapCache>

#include "app/printing.h"
#include "crypto/qt/pnlcrypto.h"
#include "grid/qt/pnlzeravezerav.h"
#include "quiz/qt/pnlquizz.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "search/qt/pnlanagrammes.h"
#include "shell/qt/pnlpalmares.h"
#include "vixomots/qt/pnlvixomots.h"

namespace wl {

namespace {

// The bound of Qt's pixmap cache, KiB.
constexpr int kPixmapCacheKib = 2560;

}  // namespace

// Each panel knows its own game or tools by number; the session names them.
static_assert(PnlRuviZoru::kGame == kSectionRuviZoru && PnlZeravezErav::kGame == kSectionZeravezErav &&
              PnlCrypto::kGame == kSectionCrypto && PnlVixoMots::kGame == kSectionVixoMots &&
              PnlQuizz::kGame == kSectionQuizz && PnlAnagrammes::kFirstSection == kSectionAnagrammes);

// The games' board names are the keys of their score boards in the registry.
PanelTable ProgramPanels(ProgramData& d) {
  return {
      {[&d](PanelHost& h, QWidget* p) { return new PnlRuviZoru(h, p, d.anagrams, d.definitions, d.random); },
       {kSectionRuviZoru}, "RuviZoru"},
      {[&d](PanelHost& h, QWidget* p) { return new PnlZeravezErav(h, p, d.definitions, d.grids, d.random); },
       {kSectionZeravezErav}, "ZeravezErav",
       [&d](GamePanel& panel, QWidget* w) { PrintGridGame(static_cast<PnlZeravezErav&>(panel), w, d); },
       [&d](GamePanel& panel, QWidget* w) { PlayGridWordList(static_cast<PnlZeravezErav&>(panel), w, d); }},
      {[&d](PanelHost& h, QWidget* p) { return new PnlCrypto(h, p, d.crypto, d.random); },
       {kSectionCrypto}, "ZivediDedared",
       [&d](GamePanel& panel, QWidget* w) { PrintQuotationGame(static_cast<PnlCrypto&>(panel), w, d); }},
      {[&d](PanelHost& h, QWidget* p) { return new PnlVixoMots(h, p, d.pendu, d.random); },
       {kSectionVixoMots}, "VixoMots",
       [&d](GamePanel& panel, QWidget* w) { PrintVixoMotsGame(static_cast<PnlVixoMots&>(panel), w, d); },
       [&d](GamePanel& panel, QWidget* w) { PlayVixoMotsWordList(static_cast<PnlVixoMots&>(panel), w, d); }},
      {[&d](PanelHost& h, QWidget* p) { return new PnlQuizz(h, p, d.quizz, d.random); },
       {kSectionQuizz}, "VizoziRire",
       [&d](GamePanel& panel, QWidget* w) { PrintQuizGame(static_cast<PnlQuizz&>(panel), w, d); },
       [&d](GamePanel& panel, QWidget* w) { PlayQuizWordList(static_cast<PnlQuizz&>(panel), w, d); }},
      {[&d](PanelHost& h, QWidget* p) { return new PnlAnagrammes(h, p, d.anagrams, d.rhymes, d.definitions); },
       {kSectionAnagrammes, kSectionMotsCroises, kSectionRimes}, ""},
      {[](PanelHost& h, QWidget* p) { return new PnlPalmares(h, p); }, {kSectionPalmares}, ""},
  };
}

std::unique_ptr<TFormPlaybench> MakeProgramWindow() {
  // Qt's pixmap cache keeps the style's drawings (list items, scroll bars,
  // frames of each size met) up to 10 MiB by default, and a long session of
  // searches fills it: the window redraws just as fast from a quarter of that.
  QPixmapCache::setCacheLimit(kPixmapCacheKib);
  auto data = std::make_shared<ProgramData>();
  ProgramData& d = *data;
  DataSetSequence sequence{[&d] { return LoadDataSets(d); }, [&d] { CloseDataSets(d); }, data};
  return std::make_unique<TFormPlaybench>(std::move(sequence), ProgramPanels(d), d.folder);
}

}  // namespace wl
