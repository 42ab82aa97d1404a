// The ZivediDedared panel: a hidden quotation uncovered two letters at a time.
#include "crypto/qt/pnlcrypto.h"

#include <cstring>

#include "artwork/artwork.h"
#include "platform/messages.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

constexpr int kRulesTopic = 3;

// Left, top, height of the nine line labels (all 449 wide).
struct LineLabel {
  const char* name;
  int left, top, height;
};
// Row i becomes CryptoLabels[i] and receives text i of QuotationGame::Layout, so the order of the
// rows decides which text lands where on the panel.
constexpr LineLabel kLineLabels[kCryptoLabelCount] = {
    {"LblCrypto1", 20, 146, 22}, {"LblCrypto2", 20, 166, 18}, {"LblCrypto3", 19, 186, 18},
    {"LblCrypto4", 19, 207, 18}, {"LblCrypto5", 19, 230, 18}, {"LblCrypto6", 19, 250, 18},
    {"LblCrypto7", 19, 274, 18}, {"LblCryptoAuteur1", 19, 296, 18}, {"LblCryptoAuteur2", 19, 316, 18},
};

}  // namespace

// Builds the controls only: no quotation is drawn here, and the line labels get their first text
// when ShowSection or StartDaily starts a game.
PnlCrypto::PnlCrypto(PanelHost& host, QWidget* parent, NumberedDataSet& quotations, RandomGenerator& random)
    : GamePanel(host, parent, "PnlCrypto"), game_(quotations, random) {
  ImgFondCrypto = AddBackground("ImgFondCrypto", [](double ratio) { return art::PanelBackground(kGame, ratio); });
  ImgCryptoJoker = Picture("ImgCryptoJoker", 6, 5, 150, 26);
  host.WireButton(ImgCryptoJoker, ImageListId::ILstJoker, ButtonFamily::Joker);
  ImgCryptoJoker->onClick = [this](PictureControl*) { ImgCryptoJokerClick(); };
  ImgCryptoNouvellePartie = Picture("ImgCryptoNouvellePartie", 163, 5, 150, 26);
  host.WireButton(ImgCryptoNouvellePartie, ImageListId::ILstNouvellePartie, ButtonFamily::NewGame);
  ImgCryptoNouvellePartie->onClick = [this](PictureControl*) { ImgCryptoNouvellePartieClick(); };
  ImgCryptoAide = Picture("ImgCryptoAide", 319, 5, 150, 26);
  host.WireButton(ImgCryptoAide, ImageListId::ILstRegle, ButtonFamily::Rules);
  ImgCryptoAide->onClick = [this](PictureControl*) { Host().ShowRules(kRulesTopic); };
  BtnImprimer = GameButton("BtnImprimer", "Imprimer", QRect(10, 311, 86, 24));
  BtnImprimer->setToolTip(QStringLiteral("Imprimer ce jeu ou d'autres, avec leurs solutions"));
  connect(BtnImprimer, &QPushButton::clicked, this, [this] { Host().PrintGame(kGame); });

  // Enter is not connected on the field itself; it arrives through KeyUp. A second path for the
  // same key would play the pair twice.
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setGeometry(200, 65, 33, 21);
  Edit2->setFont(PixelFont(13, false));
  ImgCryptoOK = Picture("ImgCryptoOK", 240, 62, 26, 25);
  host.WireButton(ImgCryptoOK, ImageListId::ILstOK, ButtonFamily::OK);
  ImgCryptoOK->onClick = [this](PictureControl*) { ImgCryptoOKClick(); };

  LblCryptoErr = Label("LblCryptoErr", QRect(24, 95, 401, 23), 12, true);
  art::SetScoreColour(LblCryptoErr);
  for (int i = 0; i < kCryptoLabelCount; ++i) {
    const LineLabel& l = kLineLabels[i];
    QLabel* label = Label(l.name, QRect(l.left, l.top, 449, l.height), 13, true);
    art::SetScoreColour(label);
    label->setWordWrap(true);
    CryptoLabels[size_t(i)] = label;
  }
  Edit2->setAccessibleName(QStringLiteral("Deux lettres proposées"));
}

void PnlCrypto::ShowSection(int) { ImgCryptoNouvellePartieClick(); }

void PnlCrypto::KeyUp(QObject* target, int key) {
  if (target == Edit2) Edit2KeyUp(key);
}

