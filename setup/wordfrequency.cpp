#include "setup/wordfrequency.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "setup/content.h"

namespace wl {
namespace {

// The files of a path: itself, or every file under a folder in name order.
std::vector<std::string> FilesOf(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return {path};
  std::vector<std::string> files;
  for (std::filesystem::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A file's bytes; gzopen reads plain files as they are.
bool ReadText(const std::string& path, std::string& text) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[65536];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  gzclose(file);
  return n == 0;
}

// Cuts text into words of small letters and hands each to take. Passed
// over: words in capitals (acronyms, variables: PAGER), and in manual pages
// the words set in bold or italics (\fB...\fR, lines of the .B and .I
// macros), which name commands, options and files rather than speak French.
template <typename Take>
void Tokens(std::string_view text, Take take) {
  std::string word;
  bool small = false;       // the word has a small letter
  bool code = false;        // inside \fB or \fI
  bool codeLine = false;    // a line of a .B, .I, .BR... macro
  bool lineStart = true;
  auto flush = [&] {
    if (!word.empty() && small && !code && !codeLine) take(word);
    word.clear();
    small = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (lineStart) codeLine = c == '.' && (next == 'B' || next == 'I');
    lineStart = c == '\n';
    if (c == '\\') {  // a roff escape: \fB, \(em, \*(..., or an escaped character
      flush();
      if (next == 'f' && i + 2 < text.size()) code = text[i + 2] == 'B' || text[i + 2] == 'I';
      i += next == 'f' || next == '*' ? 2 : next == '(' ? 3 : 1;
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
      small |= c >= 'a';
      word += static_cast<char>(c | 0x20);
    } else if (c == 0xC3 && next >= 0x80 && next <= 0xBF && next != 0x97 && next != 0xB7) {
      // Latin-1 letters: capitals (C3 80-9E) to small letters (C3 A0-BE).
      small |= next >= 0xA0;
      word += static_cast<char>(c);
      word += static_cast<char>(next < 0xA0 ? next + 0x20 : next);
      ++i;
    } else if (c == 0xC5 && (next == 0x92 || next == 0x93)) {
      small |= next == 0x93;
      word += "oe";
      ++i;
    } else {
      flush();
    }
  }
  flush();
}

}  // namespace

void CountCorpus(const std::vector<std::string>& paths, const std::vector<std::string_view>& texts,
                 const std::vector<SourceWord>& words, std::vector<std::uint32_t>& counts, CorpusStats& stats) {
  std::unordered_map<std::string_view, size_t> indexOf;
  indexOf.reserve(words.size());
  for (size_t i = 0; i < words.size(); ++i) indexOf.emplace(words[i].utf8, i);
  counts.assign(words.size(), 0);
  auto count = [&](const std::string& word) {
    ++stats.tokens;
    auto it = indexOf.find(word);
    if (it == indexOf.end()) return;
    ++counts[it->second];
    ++stats.listed;
  };
  std::string text;
  for (const std::string& path : paths) {
    for (const std::string& file : FilesOf(path)) {
      text.clear();
      if (!ReadText(file, text)) continue;
      ++stats.files;
      Tokens(text, count);
    }
  }
  for (std::string_view more : texts) Tokens(more, count);
}

std::vector<std::string> CorpusPaths(const std::string& joined) {
  std::vector<std::string> paths;
  size_t start = 0;
  for (size_t end; start <= joined.size(); start = end + 1) {
    end = std::min(joined.find(':', start), joined.size());
    if (end > start) paths.push_back(joined.substr(start, end - start));
  }
  return paths;
}

std::vector<std::string_view> CorpusTexts(const Translations& englishFrench) {
  std::vector<std::string_view> texts = {QuotesContent(), QuizContent()};
  for (const auto& [english, list] : englishFrench) {
    for (const Translation& t : list) texts.push_back(t.text);
  }
  return texts;
}

}  // namespace wl
