// The RuviZoru judge on a small dictionary: verdicts on proposals, the
// hundred-word limit, the words the draw makes, a known draw, two games at
// once.
#include "ruvizoru/ruvizoru_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dict/random.h"
#include "tests/support/openeddictionary.h"

namespace wl {
namespace {

// Each test gets a fresh game on the dictionary the base fixture provides. The generator is
// declared before the game because the game binds a reference to it, and members are built in
// declaration order.
class RuviZoruGameTest : public test::OpenedDictionaryTest {
 protected:
  // ASSERT_TRUE returns from this helper only, not from the test that called it.
  void Draw(const char* letters) { ASSERT_TRUE(game.StartOn(letters).ok()) << letters; }

  RandomGenerator random{7};
  RuviZoruGame game{dictionary, random};
};

TEST_F(RuviZoruGameTest, ProposalVerdicts) {
  Draw("ELANMAISON");
  struct Step { std::string text; ProposalResult result; };
  // The steps share one game and their order matters: ELAN is a duplicate only because élan was
  // accepted first, and case and accents are ignored in that comparison. The draw has no T or D,
  // which rules out été and lande, while mano can be spelt from it and so fails only at the
  // dictionary.
  const Step steps[] = {
      {"\xe9lan", kAccepted},          {"ELAN", kAlreadyGiven},      {"elan", kAlreadyGiven},
      {"\xc9LAN", kAlreadyGiven},      {"maison", kAccepted},        {"aimons", kAccepted},
      {"xy", kTooShort},               {"\xe9t\xe9", kWrongLetters},  {"lande", kWrongLetters},
      {"elanmaisonx", kWrongLetters},  {"mano", kNotAWord},          {"sima", kAccepted},
  };
  for (const Step& s : steps) EXPECT_EQ(game.ProposeWord(s.text), s.result) << s.text;
  EXPECT_EQ(game.GivenWords().size(), 4u);
  EXPECT_EQ(game.GivenWords()[0].word, "\xe9lan") << "kept as proposed";
  // A Numot is five characters wide, so the padding blanks are part of the expected value.
  EXPECT_EQ(game.GivenWordNumot(0), "   19");  // sima, the newest
  EXPECT_EQ(game.GivenWordNumot(3), "    9");  // élan, the oldest
  EXPECT_EQ(game.GivenWordNumot(-1), "");
  EXPECT_EQ(game.GivenWordNumot(4), "");

  game.ShowSolutions();
  EXPECT_EQ(game.ProposeWord("amis"), kGameClosed);
  // Too short as well, but the closed game is reported first.
  EXPECT_EQ(game.ProposeWord("xy"), kGameClosed);
}

TEST_F(RuviZoruGameTest, AHundredAndFirstWordIsRefused) {
  Draw("ELANMAISON");
  // Fills the slots with blank entries, so the limit is reached without a hundred real words.
  game.TEST_SetGivenCount(kMaxGivenWords);
  EXPECT_EQ(game.ProposeWord("amis"), kGameClosed);
  EXPECT_EQ(game.GivenWords().size(), size_t(kMaxGivenWords));
}

TEST_F(RuviZoruGameTest, SearchFromTheDrawUsesItsTenLetters) {
  Draw("ELANMAISON");
  std::set<std::string> found;
  // Answering Continue lets the walk go through every choice of six letters; Stop would end it at
  // the first word.
  game.SearchWordsFromDraw(6, [&](std::string_view word, std::string_view) {
    found.emplace(word);
    return SearchAnswer::Continue;
  });
  // Both words use the letters a, i, m, n, o, s and so share one key; the set makes the check
  // independent of the order they arrive in.
  EXPECT_EQ(found, (std::set<std::string>{"aimons", "maison"}));
}

TEST_F(RuviZoruGameTest, AKnownDrawIsTenCapitalLetters) {
  Draw("ELANMAISON");
  ASSERT_EQ(game.ProposeWord("maison"), kAccepted);
  // In turn: empty, nine letters, eleven, lower case, a blank, an accented capital and a zero
  // byte. The last gives its length explicitly, since a view built from the literal alone would
  // stop at the zero and count nine.
  for (std::string_view wrong : {std::string_view(""), std::string_view("ELANMAISO"), std::string_view("ELANMAISONS"),
                                 std::string_view("elanmaison"), std::string_view("ELAN AISON"),
                                 std::string_view("\xc9LANMAISON"), std::string_view("ELANMAISO\0", 10)}) {
    const Status status = game.StartOn(wrong);
    EXPECT_FALSE(status.ok()) << wrong;
    EXPECT_EQ(status.message(), "Tirage invalide : il faut dix lettres de A à Z.");
  }
  EXPECT_EQ(game.DrawnLetters(), "ELANMAISON") << "a refused draw leaves the game as it was";
  // The word accepted before the loop is still there, because StartOn checks the letters before it
  // changes anything.
  EXPECT_EQ(game.GivenWords().size(), 1u);
}

// Two games on one dictionary and one generator: each draws the generator's
// next letters, and what is played in one leaves the other as it was.
TEST_F(RuviZoruGameTest, TwoGamesSideBySide) {
  RuviZoruGame other(dictionary, random);
  // Seeded like the fixture's generator but used by neither game, so it yields the same sequence
  // and predicts both draws, provided they are made in this order.
  RandomGenerator replay{7};
  EXPECT_EQ(game.NewDraw(), DrawLetters(replay));
  EXPECT_EQ(other.NewDraw(), DrawLetters(replay)) << "the shared generator's next draw";
  Draw("ELANMAISON");
  ASSERT_TRUE(other.StartOn("ELANMAISON").ok());
  EXPECT_EQ(game.ProposeWord("maison"), kAccepted);
  EXPECT_EQ(other.ProposeWord("maison"), kAccepted) << "given in the first game only";
  EXPECT_EQ(other.ProposeWord("aimons"), kAccepted);
  other.ShowSolutions();
  EXPECT_EQ(game.ProposeWord("maison"), kAlreadyGiven);
  EXPECT_EQ(game.ProposeWord("sima"), kAccepted) << "the joker of one game closes only that game";
  EXPECT_EQ(other.ProposeWord("sima"), kGameClosed);

  // A new draw also lifts the joker played above and empties the word list of this game alone.
  const std::string otherDraw = other.NewDraw();
  EXPECT_EQ(other.DrawnLetters(), otherDraw);
  EXPECT_TRUE(other.GivenWords().empty());
  EXPECT_FALSE(other.SolutionsShown());
  EXPECT_EQ(game.DrawnLetters(), "ELANMAISON");
  // Must hold before the next check reads element 1.
  ASSERT_EQ(game.GivenWords().size(), 2u);
  EXPECT_EQ(game.GivenWords()[1].word, "sima");
  EXPECT_EQ(game.GivenWordNumot(0), "   19");
}

}  // namespace
}  // namespace wl
