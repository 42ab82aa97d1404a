/*
 * Checks the session model through its public methods, mostly with tables whose rows give an input
 * or a way to play and the state expected after it. The tables that play on a Session make a new
 * one for each row, except the table of choices, which walks one session through its steps, so
 * that each row there starts from the one before. Questions about the menu are put to its eleven
 * items at once through Over, and the line it returns is compared with a pattern.
 */
#include "shell/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace wl {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kTotalMax = std::numeric_limits<std::uint32_t>::max();

using Steps = std::vector<std::pair<int, std::int32_t>>;  // (game, points) added in turn

TEST(SessionTest, PointsSaturateAtBothLimits) {
  struct Case {
    const char* name;
    Steps steps;
    int game;  // whose pending points are checked
    std::int32_t pending;
    std::uint32_t total;
  };
  // In the first row game 0 holds 2147483632 and the 96 takes it past 2147483647, where it stops;
  // the total has reached 4294967280 by then and the same 96 takes it past 4294967295. In the
  // second the total is 10 when -96 comes, so it stops at 0 while game 3 stops at kMin. The rows
  // that go on from a limit show that the excess is lost, not remembered: a later -1 or -5 counts
  // from the limit itself.
  const Case cases[] = {
      {"both at the top", {{0, 0x7ffffff0}, {1, kMax}, {2, 1}, {0, 96}}, 0, kMax, kTotalMax},
      {"pending at the bottom, total never below 0", {{3, -0x7ffffff0}, {4, 10}, {3, -96}}, 3, kMin, 0},
      {"a pending sum goes on from its limit", {{0, kMax}, {0, kMax}, {0, -1}}, 0, kMax - 1, 2u * kMax - 1},
      {"a total goes on from its top", {{0, kMax}, {1, kMax}, {2, kMax}, {3, -5}}, 3, -5, kTotalMax - 5},
      {"a total goes on from 0", {{0, -50}, {1, 20}}, 1, 20, 20},
      {"extreme points", {{2, kMin}, {2, kMin}, {4, kMax}}, 2, kMin, static_cast<std::uint32_t>(kMax)},
      {"a game outside 0 to 4 counts nowhere", {{5, 10}, {-1, 10}, {kSectionPalmares, 7}}, 5, 0, 0},
  };
  for (const Case& c : cases) {
    Session session;
    for (const auto& [game, points] : c.steps) session.AddPoints(game, points);
    EXPECT_EQ(session.pendingPoints(c.game), c.pending) << c.name;
    EXPECT_EQ(session.totalPoints(), c.total) << c.name;
  }
}

TEST(SessionTest, PendingPointsGoToTheBoardOnceAndTheTotalStays) {
  Session session;
  // The order matters for the total, which runs 30, 25, 37. With the -5 first it would stop at 0
  // and end at 42. Game 0 comes last here but first in the list handed over, which shows that the
  // list follows the game numbers.
  session.AddPoints(kSectionZeravezErav, 30);
  session.AddPoints(kSectionVixoMots, -5);
  session.AddPoints(kSectionRuviZoru, 12);
  session.ClearPendingPoints(kSectionZeravezErav);
  // These two numbers lie just outside the range of games, one on each side, and must leave the
  // other games' points alone.
  session.ClearPendingPoints(-1);
  session.ClearPendingPoints(kGameCount);
  EXPECT_EQ(session.pendingPoints(kSectionZeravezErav), 0);
  EXPECT_EQ(session.totalPoints(), 37u) << "clearing a game's points leaves the total";
  EXPECT_EQ(session.TakePendingPoints(),
            (std::vector<PendingSave>{{kSectionRuviZoru, 12}, {kSectionVixoMots, -5}}))
      << "the games with points, in game order";
  for (int game = 0; game < kGameCount; ++game) EXPECT_EQ(session.pendingPoints(game), 0) << game;
  EXPECT_EQ(session.totalPoints(), 37u);
  EXPECT_TRUE(session.TakePendingPoints().empty()) << "nothing is handed over twice";
}

// One character per menu item 0 to 10: 'y' where the question holds.
std::string Over(const std::function<bool(int)>& holds) {
  std::string line;
  // The position in the line is the section number, so a failed comparison shows which item
  // differs.
  for (int section = 0; section < kMenuItemCount; ++section) line += holds(section) ? 'y' : '-';
  return line;
}

