// The hot operations of VixoMots and VizoziRire on sets of 5000 entries
// written by the setup program's own writers in a temporary installed folder:
// a letter played with the board rebuilt (one click), a new word drawn and
// loaded, and a question drawn and read in full.
// WORDLARK_BIN must name the folder of INDEX.so (the build's bin folder,
// found beside the program when unset).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dict/datasets.h"
#include "dict/numberedsets_layout.h"
#include "dict/random.h"
#include "quiz/quiz.h"
#include "tests/support/installation.h"
#include "vixomots/vixomots.h"
#include "writers/numberedsets.h"

namespace {

constexpr size_t kEntries = 5000;

std::vector<wl::WordPuzzle> Puzzles() {
  static const char* const words[] = {"maison", "anticonstitutions", "arc", "pomme de terre", "aujourd'hui",
                                      "\xc3\xa9l\xc3\xa8ve", "porte-cl\xc3\xa9", "ananas", "chat", "bibliothèque"};
  std::vector<wl::WordPuzzle> puzzles;
  for (size_t n = 0; n < kEntries; ++n) {
    puzzles.push_back({words[n % std::size(words)],
                       "Une explication assez longue pour tenir sur deux lignes de texte"});
  }
  return puzzles;
}

std::vector<wl::QuizQuestion> Questions() {
  std::vector<wl::QuizQuestion> questions;
  for (size_t n = 0; n < kEntries; ++n) {
    questions.push_back({"Quelle est la question la plus longue que l'on puisse poser dans ce jeu, sur plusieurs "
                         "lignes de texte, avant de proposer les trois r\xc3\xa9ponses ?",
                         {"Une premi\xc3\xa8re r\xc3\xa9ponse assez longue pour deux lignes de texte",
                          "Une deuxi\xc3\xa8me r\xc3\xa9ponse", "Une troisi\xc3\xa8me r\xc3\xa9ponse"},
                         static_cast<int>(n % 3) + 1});
  }
  return questions;
}

// The two sets and the generator of the draws.
struct Sets {
  wl::NumberedDataSet pendu, quizz;
  wl::RandomGenerator random{7};
};

// Builds the folder and opens both sets, once.
Sets& OpenSets() {
  static Sets sets;
  static std::unique_ptr<wl::test::Installation> install = [] {
    auto in = std::make_unique<wl::test::Installation>();
    size_t written = 0;
    if (!wl::WritePenduSet(in->folder(), Puzzles(), written).ok() || written != kEntries) std::abort();
    if (!wl::WriteQuizSet(in->folder(), Questions(), written).ok() || written != kEntries) std::abort();
    in->SetFolderValue(in->folder());
    wl::DataFolder folder(in->folder());
    for (auto [set, layout] : {std::pair{&sets.pendu, &wl::kPenduLayout}, std::pair{&sets.quizz, &wl::kQuizLayout}}) {
      in->SetInteger(layout->registryKey, "Nombres", kEntries);
      if (!wl::OpenNumberedDataSet(*set, *layout, folder).ok()) std::abort();
    }
    return in;
  }();
  return sets;
}

// One letter click: the guess with its penalty, then the board the panel draws.
void BM_VixoMotsLetter(benchmark::State& state) {
  Sets& sets = OpenSets();
  wl::VixoMotsGame game(sets.pendu, sets.random);
  game.NewGame();
  int letter = 0;
  for (auto _ : state) {
    if (game.Entry().reveal != wl::kVixoMotsPlaying) {
      state.PauseTiming();
      game.NewGame();
      letter = 0;
      state.ResumeTiming();
    }
    const char text[2] = {static_cast<char>('A' + (letter++ * 7) % 26), '\0'};
    benchmark::DoNotOptimize(game.PlayLetter(text));
    benchmark::DoNotOptimize(game.Board());
  }
}
BENCHMARK(BM_VixoMotsLetter)->Unit(benchmark::kMicrosecond);

void BM_VixoMotsNewGame(benchmark::State& state) {
  Sets& sets = OpenSets();
  wl::VixoMotsGame game(sets.pendu, sets.random);
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.NewGame());
    benchmark::DoNotOptimize(game.Board());
  }
}
BENCHMARK(BM_VixoMotsNewGame)->Unit(benchmark::kMicrosecond);

// A new question: drawn, then its text read from its first record.
void BM_QuizQuestion(benchmark::State& state) {
  Sets& sets = OpenSets();
  wl::QuizGame game(sets.quizz, sets.random);
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.PickQuestion());
    benchmark::DoNotOptimize(game.QuestionText());
  }
}
BENCHMARK(BM_QuizQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("WORDLARK_BIN")) {
    const std::string bin = std::filesystem::absolute(argv[0]).parent_path().string();
    ::setenv("WORDLARK_BIN", bin.c_str(), 1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
