/*
 * Paints the program's pictures through the public painting functions and checks them as pixels:
 * sizes and counts, repeatability, written bitmaps, screen scaling and the icon sizes. Most checks
 * start from AllImageLists() at ratio 1, whose names key the table of expected sizes and whose ids
 * let PaintImageList() paint the same list again at a finer ratio. The tests share no mutable
 * state, so they can run in any order. Where two drawings must differ or stay alike only roughly,
 * a numeric threshold is used in place of exact equality.
 */
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "tests/support/installation.h"
#include "tests/support/qt/detail.h"
#include "tests/support/qt/pictures.h"

namespace wl::art {
namespace {

// The table is keyed by list name and holds logical size, then picture count. A list added to or
// removed from the main window needs the same change here, since the totals are compared before
// each name is looked up.
TEST(Artwork, EveryListHasItsSizeAndCount) {
  const std::map<QString, std::pair<QSize, int>> expected = {
      {"ILstMin", {{10, 10}, 3}},          {"ILstFermer", {{10, 10}, 3}},
      {"ILstMotsChoix", {{122, 24}, 33}},  {"ImgLstPalmares", {{122, 24}, 1}},
      {"ILstOK", {{26, 25}, 3}},           {"ILstJoker", {{150, 26}, 6}},
      {"ILstNouvellePartie", {{150, 26}, 3}}, {"ILstRegle", {{150, 26}, 3}},
      {"ILstNouvelleQuestion", {{152, 27}, 3}}, {"ILstCarte", {{47, 27}, 9}},
      {"ILstAnaRimes", {{87, 25}, 3}},     {"ILstPlusMoins", {{24, 24}, 6}},
      {"ILstPseudo", {{262, 25}, 6}},      {"ILstOuiNon", {{86, 26}, 6}},
      {"ILstPalmares", {{130, 25}, 6}},    {"ILstLettres", {{32, 44}, 26}},
      {"ILstLettresRoll", {{32, 44}, 26}}, {"ILstLettresInactif", {{32, 44}, 26}},
      {"ILstLettresMinuscules", {{24, 31}, 27}}, {"ILstFondAnaRimes", {{481, 348}, 3}},
      {"ILstLongueurs", {{24, 31}, 8}},    {"ILstHistorique", {{130, 25}, 6}},
  };
  const std::vector<NamedList> lists = AllImageLists();
  ASSERT_EQ(lists.size(), expected.size());
  for (const NamedList& named : lists) {
    auto it = expected.find(named.name);
    // This has to be an ASSERT: the next lines dereference the iterator, which is not valid for an
    // unknown name.
    ASSERT_NE(it, expected.end()) << named.name.toStdString();
    EXPECT_EQ(named.list.size, it->second.first) << named.name.toStdString();
    ASSERT_EQ(named.list.count(), it->second.second) << named.name.toStdString();
    // The lists are painted at ratio 1 here, so the pixel size equals the logical size.
    for (const QPixmap& image : named.list.images) EXPECT_EQ(image.size(), named.list.size) << named.name.toStdString();
  }
}

TEST(Artwork, PicturesHaveTheirSizes) {
  EXPECT_EQ(MainBackground().size(), QSize(640, 480));
  EXPECT_EQ(Splash().size(), QSize(400, 300));
  EXPECT_EQ(LicencePicture().size(), QSize(396, 80));
  for (int panel = 0; panel < 7; ++panel) EXPECT_EQ(PanelBackground(panel).size(), QSize(481, 348));
  const std::vector<NamedPicture> fonds = FondsPictures();
  ASSERT_EQ(fonds.size(), 11u);
  for (size_t i = 0; i < fonds.size(); ++i) {
    // The first two pictures are full 640 x 480 backgrounds and the other nine are 481 x 44
    // section banners.
    EXPECT_EQ(fonds[i].image.size(), i < 2 ? QSize(640, 480) : QSize(481, 44)) << i;
  }
  EXPECT_EQ(fonds[8].relativeName, QString::fromUtf8("Fonds/vixomotscroisés.bmp"));
  EXPECT_EQ(fonds[10].relativeName, QString::fromUtf8("Fonds/palmarès.bmp"));
}

TEST(Artwork, ButtonLooksAreDistinctAndPaintingIsRepeatable) {
  const std::vector<NamedList> first = AllImageLists(), second = AllImageLists();
  for (size_t l = 0; l < first.size(); ++l) {
    const ImageList& list = first[l].list;
    for (int i = 0; i < list.count(); ++i) {
      // The second set is read with the same two indexes, which relies on both calls giving the
      // lists in the same order with the same counts.
      EXPECT_EQ(list.images[size_t(i)].toImage(), second[l].list.images[size_t(i)].toImage())
          << first[l].name.toStdString() << " " << i;
    }
    // Within a button, normal, pressed and hover looks all differ.
    const bool buttons = list.size.width() < 300 && first[l].name != "ImgLstPalmares" &&
                         !first[l].name.startsWith("ILstLettres") && first[l].name != "ILstLongueurs";
    // Looks are stored in threes, so k is the first look of a button: the 33 pictures of
    // ILstMotsChoix give k = 0, 3 ... 30, that is 11 buttons. Lists whose pictures are not looks
    // of one button are skipped through the flag.
    for (int k = 0; buttons && k + 2 < list.count(); k += 3) {
      const QImage a = list.images[size_t(k)].toImage(), b = list.images[size_t(k + 1)].toImage(),
                   c = list.images[size_t(k + 2)].toImage();
      EXPECT_TRUE(a != b && b != c && a != c) << first[l].name.toStdString() << " button " << k / 3;
    }
  }
  EXPECT_EQ(MainBackground(), MainBackground());
  EXPECT_EQ(ContactSheet(), ContactSheet());
}

TEST(Artwork, FondsAreWrittenAsBitmaps) {
  test::Installation install;
  QString error;
  ASSERT_TRUE(WriteFonds(QString::fromStdString(install.folder()), &error)) << error.toStdString();
  for (const NamedPicture& picture : FondsPictures()) {
    QImageReader reader(QDir(QString::fromStdString(install.folder())).filePath(picture.relativeName));
    EXPECT_EQ(reader.format(), "bmp");
    // QImage equality also compares the pixel format, and a decoded file need not have the format
    // it was painted in, so both sides are brought to RGB32 first.
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), picture.image.convertToFormat(QImage::Format_RGB32));
  }
}

