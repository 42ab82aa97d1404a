/*
 * Builds one search panel shared by three dictionary tools and switches it between them. The
 * constructor creates the widgets once, then stores the pointers that a search needs in the shared
 * object returned by SearchResults(). ShowSection later turns a section number into an index from
 * 0 to 2, which picks both the combo box and the background picture, and wipes what the previous
 * tool left in the shared list and text box.
 */
#include "words/qt/pnlanagrammes.h"

#include "artwork/artwork.h"
#include "platform/qt/fonts.h"
#include "words/qt/resultlist.h"

namespace wl {

PnlAnagrammes::PnlAnagrammes(PanelHost& host, QWidget* parent) : GamePanel(host, parent, "PnlAnagrammes") {
  ImgFondAnagrammes = AddBackground("ImgFondAnagrammes", art::PanelBackground(5));
  CbBoxAnagrammes = Combo("CbBoxAnagrammes");
  CbBoxMotsCroises = Combo("CbBoxMotsCroises");
  CbBoxRimes = Combo("CbBoxRimes");
  ImgAnagrammesChercher = Picture("ImgAnagrammesChercher", 245, 9, 87, 23);
  ImgAnagrammesChercher->setScaledContents(true);
  host.WireButton(ImgAnagrammesChercher, ImageListId::ILstAnaRimes, ButtonFamily::Tagged);
  LblAnagrammesMessages = Label("LblAnagrammesMessages", QRect(28, 56, 479, 17), 12, true);
  LblAnagrammesMessages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown = Label("LblAnagrammesUpDown", QRect(112, 85, 22, 21), 16, true);
  ImgAnagrammesPlus = Picture("ImgAnagrammesPlus", 138, 83, 24, 23);
  // Tags 0 and 1 tell the two buttons apart, as both are wired to the same image list and button
  // family.
  ImgAnagrammesPlus->Tag = 0;
  ImgAnagrammesMoins = Picture("ImgAnagrammesMoins", 165, 83, 24, 23);
  ImgAnagrammesMoins->Tag = 1;
  for (PictureControl* button : {ImgAnagrammesPlus, ImgAnagrammesMoins}) {
    host.WireButton(button, ImageListId::ILstPlusMoins, ButtonFamily::PlusMinus);
  }
  LblAnagrammesMotsTrouves = Label("LblAnagrammesMotsTrouves", QRect(121, 111, 105, 15), 12, true);
  for (QLabel* label : {LblAnagrammesMessages, LblAnagrammesUpDown, LblAnagrammesMotsTrouves}) {
    art::SetScoreColour(label);
  }
  LstViewAnagrammes = MakeResultListView(this, QStringLiteral("LstViewAnagrammes"));
  LstViewAnagrammes->setGeometry(28, 129, 202, 188);
  LstViewAnagrammes->setColumnWidth(0, 150);
  LstViewAnagrammes->setFont(PixelFont(13, false));
  REdtAnagrammes = new QTextEdit(this);
  REdtAnagrammes->setObjectName(QStringLiteral("REdtAnagrammes"));
  REdtAnagrammes->setGeometry(245, 128, 202, 188);
  REdtAnagrammes->setReadOnly(true);
  REdtAnagrammes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  REdtAnagrammes->setFocusPolicy(Qt::ClickFocus);
  REdtAnagrammes->setFont(PixelFont(13, false));

  // Bound by reference so that the shared targets themselves are filled in; a copy would be lost
  // at the end of the constructor. They hold plain pointers, which are valid only as long as this
  // panel lives.
  ResultTargets& targets = SearchResults();
  targets.LstViewAnagrammes = LstViewAnagrammes;
  targets.LblAnagrammesMotsTrouves = LblAnagrammesMotsTrouves;
  targets.PnlAnagrammes = this;
}

// The combo boxes lie on the same rectangle and start hidden, so no more than one may be visible
// at a time. InsertAtTop puts an entry confirmed with Return first in the drop-down list.
QComboBox* PnlAnagrammes::Combo(const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(28, 9, 205, 21);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::InsertAtTop);
  box->setFont(PixelFont(13, false));
  box->hide();
  return box;
}

void PnlAnagrammes::ShowSection(int section) {
  // The section must be one of three consecutive numbers starting at kSectionAnagrammes, since
  // tool indexes combos directly. With kSectionAnagrammes at 5, section 6 gives tool 1:
  // CbBoxMotsCroises and picture 1.
  const int tool = section - kSectionAnagrammes;
  QComboBox* const combos[3] = {CbBoxAnagrammes, CbBoxMotsCroises, CbBoxRimes};
  QComboBox* combo = combos[tool];
  ShowImageFromList(ImgFondAnagrammes, Host().Images(ImageListId::ILstFondAnaRimes), tool);
  const bool plusMinus = section == kSectionAnagrammes;
  ImgAnagrammesPlus->setVisible(plusMinus);
  ImgAnagrammesMoins->setVisible(plusMinus);
  LblAnagrammesMotsTrouves->clear();
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown->hide();
  for (QComboBox* box : combos) box->setVisible(box == combo);
  // Empties the typed text only; the entries in the drop-down list stay.
  combo->setEditText(QString());
  LstViewAnagrammes->clear();
  REdtAnagrammes->clear();
  show();
  raise();
  // Focus is set last because hiding a combo box that holds it makes Qt pass the focus to another
  // widget.
  combo->setFocus();
}

}  // namespace wl
