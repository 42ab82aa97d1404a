// The gallery: every screen of the window in each of its states, and every
// message box the states raise, written as pictures under the build folder's
// artifacts ("gallery-*.png") for a person to look at. Each picture is also
// checked against what cannot be right: a blank or flat picture, a state
// change that draws nothing new, a component outside the window, and message
// boxes other than the ones the state raises.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "app/loading.h"
#include "platform/messages.h"
#include "platform/qt/messagebox.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/windowfixture.h"
#include "ruvizoru/qt/pnlruvizoru.h"

namespace wl {
namespace {

class GalleryTest : public test::WindowFixture {
 protected:
  // Saves the window as gallery-<name>.png, or gallery-<name>-<scale>.png on a
  // screen scaled to <scale> % (QT_SCALE_FACTOR). Faults: a visible component
  // that reaches outside the 640 x 480 window, a picture of few colours (blank,
  // or the pictures missing), a picture equal to the one of the state before.
  void Shoot(const std::string& name) {
    for (const QWidget* child : form->findChildren<QWidget*>()) {
      if (!child->isVisibleTo(form.get())) continue;
      const QRect inWindow(child->mapTo(form.get(), QPoint(0, 0)), child->size());
      EXPECT_TRUE(QRect(0, 0, 640, 480).contains(inWindow))
          << name << ": " << child->objectName().toStdString() << " reaches outside the window";
    }
    const QImage image = form->grab().toImage();
    const double ratio = image.devicePixelRatio();
    EXPECT_GE(Colours(image), kFewestColours) << name << ": the window looks blank or flat";
    EXPECT_NE(image, previous_) << name << ": the state change drew nothing new";
    previous_ = image;
    const std::string scale = ratio == 1 ? "" : "-" + std::to_string(int(ratio * 100 + 0.5));
    EXPECT_TRUE(image.save(QString::fromStdString(test::ArtifactsFolder() + "/gallery-" + name + scale + ".png")));
  }

  // The number of distinct colours among the image's pixels, one in 16 looked at.
  static size_t Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    }
    return colours.size();
  }
  // The pictures of the window are painted with gradients and shading: a
  // screen of a few flat colours (no picture loaded, nothing drawn) is far
  // below this.
  static constexpr size_t kFewestColours = 64;

  // Checks that the message boxes raised since the last call are those
  // expected, and saves each.
  void ShootMessages(const std::string& name, const std::vector<std::string>& expected) {
    EXPECT_EQ(ShownTexts(), expected) << name;
    for (size_t i = 0; i < requests.size(); ++i) {
      std::unique_ptr<QMessageBox> box = NewMessageBox(requests[i]);
      box->adjustSize();
      const QImage image = box->grab().toImage();
      EXPECT_GT(image.width(), 100) << name;
      image.save(QString::fromStdString(test::ArtifactsFolder() + "/gallery-message-" + name + "-" +
                                        std::to_string(i + 1) + ".png"));
    }
    requests.clear();
  }

  void Propose(PnlRuviZoru& p, const char* utf8) {
    p.Edit1->setText(QString::fromUtf8(utf8));
    p.ImgRuviZoruOKClick();
  }

  QImage previous_;

};

TEST_F(GalleryTest, EveryScreenInEachState) {
  TFormPlaybench& f = *form;
  Shoot("01-accueil");
  f.ImgPseudoClick(ui().ImgPseudo1);
  ui().EdtPseudo->setText(QStringLiteral("abcdefghijkl"));
  Shoot("02-saisie-pseudo");
  f.ImgPseudoOkClick(ui().ImgPseudoOk);
  ShootMessages("pseudo-trop-long", {"La longueur du Pseudo est limitée à 10 caractères"});
  ui().EdtPseudo->setText(QStringLiteral("Zoé"));
  f.ImgPseudoOkClick(ui().ImgPseudoOk);
  Shoot("03-nouveau-pseudo");
  f.ImgPseudoOuiClick(ui().ImgPseudoOui);
  Shoot("04-bienvenue");

  f.ImgChoixClick(ui().ImgRuviZoru);
  PnlRuviZoru& p = *f.Panel<PnlRuviZoru>();
  ASSERT_TRUE(p.Game().StartOn("ELANMAISON").ok());
  p.ShowDrawnTiles();
  Shoot("05-ruvizoru-vide");
  Propose(p, "maison");
  Shoot("06-ruvizoru-mot");
  for (const char* refused : {"maison", "xy", "lande", "mano"}) {
    Propose(p, refused);
    Shoot(std::string("07-ruvizoru-refus-") + refused);
  }
  p.ImgRuviZoruJokerClick();
  Shoot("08-ruvizoru-solutions");

  // Leaving a game in progress asks first: RuviZoru with its word found.
  EXPECT_TRUE(f.session().gameInProgress());
  const std::vector<std::string> abandon = {"Voulez-vous abandonner cette partie ?"};
  for (PictureControl* item : {ui().ImgZeravezErav, ui().ImgCrypto, ui().ImgVixoMots, ui().ImgQuizz}) {
    const bool inProgress = f.session().gameInProgress();
    f.ImgChoixClick(item);
    ShootMessages("abandon", inProgress ? abandon : std::vector<std::string>{});
    Shoot("09-jeu-" + item->objectName().toStdString());
  }
  for (PictureControl* tool : {ui().ImgAnagrammes, ui().ImgMotsCroises, ui().ImgRimes}) {
    f.ImgChoixClick(tool);
    Shoot("10-outil-" + tool->objectName().toStdString());
  }
  f.ImgChoixClick(ui().ImgRuviZoru);
  f.ImgChoixClick(ui().ImgPalmares);
  Shoot("11-palmares");
  ShootMessages("fin", {});
}

}  // namespace
}  // namespace wl