TEST(SessionTest, LeavingAGameUnderWayAsksFirst) {
  struct Case {
    const char* name;
    std::function<void(Session&)> play;
    const char* asks;  // by section 0 to 10
  };
  const Case cases[] = {
      {"nothing chosen", [](Session&) {}, "-----------"},
      {"a game not yet started", [](Session& s) { s.Choose(kSectionCrypto); }, "-----------"},
      {"a game under way",
       [](Session& s) {
         s.Choose(kSectionCrypto);
         // The flag is set after Choose because choosing a game lowers it; the other way round
         // nothing would be under way. In the pattern below only position 8 + 1, help, stays '-':
         // even the game already shown asks.
         s.SetGameInProgress(true);
       },
       "yyyyyyyyy-y"},
      {"its score board shown",
       [](Session& s) {
         s.Choose(kSectionCrypto);
         s.SetGameInProgress(true);
         // This choice leaves the flag raised and the last game set, so the row depends on the
         // section shown alone.
         s.Choose(kSectionPalmares);
       },
       "-----------"},
      {"back from the score board",
       [](Session& s) {
         s.Choose(kSectionCrypto);
         s.Choose(kSectionPalmares);
         s.Choose(kSectionCrypto);
         s.SetGameInProgress(true);
       },
       "yyyyyyyyy-y"},
      {"a tool shown",
       [](Session& s) {
         s.Choose(kSectionRimes);
         // Raising the flag with a tool shown must not be enough: Choose has set the last game to
         // -1, and AsksAbandon needs both.
         s.SetGameInProgress(true);
       },
       "-----------"},
  };
  for (const Case& c : cases) {
    Session session;
    session.PlayAnonymously();
    c.play(session);
    EXPECT_EQ(Over([&](int section) { return session.AsksAbandon(section); }), c.asks) << c.name;
  }
}

TEST(SessionTest, ChoicesSetTheSectionAndTheLastGame) {
  struct Step {
    int chosen;
    int current, last;
    bool inProgress;  // having been under way before the choice
  };
  // Row order counts. Help expects the score board still shown from the row before it, and quit
  // expects the dictionary tool. The quit row also ends with the flag raised and no last game, a
  // state that the model allows.
  const Step steps[] = {
      {kSectionZeravezErav, kSectionZeravezErav, kSectionZeravezErav, false},
      {kSectionPalmares, kSectionPalmares, kSectionZeravezErav, true},
      {kSectionAide, kSectionPalmares, kSectionZeravezErav, true},
      {kSectionZeravezErav, kSectionZeravezErav, kSectionZeravezErav, false},
      {kSectionAnagrammes, kSectionAnagrammes, -1, false},
      {kSectionQuitter, kSectionAnagrammes, -1, true},
      {kSectionQuizz, kSectionQuizz, kSectionQuizz, false},
      {kSectionRuviZoru, kSectionRuviZoru, kSectionRuviZoru, false},
      {kSectionMotsCroises, kSectionMotsCroises, -1, false},
  };
  Session session;
  EXPECT_EQ(session.currentSection(), -1);
  EXPECT_EQ(session.lastGame(), -1);
  EXPECT_FALSE(session.gameInProgress());
  session.PlayAnonymously();
  for (const Step& s : steps) {
    // Raised again before each choice, so that a false afterwards can only come from Choose: games
    // and tools lower the flag, while the score board, help and quit leave it.
    session.SetGameInProgress(true);
    session.Choose(s.chosen);
    EXPECT_EQ(session.currentSection(), s.current) << s.chosen;
    EXPECT_EQ(session.lastGame(), s.last) << s.chosen;
    EXPECT_EQ(session.gameInProgress(), s.inProgress) << s.chosen;
  }
}

