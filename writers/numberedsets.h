// Writing the three numbered data sets: "Quizz/QUIZZ.DAT", "PENDU/PENDU.DAT"
// and "Crypto2/Crypto2.DAT", each with its ".IDX" mapping the entry number to
// the entry's first record (layouts in dict/numberedsets_layout.h), from
// content already prepared (the setup program's, or a test's).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

struct QuizQuestion {
  std::string question;                // UTF-8
  std::array<std::string, 3> answers;  // in the order shown
  int right = 1;                       // 1 to 3
};

struct WordPuzzle {
  std::string word;         // UTF-8, at most 17 characters
  std::string explanation;  // UTF-8, fits two lines of 39 characters, without the word
};

struct Quote {
  std::string text;    // UTF-8
  std::string author;  // UTF-8
};

// Each returns through written the number of entries stored (entries whose
// text the record layout cannot hold are left out).
Status WriteQuizSet(const std::string& folder, const std::vector<QuizQuestion>& questions, size_t& written);
Status WritePenduSet(const std::string& folder, const std::vector<WordPuzzle>& puzzles, size_t& written);
Status WriteCryptoSet(const std::string& folder, const std::vector<Quote>& quotes, size_t& written);

// The text field of a record (kSetTextLength bytes, the reverse of
// DecodeSetText in dict/settext.h): text1252 (Windows-1252) cut or padded
// with pad to 39 bytes, converted to code page 850 and scrambled.
std::string TextField(std::string_view text1252, char pad);

}  // namespace wl
