// ZivediDedared on the longest quotation of the product's content (the one
// with the most hidden letters once wrapped into 39-character lines) and on
// the fullest quotation the engine holds: a pair proposed and the nine label
// texts built again, as one OK click does; and the loading of the quotation
// from its records, as a new quotation does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "crypto/zivedidedared.h"
#include "dict/datasets.h"
#include "dict/random.h"
#include "setup/content.h"
#include "writers/defstore.h"
#include "writers/numberedsets.h"

namespace {

// A game that never draws: its quotations are loaded from records in memory.
struct BenchGame {
  wl::NumberedDataSet set;
  wl::RandomGenerator random;
  wl::QuotationGame game{set, random};
};

// Loads the quotation held by records (numbered from 1) into game.
void LoadRecords(wl::QuotationGame& game, const std::vector<std::string>& records) {
  game.LoadQuotation(1, [&](std::int32_t n, unsigned char* record) {
    if (n < 1 || n > std::int32_t(records.size())) return -2;
    std::memcpy(record, records[size_t(n - 1)].data(), wl::LinesRecord::kLength);
    return 1;
  });
}

// The records of the longest quotation, as the setup program writes them.
const std::vector<std::string>& LongestQuotation() {
  static const std::vector<std::string> records = [] {
    std::vector<std::string> best;
    int bestLetters = -1;
    BenchGame b;
    for (const wl::Quote& quote : wl::ReadQuotes()) {
      const std::vector<std::string> lines = wl::WrapText(wl::DataText(quote.text), wl::kSetTextLength);
      if (lines.size() > size_t(wl::kQuoteMaxLines)) continue;
      std::vector<std::string> records;
      for (const std::string& line : lines) records.push_back(std::string("    1Q ") + wl::TextField(line, '\0'));
      records.push_back(std::string("    1C ") + wl::TextField(wl::DataText(quote.author), '\0'));
      LoadRecords(b.game, records);
      if (b.game.Current().hiddenCount > bestLetters) {
        bestLetters = b.game.Current().hiddenCount;
        best = records;
      }
    }
    return best;
  }();
  return records;
}

// The most the engine holds: ten lines of 39 characters, words of two to five
// letters, and two author lines.
const std::vector<std::string>& FullestQuotation() {
  static const std::vector<std::string> records = [] {
    std::vector<std::string> records;
    const std::string line = "Vent, mer, sable, ciel, lune, ville, or";
    for (int i = 0; i < wl::kMaxQuoteLines; ++i) records.push_back(std::string("    1Q ") + wl::TextField(line, '\0'));
    for (int i = 0; i < wl::kQuoteMaxAuthorLines; ++i) records.push_back(std::string("    1C ") + wl::TextField("Auteur", '\0'));
    return records;
  }();
  return records;
}

const std::vector<std::string>& Quotation(int which) { return which == 0 ? LongestQuotation() : FullestQuotation(); }

// Every pair of capitals in turn: the first round uncovers, the later ones
// scan the whole quotation to answer "already shown" or "absent".
void BM_PairOnLongestQuotation(benchmark::State& state) {
  BenchGame b;
  LoadRecords(b.game, Quotation(int(state.range(0))));
  state.counters["lignes"] = b.game.Current().lineCount;
  state.counters["etoiles"] = b.game.Current().hiddenCount;
  char pair[2] = {'A', 'A'};
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.game.PlayPair(std::string_view(pair, 2)));
    benchmark::DoNotOptimize(b.game.Layout());
    if (++pair[1] > 'Z') {
      pair[1] = 'A';
      if (++pair[0] > 'Z') pair[0] = 'A';
    }
  }
}
// Argument 0: the longest quotation of the content; 1: ten full lines.
BENCHMARK(BM_PairOnLongestQuotation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadLongestQuotation(benchmark::State& state) {
  const std::vector<std::string>& records = Quotation(int(state.range(0)));
  BenchGame b;
  for (auto _ : state) LoadRecords(b.game, records);
}
BENCHMARK(BM_LoadLongestQuotation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