void PnlCrypto::ShowTurn() {
  RefreshQuotation();
  Host().ShowCredit(game_.Credit());
  Edit2->setFocus();
  Edit2->selectAll();
}

// Sets every label each time: Layout returns empty texts for the unused positions, and these wipe
// what a longer quotation left there.
void PnlCrypto::RefreshQuotation() {
  const std::array<Text1252, kCryptoLabelCount> texts = game_.Layout();
  for (int i = 0; i < kCryptoLabelCount; ++i) CryptoLabels[size_t(i)]->setText(FromText1252(texts[size_t(i)]));
}

// Reads the game, pairs_ and jokers_ as they stand, so it must run before a new quotation replaces
// them. recorded_ starts true, which keeps the first StartGame, with nothing played yet, out of
// the history.
void PnlCrypto::RecordPlayed(std::int32_t pointsWon) {
  const bool finished = game_.Current().quoteState != QuoteState::QuotePlaying;
  if (recorded_ || (!finished && pairs_.empty() && jokers_ == 0)) return;
  recorded_ = true;
  PlayedGame played;
  played.finished = finished;
  played.points = pointsWon;
  played.played = "citation n\xb0 " + std::to_string(game_.Number()) + ", " + CountOf(jokers_, "joker") +
                  ", cr\xe9" "dit " + std::to_string(game_.Credit()) + " :";
  // The history gets the quotation as written, even when the player left it masked. strnlen bounds
  // the read for a line that fills its whole buffer.
  for (int line = 0; line < game_.Current().lineCount; ++line) {
    const char* text = game_.Current().QuoteLines[line];
    played.played += " " + std::string(text, strnlen(text, kQuoteLineBytes));
  }
  played.words = pairs_;
  played.detail = QuotationShareDetail(game_.Current().quoteState == QuoteState::QuoteSolved,
                                       static_cast<int>(pairs_.size()), jokers_);
  Host().RecordGame(kGame, played);
}

void PnlCrypto::ImgCryptoNouvellePartieClick() { StartGame(nullptr); }

bool PnlCrypto::StartDaily(std::uint32_t seed) {
  StartGame(&seed);
  return true;
}

// The order matters: the quotation being left is recorded first, then the new one is drawn, and
// only then are the pairs, the jokers and recorded_ reset.
void PnlCrypto::StartGame(const std::uint32_t* dailySeed) {
  RecordPlayed(0);
  Host().SetGameInProgress(false);
  LblCryptoErr->clear();
  // Without a daily seed this generator is built on 0 but never drawn from; the game then uses its
  // own.
  RandomGenerator daily(dailySeed ? *dailySeed : 0);
  if (dailySeed) {
    game_.NewQuotation(daily);
  } else {
    game_.NewQuotation();
  }
  pairs_.clear();
  jokers_ = 0;
  recorded_ = false;
  Edit2->clear();
  ShowTurn();
}

void PnlCrypto::ImgCryptoOKClick() {
  Host().SetGameInProgress(true);
  // The game counts bytes, so the text is converted to Windows-1252 first, where "ét" measures 2.
  // The pair is stored before it is played so that RecordPlayed counts the winning one, and wrong
  // or badly sized entries are kept too.
  pairs_.push_back(ToText1252(Edit2->text()));
  const CryptoOutcome outcome = game_.PlayPair(pairs_.back());
  LblCryptoErr->setText(FromText1252(outcome.message));
  // The points can be negative, when the quotation is completed after the credit fell below 0.
  if (outcome.pointsWon != 0) Host().AddPoints(kGame, outcome.pointsWon);
  // Once solved or revealed, each further pair comes through here again; recorded_ then keeps the
  // first record.
  if (game_.Current().quoteState != QuoteState::QuotePlaying) RecordPlayed(outcome.pointsWon);
  ShowTurn();
}

void PnlCrypto::ImgCryptoJokerClick() {
  Host().SetGameInProgress(true);
  LblCryptoErr->clear();
  // Counted before the play, because this joker may end the quotation and be recorded just below.
  ++jokers_;
  const CryptoOutcome outcome = game_.PlayJoker();
  if (game_.Current().quoteState != QuoteState::QuotePlaying) RecordPlayed(outcome.pointsWon);
  ShowTurn();
}

void PnlCrypto::Edit2KeyUp(int key) {
  // Key_Return is the main key and Key_Enter the one of the numeric keypad.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) ImgCryptoOKClick();
}

}  // namespace wl
