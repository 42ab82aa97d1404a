// The order of result lists: French alphabetical order, as a reader expects
// it: letters first compared without accents or case (é with e, Œ with o),
// then, between equal words, small letters before capitals and unaccented
// before accented, and last the bytes themselves.
#pragma once

#include <string_view>

namespace wl {

// Negative, zero or positive, as a is before, the same as or after b
// (Windows-1252 text).
int CompareCaptions(std::string_view a, std::string_view b);

// A key whose byte order is the order of CompareCaptions, for sorting many
// words with one key each rather than folding both words at every comparison.
// The text must hold no zero byte.
std::string CaptionSortKey(std::string_view text);

}  // namespace wl
