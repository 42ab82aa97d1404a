// How often the words of the list occur in French running text: the measure
// of commonness that orders a word's meanings and keeps rare words out of the
// games.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"
#include "setup/lexicon.h"

namespace wl {

struct CorpusStats {
  size_t files = 0;   // files read
  size_t tokens = 0;  // words of running text read
  size_t listed = 0;  // of which words of the list
};

// Counts, for each word of words, its occurrences in the text files of paths
// and in the texts given (UTF-8).
// A path is a file or a folder (read whole, in name order); a file ending in
// ".gz" is read through gzip, any other as plain UTF-8 text. A path that does
// not exist, or a file that cannot be read, adds nothing: the measure is then
// poorer, never an error. A word of text is a run of letters (ASCII and
// accented letters), compared in small letters with œ spelt oe; an
// apostrophe, a hyphen or anything else cuts it; the escapes of manual pages
// ("\fB", "\(em") are passed over, and so are words without a small letter
// (acronyms, variables) and the words of manual pages set in bold or
// italics (commands, options, files). counts[i] is the count of words[i].
void CountCorpus(const std::vector<std::string>& paths, const std::vector<std::string_view>& texts,
                 const std::vector<SourceWord>& words, std::vector<std::uint32_t>& counts, CorpusStats& stats);

// The paths of a list separated by ':' (SourcePaths::corpus), empty ones left out.
std::vector<std::string> CorpusPaths(const std::string& joined);

// The texts counted beside the running text: the everyday words that the
// English-French dictionary gives for the commonest English words, and the
// project's quotations and questions. They view englishFrench's strings.
std::vector<std::string_view> CorpusTexts(const Translations& englishFrench);

}  // namespace wl
