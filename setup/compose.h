// The definition entry of each meaning: a heading in blue (the lemma and its
// category), its forms, its synonyms by sense and its English translations.
#pragma once

#include <vector>

#include "setup/defstore.h"
#include "setup/lexicon.h"

namespace wl {

struct ComposeStats {
  size_t withSynonyms = 0, withTranslations = 0;
  // For each entry: whether it says something of its meaning beyond the word
  // itself (a category, synonyms or translations).
  std::vector<bool> defines;
};

// Entry k of the result is the meaning k of the lexicon, numbered k + 1.
std::vector<DefinitionEntry> ComposeDefinitions(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                                const Thesaurus& thesaurus, const Translations& translations,
                                                ComposeStats& stats);

}  // namespace wl
