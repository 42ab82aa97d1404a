// IdxSeekKey, IdxNextKey, open-and-check and the check of every block on an
// index of 350 000 keys of 45 bytes, the size of the anagram index. Run from the build folder:
//   bin/index_bench   (INDEX.so is taken beside the program)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dict/indexbinding.h"

namespace {

constexpr int kKeys = 350000;
constexpr int kKeyLength = 45;

const wl::IndexLibrary& Library() {
  static const bool bound = [] {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    return wl::BindIndexLibraryAt(self + "/INDEX.so") == 0;
  }();
  if (!bound) std::abort();
  return wl::Idx();
}

void RandomKey(std::mt19937& rng, unsigned char* key) {
  for (int i = 0; i < kKeyLength; ++i) key[i] = static_cast<unsigned char>(rng() % 26 + 'a');
}

const std::string& IndexPath() {
  static const std::string path = [] {
    const std::string p = "/tmp/wordlark-bench-" + std::to_string(::getpid()) + ".ind";
    std::mt19937 rng(1);
    IdxIndexWriter w{};
    Library().IdxCreateIndex(p.c_str(), &w, kKeyLength, 0);
    for (int i = 0; i < kKeys; ++i) {
      IdxKeyEntry e{};
      RandomKey(rng, e.bytes + kIdxKeyOffset);
      std::memcpy(e.bytes + kIdxRecordOffset, &i, 4);
      Library().IdxAddKey(&w, &e);
    }
    if (Library().IdxFinishIndex(&w) != 1) std::abort();
    std::atexit([] { std::filesystem::remove(IndexPath()); });
    return p;
  }();
  return path;
}

void BM_OpenAndCheck(benchmark::State& state) {
  const std::string& path = IndexPath();
  for (auto _ : state) {
    IdxIndexHandle index{};
    if (Library().IdxOpenIndex(path.c_str(), &index, kKeyLength, 0) != 1) state.SkipWithError("open");
    Library().IdxCloseIndex(&index);
  }
}
BENCHMARK(BM_OpenAndCheck)->Unit(benchmark::kMillisecond);

// The header and every block's checksum (what wordlark-setup verify does),
// as bytes per second: the cost of the checksum itself, the file's pages
// being in memory after the first run.
void BM_CheckWholeFile(benchmark::State& state) {
  const std::string& path = IndexPath();
  for (auto _ : state) {
    if (Library().IdxCheckFile(path.c_str()) != 1) state.SkipWithError("check");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys * (kKeyLength + 4));
}
BENCHMARK(BM_CheckWholeFile)->Unit(benchmark::kMillisecond);

void BM_SeekKey(benchmark::State& state) {
  IdxIndexHandle index{};
  Library().IdxOpenIndex(IndexPath().c_str(), &index, kKeyLength, 0);
  std::mt19937 rng(2);
  std::vector<IdxKeyEntry> probes(4096);
  for (IdxKeyEntry& e : probes) RandomKey(rng, e.bytes + kIdxKeyOffset);
  size_t i = 0;
  for (auto _ : state) {
    IdxKeyEntry e = probes[i++ & 4095];
    benchmark::DoNotOptimize(Library().IdxSeekKey(&index, &e));
  }
  Library().IdxCloseIndex(&index);
}
BENCHMARK(BM_SeekKey);

void BM_NextKey(benchmark::State& state) {
  IdxIndexHandle index{};
  Library().IdxOpenIndex(IndexPath().c_str(), &index, kKeyLength, 0);
  IdxKeyEntry e{};
  for (auto _ : state) {
    if (Library().IdxNextKey(&index, &e) != 1) {
      std::memset(&e, 0, sizeof e);
      Library().IdxSeekKey(&index, &e);
    }
    benchmark::DoNotOptimize(e);
  }
  Library().IdxCloseIndex(&index);
}
BENCHMARK(BM_NextKey);

}  // namespace

BENCHMARK_MAIN();
