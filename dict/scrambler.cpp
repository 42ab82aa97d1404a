/*
 * XORs a caller's buffer with a keystream drawn from three shift registers. InitScrambler works
 * the phrase into a state, then XorKeystream alternately reads a nibble and clocks the registers
 * with 0. Each call uses a state of its own, so no call affects the next.
 */
#include "dict/scrambler.h"

#include <cstring>

#include "dict/scramble_phrase.h"

namespace wl {
namespace {

// Brings a positive sum into 1..limit by repeated subtraction; 0 stays 0.
std::uint8_t Reduce(int s, int limit) {
  while (s > limit) s -= limit;
  // A multiple of the limit ends at the limit, not at 0 as with a modulo: 93 with limit 31 goes to
  // 62, then 31.
  return static_cast<std::uint8_t>(s);
}

void StepU(ScramblerState& state, std::uint8_t x) {
  std::uint8_t* U = state.U;
  // Saved before the shift overwrites it. The indexes below are those after the shift, so U[4] is
  // the former U[3].
  const int t = U[6];
  std::memmove(U + 1, U, 6);
  U[0] = Reduce(U[4] + 2 * t, 31);
  U[3] ^= x;
}

void StepV(ScramblerState& state, std::uint8_t y) {
  std::uint8_t* V = state.V;
  const int t = V[6];
  std::memmove(V + 1, V, 6);
  V[0] = Reduce(V[6] + 2 * t, 127);
  V[5] ^= y;
}

void StepW(ScramblerState& state, std::uint8_t z) {
  std::uint8_t* W = state.W;
  const int t = W[4];
  std::memmove(W + 1, W, 4);
  W[0] = Reduce(W[3] + t, 31);
  W[2] ^= z;
}

void XorKeystream(ScramblerState& state, std::uint8_t* bytes, int length) {
  for (int i = 0; i < length; ++i) {
    const int n = ScramblerNibble(state);
    // Doubles the nibble into both halves of the byte: 5 gives 0x55.
    bytes[i] ^= static_cast<std::uint8_t>(16 * n + n);
    ClockScrambler(state, 0);
  }
}

}  // namespace

std::string_view ScramblePhrase() { return WORDLARK_SCRAMBLE_PHRASE; }

// Splits b into overlapping fields as wide as the registers' ranges (5, 7 and 5 bits). For b =
// 0xA7, U gets 7, V gets 5 | 56 = 61 and W gets 20.
void ClockScrambler(ScramblerState& state, std::uint8_t b) {
  StepU(state, b & 31);
  StepV(state, static_cast<std::uint8_t>((b >> 5) | ((b & 15) << 3)));
  StepW(state, b >> 3);
}

int ScramblerNibble(const ScramblerState& state) {
  const int a = state.U[0] ^ state.U[4];
  const int c = state.W[0] ^ state.W[3];
  const int v = state.V[0];
  // Each bit of v picks the bit of c where it is 1 and of a where it is 0: a = 5, c = 10, v = 3
  // give 4 | 2 = 6.
  return ((a & ~v) | (c & v)) & 15;
}

void InitScrambler(ScramblerState& state, std::string_view passPhrase) {
  std::uint8_t k[19];
  const int L = static_cast<int>(passPhrase.size() < 19 ? passPhrase.size() : 19);
  std::memcpy(k, passPhrase.data(), static_cast<size_t>(L));
  state = ScramblerState{};
  for (int i = 0; i < L; ++i) k[i] = static_cast<std::uint8_t>(k[i] ^ L);
  for (int i = 0; i < L; ++i) ClockScrambler(state, k[i]);
  // The second pass alters each key byte with the nibble it has just produced; the third clocks
  // the altered bytes in. With an empty phrase all passes are skipped and the registers stay zero.
  for (int i = 0; i < L; ++i) {
    ClockScrambler(state, k[i]);
    const int n = ScramblerNibble(state);
    k[i] = static_cast<std::uint8_t>(k[i] ^ (16 * n + n));
  }
  for (int i = 0; i < L; ++i) ClockScrambler(state, k[i]);
}

void DescrambleWithPhrase(std::string_view passPhrase, void* buffer, int length) {
  if (length <= 0) return;
  ScramblerState state;
  InitScrambler(state, passPhrase);
  XorKeystream(state, static_cast<std::uint8_t*>(buffer), length);
}

void Descramble(void* buffer, int length) {
  if (length <= 0) return;
  // The key setup depends only on the build's phrase: a constant, computed on
  // first use, from which every call restarts.
  static const ScramblerState afterSetup = [] {
    ScramblerState setup;
    InitScrambler(setup, ScramblePhrase());
    return setup;
  }();
  ScramblerState state = afterSetup;
  XorKeystream(state, static_cast<std::uint8_t*>(buffer), length);
}

}  // namespace wl
