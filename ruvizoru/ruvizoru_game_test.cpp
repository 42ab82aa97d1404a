// The RuviZoru judge on a small dictionary: verdicts on proposals, the
// hundred-word limit, the words the draw makes.
#include "ruvizoru/ruvizoru_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "dict/datafolder.h"
#include "platform/messages.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

class RuviZoruGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageHandler([](const MessageRequest&) { return MsgAnswer::Ok; });
    install.WriteComplete();
    ASSERT_TRUE(dictionary.Open(folder).ok());
  }
  void TearDown() override {
    SetMessageHandler({});
  }
  void Draw(const char* letters) {
    MaxiGameState& game = MaxiGame();
    std::memset(&game, 0, sizeof game);
    std::strcpy(game.DrawnLetters, letters);
  }

  test::Installation install;
  DataFolder folder{install.folder()};
  AnagramIndex dictionary;
};

TEST_F(RuviZoruGameTest, ProposalVerdicts) {
  Draw("ELANMAISON");
  struct Step { std::string text; ProposalResult result; };
  const Step steps[] = {
      {"\xe9lan", kAccepted},          {"ELAN", kAlreadyGiven},      {"elan", kAlreadyGiven},
      {"\xc9LAN", kAlreadyGiven},      {"maison", kAccepted},        {"aimons", kAccepted},
      {"xy", kTooShort},               {"\xe9t\xe9", kWrongLetters},  {"lande", kWrongLetters},
      {"elanmaisonx", kWrongLetters},  {"mano", kNotAWord},          {"sima", kAccepted},
  };
  for (const Step& s : steps) EXPECT_EQ(ProposeWord(dictionary, s.text), s.result) << s.text;
  EXPECT_EQ(MaxiGame().GivenCount, 4);
  EXPECT_STREQ(MaxiGame().GivenWords[0].word, "\xe9lan") << "kept as proposed";
  EXPECT_EQ(GivenWordNumot(0), "   19");  // sima, the newest
  EXPECT_EQ(GivenWordNumot(3), "    9");  // élan, the oldest
  EXPECT_EQ(GivenWordNumot(-1), "");
  EXPECT_EQ(GivenWordNumot(4), "");

  MaxiGame().SolutionsShown = true;
  EXPECT_EQ(ProposeWord(dictionary, "amis"), kGameClosed);
  EXPECT_EQ(ProposeWord(dictionary, "xy"), kGameClosed);
}

TEST_F(RuviZoruGameTest, AHundredAndFirstWordIsRefused) {
  Draw("ELANMAISON");
  MaxiGame().GivenCount = kMaxGivenWords;
  EXPECT_EQ(ProposeWord(dictionary, "amis"), kGameClosed);
  EXPECT_EQ(MaxiGame().GivenCount, kMaxGivenWords);
}

TEST_F(RuviZoruGameTest, SearchFromTheDrawUsesItsTenLetters) {
  Draw("ELANMAISON");
  std::set<std::string> found;
  SearchWordsFromDraw(dictionary, 6, [&](std::string_view word, std::string_view) {
    found.emplace(word);
    return SearchAnswer::Continue;
  });
  EXPECT_EQ(found, (std::set<std::string>{"aimons", "maison"}));
}

}  // namespace
}  // namespace wl