TEST(Artwork, ContactSheetIsWritten) {
  const QImage sheet = ContactSheet();
  EXPECT_GT(sheet.width(), 640);
  EXPECT_GT(sheet.height(), 480);
  EXPECT_EQ(test::SaveAndCheckShot(sheet, sheet.size(), "contact-sheet.png", 64), "");
}

// The screen scales a player meets: 125, 150 and 200 %.
constexpr double kRatios[] = {1.25, 1.5, 2};

TEST(Artwork, ListsArePaintedAtTheScreensRatio) {
  for (double ratio : kRatios) {
    for (const NamedList& plain : AllImageLists()) {
      const ImageList scaled = PaintImageList(plain.id, ratio);
      const std::string name = plain.name.toStdString() + " " + std::to_string(ratio);
      EXPECT_EQ(scaled.size, plain.list.size) << name;
      // Exact comparison of doubles works because 1.25, 1.5 and 2 have exact binary forms; a ratio
      // such as 1.1 would need more care.
      EXPECT_EQ(scaled.ratio, ratio) << name;
      ASSERT_EQ(scaled.count(), plain.list.count()) << name;
      // Each side is rounded up on its own: a 47 x 27 picture at 1.25 is 58.75 x 33.75, so 59 x 34
      // device pixels.
      const QSize device(int(std::ceil(plain.list.size.width() * ratio)), int(std::ceil(plain.list.size.height() * ratio)));
      for (const QPixmap& image : scaled.images) {
        EXPECT_EQ(image.size(), device) << name;
        EXPECT_EQ(image.devicePixelRatio(), ratio) << name;
      }
      // The list painted at 1 gives the same pictures at ratio, painted once.
      const QPixmap first = plain.list.At(0, ratio);
      EXPECT_EQ(first.toImage(), scaled.images[0].toImage()) << name;
      // Equal cache keys mean both calls returned the same pixmap data, so the second call did not
      // paint again. Comparing pixels could not show this.
      EXPECT_EQ(plain.list.At(0, ratio).cacheKey(), first.cacheKey()) << name;
      // Ratio 1 must hand back the stored picture itself, not a repainted copy.
      EXPECT_EQ(plain.list.At(0, 1).cacheKey(), plain.list.images[0].cacheKey()) << name;
      // An index equal to the count is one past the end and must give a null pixmap.
      EXPECT_TRUE(plain.list.At(plain.list.count(), ratio).isNull()) << name;
    }
  }
}

