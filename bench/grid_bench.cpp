// The grid game's engine: a new grid loaded from the files and made ready to
// draw (GridGame::StartRandomGrid, then every row read once as the panel
// does), and a typed word checked against the grid in play. Goals: under 1 ms
// for a grid, under 10 µs for a word.
//
// The grids are those of the installed folder $WORDLARK_BENCH_FOLDER when it
// holds them (a full folder built by wordlark-setup; WORDLARK_HKCU then names
// its registry, which holds the count), else 200 grids of 9 x 11 made by the
// setup program's grid maker in a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dict/datasets.h"
#include "dict/random.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "platform/registry.h"
#include "writers/gridmaker.h"
#include "writers/defstore.h"
#include "writers/gridwriter.h"

namespace {

namespace fs = std::filesystem;

// Synthetic grids: real-looking words and fillers of 4 to 11 letters.
std::string MakeFolder() {
  char pattern[] = "/tmp/wordlark-gridbench-XXXXXX";
  if (!::mkdtemp(pattern)) return "";
  const std::string folder = pattern;
  static const struct Removal {
    std::string folder;
    ~Removal() { fs::remove_all(folder); }
  } removal{folder};
  std::vector<wl::GridWord> pool;
  for (int i = 0; i < 3000; ++i) {
    std::string w;
    for (int k = 0; k < 4 + i % 8; ++k) w += static_cast<char>('A' + (i * 7 + k * 13 + k * k) % 26);
    pool.push_back({w, wl::NumotOf(i + 1)});
  }
  wl::GridStats stats;
  if (!wl::WriteGridFiles(folder, wl::MakeGrids(pool, 200, 9, 11, 0.85, 1, stats)).ok()) return "";
  const std::string registry = folder + "/hkcu.reg";
  const wl::Status written = wl::reg::RegistryFile(registry).Update([](wl::reg::Hive& hive) {
    wl::reg::Key* key = nullptr;
    wl::Status s = hive.Open("Wordlark\\Grilles", key);
    if (s.ok()) key->SetInteger("Nombres", 200);
    return s;
  });
  if (!written.ok()) return "";
  ::setenv("WORDLARK_HKCU", registry.c_str(), 1);
  return folder;
}

// The grid files of the benchmark, opened once for every benchmark; nullptr
// when they could not be made or opened.
wl::GridFiles* OpenGridFiles() {
  static wl::GridFiles* const opened = []() -> wl::GridFiles* {
    const char* given = std::getenv("WORDLARK_BENCH_FOLDER");
    const bool full = given && fs::exists(std::string(given) + "/GRILLE/GRILLES.DATA");
    const std::string folder = full ? given : MakeFolder();
    if (folder.empty()) return nullptr;
    static wl::GridFiles grids;
    wl::DataFolder dataFolder(folder);
    return grids.Open(dataFolder).ok() ? &grids : nullptr;
  }();
  return opened;
}

void BM_NewGridReadyToDraw(benchmark::State& state) {
  wl::GridFiles* grids = OpenGridFiles();
  if (!grids) {
    state.SkipWithError("no grid files");
    return;
  }
  wl::RandomGenerator random(1);
  wl::GridGame game(*grids, random);
  for (auto _ : state) {
    if (game.StartRandomGrid() != 0) {
      state.SkipWithError("a grid failed to load");
      return;
    }
    const int rows = game.DisplayRows();
    for (int r = 0; r < rows; ++r) benchmark::DoNotOptimize(game.RowText(r));
  }
}
BENCHMARK(BM_NewGridReadyToDraw)->Unit(benchmark::kMicrosecond);

// A typed word that is not hidden (the whole list is compared), one already
// found, and one with accents, on a grid whose words were all found but one.
void BM_CheckTypedWord(benchmark::State& state) {
  wl::GridFiles* grids = OpenGridFiles();
  if (!grids) {
    state.SkipWithError("no grid files");
    return;
  }
  wl::RandomGenerator random(2);
  wl::GridGame game(*grids, random);
  if (game.StartRandomGrid() != 0) {
    state.SkipWithError("a grid failed to load");
    return;
  }
  std::string last;
  while (auto word = game.RevealNextWord()) {
    last = std::string(*word);
    game.MeltCurrentWord();
    if (game.Model().foundCount + 1 == game.Model().wordCount) break;
  }
  const std::string typed[] = {"\xE9l\xE8vement", last, "maisonnette"};
  const std::string& word = typed[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(game.CheckWord(word));
}
BENCHMARK(BM_CheckTypedWord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

// The grids of a player's word list of state.range(0) words of 4 to 11
// letters (made up, so that no word is the prefix of another by chance
// alone): every word hidden, each grid 70 % covered or more.
void BM_WordListGrids(benchmark::State& state) {
  std::vector<wl::GridWord> list;
  std::uint32_t seed = 11;
  for (int i = 0; i < state.range(0); ++i) {
    std::string w;
    for (int k = 0; k < 4 + i % 8; ++k) {
      seed = seed * 1103515245u + 12345u;
      w += static_cast<char>('A' + (seed >> 16) % 26);
    }
    list.push_back({w, wl::NumotOf(i + 1)});
  }
  size_t grids = 0;
  for (auto _ : state) {
    grids = wl::MakeListGrids(list, 1, 9, 11, 0.70, 5).size();
    benchmark::DoNotOptimize(grids);
  }
  state.counters["grilles"] = static_cast<double>(grids);
}
BENCHMARK(BM_WordListGrids)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
