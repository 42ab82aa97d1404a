// The record scrambler. Every text field of the data files is stored XORed
// with a keystream made by three small byte registers from the scramble pass
// phrase (a build setting, WORDLARK_SCRAMBLE_PHRASE). The keystream restarts
// at every call, so a field's scrambled form depends only on its own bytes,
// and scrambling and descrambling are the same operation.
#pragma once

#include <cstdint>
#include <string_view>

namespace wl {

// The cells of the three registers: U0..U6, V0..V6, W0..W4, unsigned bytes.
struct ScramblerState {
  std::uint8_t U[7] = {};
  std::uint8_t V[7] = {};
  std::uint8_t W[5] = {};
};

// The pass phrase the program was built with.
std::string_view ScramblePhrase();

// XORs length bytes of buffer with the keystream of the build's pass phrase.
// A length of 0 or less changes nothing. Fields may hold zero bytes once
// scrambled: callers always pass explicit lengths.
void Descramble(void* buffer, int length);

// The same with another pass phrase (the setup program's tests, tools).
void DescrambleWithPhrase(std::string_view passPhrase, void* buffer, int length);

// The internal steps, on a state of the caller's: the key setup from a pass
// phrase (the registers cleared first), one clock with an input byte, and the
// nibble (0 to 15) the registers give now.
void InitScrambler(ScramblerState& state, std::string_view passPhrase);
void ClockScrambler(ScramblerState& state, std::uint8_t b);
int ScramblerNibble(const ScramblerState& state);

}  // namespace wl