TEST(Artwork, ScaledPicturesHoldFinerDetailThanStretchedOnes) {
  // Pairs a label for the messages with a painter that can be called at any ratio. For lists the
  // painter picks one picture: index 3 is the first look of the second menu button, and index 22
  // is the letter W, counting from A = 0.
  struct Picture {
    const char* name;
    std::function<QImage(double)> paint;
  };
  const Picture pictures[] = {
      {"fond", [](double r) { return MainBackground(r); }},
      {"bandeau", [](double r) { return SectionBanner(0, r); }},
      {"licence", [](double r) { return LicencePicture(r); }},
      {"boutons", [](double r) { return PaintImageList(ImageListId::ILstJoker, r).images[0].toImage(); }},
      {"menu", [](double r) { return PaintImageList(ImageListId::ILstMotsChoix, r).images[3].toImage(); }},
      {"lettre", [](double r) { return PaintImageList(ImageListId::ILstLettres, r).images[22].toImage(); }},
  };
  for (const Picture& picture : pictures) {
    const QImage plain = picture.paint(1);
    for (double ratio : kRatios) {
      const QImage scaled = picture.paint(ratio);
      const double detail = test::DetailRatio(scaled, plain);
      EXPECT_GT(detail, 1.1) << picture.name << " at " << ratio;
      std::printf("%-8s %.2f: detail ratio %.2f\n", picture.name, ratio, detail);
      // Not the plain picture with its pixels repeated.
      QImage repeated = plain.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
      repeated.setDevicePixelRatio(ratio);
      // Both sides need the same format here, otherwise a mere format mismatch would make them
      // unequal and the check would pass without comparing pixels.
      EXPECT_NE(scaled.convertToFormat(QImage::Format_RGB32), repeated.convertToFormat(QImage::Format_RGB32));
      // The same drawing: reduced to 1x it differs from the plain picture only at the edges.
      EXPECT_LT(test::LayoutDifference(scaled, plain), 12) << picture.name << " at " << ratio;
    }
  }
}

// Mean difference per channel (0 to 255) between two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  // Both images must have the same non-zero size: the loops follow the first one's dimensions, and
  // an empty image would give 0 / 0.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  // The four channels share the average: if only red differs, by 40 in every pixel, the result is
  // 10. The factor 4.0 also keeps the product and the division in floating point.
  return sum / (4.0 * x.width() * x.height());
}

// Each size of the icon is drawn for its size: none is the 512-pixel icon
// scaled down (the small ones have a W of heavy strokes), and the large ones
// are not the 64-pixel icon scaled up.
TEST(Artwork, IconIsDrawnForEachSize) {
  const QImage largest = ProgramIcon(512);
  for (int size : kIconSizes) {
    const QImage icon = ProgramIcon(size);
    // MeanDifference() below needs images of equal size, so a wrong size ends the test here.
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(test::SaveAndCheckShot(icon, icon.size(), "icon-" + std::to_string(size) + ".png", 4), "");
    // Sizes 16 to 64 are compared with the 512-pixel icon reduced, and 128 to 512 with the
    // 64-pixel icon enlarged. Neither reference is ever compared with itself, which would give a
    // difference of 0 and fail.
    if (size <= 64) {
      const QImage scaled = largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // Up to 24 pixels the drawing is another; from 32 the large one's details are left out.
      EXPECT_GT(MeanDifference(icon, scaled), size <= 24 ? 12.0 : 5.0) << size << " pixels: the 512-pixel icon scaled down";
    } else {
      const QImage scaled = ProgramIcon(64).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      EXPECT_GT(MeanDifference(icon, scaled), 3.0) << size << " pixels: the 64-pixel icon scaled up";
    }
  }
  EXPECT_EQ(ProgramIcon(), ProgramIcon(64));
}

}  // namespace
}  // namespace wl::art