TEST(SessionTest, TheMenuAnswersOnceOpenAndTheBoardNeedsAGameAndAName) {
  struct Case {
    const char* name;
    std::function<void(Session&)> play;
    const char* answers;  // by section 0 to 10
    // Kept apart from position 8 of answers because the two can disagree: ScoreBoardItemLive looks
    // neither at the menu being open nor at the last game. A player signed in with the menu
    // closed, or with no game chosen yet, has a live item that does not answer.
    bool boardItemLive;
  };
  const Case cases[] = {
      {"before the identity step", [](Session&) {}, "-----------", false},
      {"signed in, creation not yet confirmed", [](Session& s) { s.SignIn("ana", 0); }, "-----------", true},
      {"anonymous", [](Session& s) { s.PlayAnonymously(); }, "yyyyyyyy-yy", false},
      {"anonymous after a game",
       [](Session& s) {
         s.PlayAnonymously();
         s.Choose(kSectionRuviZoru);
       },
       "yyyyyyyy-yy", false},
      {"named, no game yet",
       [](Session& s) {
         s.SignIn("ana", 12);
         s.OpenMenu();
       },
       "yyyyyyyy-yy", true},
      {"named after a game",
       [](Session& s) {
         s.SignIn("ana", 12);
         s.OpenMenu();
         s.Choose(kSectionVixoMots);
       },
       "yyyyyyyyyyy", true},
      {"named, on the board",
       [](Session& s) {
         s.SignIn("ana", 12);
         s.OpenMenu();
         s.Choose(kSectionVixoMots);
         s.Choose(kSectionPalmares);
       },
       "yyyyyyyyyyy", true},
      {"named after a tool",
       [](Session& s) {
         s.SignIn("ana", 12);
         s.OpenMenu();
         s.Choose(kSectionVixoMots);
         // The tool changes both results: it forgets the game, which closes the score board, and
         // it is a search section, which stops the item following the mouse.
         s.Choose(kSectionAnagrammes);
       },
       "yyyyyyyy-yy", false},
  };
  for (const Case& c : cases) {
    Session session;
    c.play(session);
    EXPECT_EQ(Over([&](int section) { return session.Answers(section); }), c.answers) << c.name;
    EXPECT_EQ(session.ScoreBoardItemLive(), c.boardItemLive) << c.name;
  }
}

TEST(SessionTest, TypedPseudonyms) {
  struct Case {
    const char* typed;  // UTF-8
    PseudoCheck check;
    const char* name;  // Windows-1252, when accepted
  };
  // Ten accented letters take twenty bytes in UTF-8 but ten units, so they pass. Eleven characters
  // outside Windows-1252 give kTooLong and not kNotLatin, since the length is tested first. A
  // single character beyond U+FFFF counts 2, passes the length test and fails on the character
  // set.
  const Case cases[] = {
      {"", PseudoCheck::kBlank, ""},
      {"0", PseudoCheck::kBlank, ""},
      {"00", PseudoCheck::kAccepted, "00"},
      {"ana", PseudoCheck::kAccepted, "ana"},
      {"dixlettres", PseudoCheck::kAccepted, "dixlettres"},
      {"onzelettres", PseudoCheck::kTooLong, ""},
      {"Zoé", PseudoCheck::kAccepted, "Zo\xe9"},
      {"éééééééééé", PseudoCheck::kAccepted, "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"},
      {"Œuvre", PseudoCheck::kAccepted, "\x8cuvre"},
      {"日本", PseudoCheck::kNotLatin, ""},
      {"日本日本日本日本日本日", PseudoCheck::kTooLong, ""},
      {"\xf0\x9f\x98\x80", PseudoCheck::kNotLatin, ""},
      // Six characters beyond U+FFFF: twelve units of the entry field.
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80",
       PseudoCheck::kTooLong, ""},
  };
  for (const Case& c : cases) {
    // Starts with a recognisable text, so that the refused rows also prove that CheckPseudo did
    // not touch it.
    Text1252 name = "unchanged";
    EXPECT_EQ(CheckPseudo(c.typed, name), c.check) << c.typed;
    EXPECT_EQ(name, c.check == PseudoCheck::kAccepted ? std::string(c.name) : "unchanged") << c.typed;
  }
}

TEST(SessionTest, SigningInGivesThePseudonymAndItsTotal) {
  Session session;
  EXPECT_TRUE(session.pseudo().empty());
  session.SignIn("Zo\xe9", 0);
  EXPECT_EQ(session.pseudo(), "Zo\xe9");
  EXPECT_TRUE(session.IsNewPlayer()) << "no points yet: its creation is asked";
  EXPECT_FALSE(session.menuOpen());
  // A second sign-in replaces both the name and the total; nothing of the first is added to the
  // new 42.
  session.SignIn("marie", 42);
  EXPECT_EQ(session.pseudo(), "marie");
  EXPECT_EQ(session.totalPoints(), 42u);
  EXPECT_FALSE(session.IsNewPlayer());
  session.OpenMenu();
  EXPECT_TRUE(session.menuOpen());
  session.AddPoints(kSectionQuizz, 8);
  EXPECT_EQ(session.totalPoints(), 50u) << "a run adds to the total read from the board";

  Session anonymous;
  anonymous.SignIn("bob", 0);
  // PlayAnonymously opens the menu by itself, whereas SignIn needs OpenMenu after it.
  anonymous.PlayAnonymously();
  EXPECT_TRUE(anonymous.pseudo().empty()) << "the way back from the entry drops the name typed";
  EXPECT_TRUE(anonymous.menuOpen());
}

}  // namespace
}  // namespace wl
