// The gallery: every screen of the window in each of its states, and every
// message box the states raise, written as pictures under the build folder's
// artifacts ("gallery-*.png") for a person to look at. Each picture is also
// checked against what cannot be right: a blank or a wrongly sized window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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
  // screen scaled to <scale> % (QT_SCALE_FACTOR); a picture of one colour, or
  // not 640 x 480 logical pixels, is a fault.
  void Shoot(const std::string& name) {
    const QImage image = form->grab().toImage();
    const double ratio = image.devicePixelRatio();
    EXPECT_EQ(image.size(), QSize(640, 480) * ratio) << name;
    EXPECT_NE(image.pixel(QPoint(320, 240) * ratio), image.pixel(QPoint(20, 20) * ratio))
        << name << ": the window looks blank";
    const std::string scale = ratio == 1 ? "" : "-" + std::to_string(int(ratio * 100 + 0.5));
    EXPECT_TRUE(image.save(QString::fromStdString(test::ArtifactsFolder() + "/gallery-" + name + scale + ".png")));
  }

  // Saves each message box raised since the last call.
  void ShootMessages(const std::string& name) {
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

};

TEST_F(GalleryTest, EveryScreenInEachState) {
  TFormPlaybench& f = *form;
  Shoot("01-accueil");
  f.ImgPseudoClick(ui().ImgPseudo1);
  ui().EdtPseudo->setText(QStringLiteral("abcdefghijkl"));
  Shoot("02-saisie-pseudo");
  f.ImgPseudoOkClick(ui().ImgPseudoOk);
  ShootMessages("pseudo-trop-long");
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

  for (PictureControl* item : {ui().ImgZeravezErav, ui().ImgCrypto, ui().ImgVixoMots, ui().ImgQuizz}) {
    f.ImgChoixClick(item);
    ShootMessages("abandon");
    Shoot("09-jeu-" + item->objectName().toStdString());
  }
  for (PictureControl* tool : {ui().ImgAnagrammes, ui().ImgMotsCroises, ui().ImgRimes}) {
    f.ImgChoixClick(tool);
    Shoot("10-outil-" + tool->objectName().toStdString());
  }
  f.ImgChoixClick(ui().ImgRuviZoru);
  f.ImgChoixClick(ui().ImgPalmares);
  Shoot("11-palmares");
  ShootMessages("fin");
}

}  // namespace
}  // namespace wl
