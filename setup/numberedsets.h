// Writing the three numbered data sets: "Quizz/QUIZZ.DAT", "PENDU/PENDU.DAT"
// and "Crypto2/Crypto2.DAT", each with its ".IDX" mapping the entry number to
// the entry's first record (layouts in dict/numberedsets_layout.h).
#pragma once

#include <string>
#include <vector>

#include "platform/status.h"
#include "setup/content.h"

namespace wl {

// Each returns through written the number of entries stored (entries whose
// text the record layout cannot hold are left out).
Status WriteQuizSet(const std::string& folder, const std::vector<QuizQuestion>& questions, size_t& written);
Status WritePenduSet(const std::string& folder, const std::vector<WordPuzzle>& puzzles, size_t& written);
Status WriteCryptoSet(const std::string& folder, const std::vector<Quote>& quotes, size_t& written);

// The text field of a record (kSetTextLength bytes): code page 850, padded with pad, scrambled.
std::string TextField(const std::string& text1252, char pad);

}  // namespace wl
