// A small installed folder built in a temporary directory, through the
// writers of writers/ (which write through INDEX.so's own entry points), with
// its own registry file. Tests use it to run the loading sequence and the
// window on real files. Links neither Qt nor the setup program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/indexbinding.h"
#include "dict/numberedsets_layout.h"
#include "grid/gridfile.h"
#include "writers/anagramwriter.h"
#include "writers/defstore.h"

namespace wl {
struct NumberedDataSet;
}

namespace wl::test {

// The words of tests/fixtures/words.txt (Windows-1252); the Numot of a word is
// its rank among the words, right-aligned on 5 characters.
std::vector<DictionaryWord> FixtureWords();

// A word of the dictionary of the searches by meaning: as the index holds
// it, its Numot (its lemma's), its lemma's category as the heading writes it
// ("nom masculin", "adjectif et nom"...), and whether it is the lemma itself.
// Lemmas: bidet, canasson, cheval, chien, étalon, grand, jument, manger, menu,
// minuscule, petit, poney, poulain, souris, vite, élève.
struct MeaningFixtureWord {
  std::string word;  // Windows-1252
  std::string numot;
  std::string category;  // UTF-8
  bool lemma;
};
std::vector<MeaningFixtureWord> MeaningFixture();

// The grid of the fixture folder, 9 rows of 11 columns: ten fixture words in
// every direction (MAISON along the top row, MATIN down the first column, both
// from the top left cell, CHIEN along row 2, NICHE leftwards along the bottom
// row...), every other cell a small letter.
constexpr int kFixtureGridRows = 9, kFixtureGridCols = 11;
GridRecord FixtureGrid();
// The one quotation of the complete test folder (UTF-8), by "Proverbe".
constexpr const char* kFixtureQuotation = "Petit \u00e0 petit, l'oiseau fait son nid.";

// One entry of a numbered set: its records, each padded with spaces to the
// set's record length.
using Entry = std::vector<std::string>;

// One record of a numbered set as the program reads it: the entry number
// (5 characters, right-aligned), head (the type letters: "Q " for a VixoMots
// word line, "2RQ" for the last quiz record of a part whose answer is 2), then
// text (Windows-1252) as a scrambled 39-byte field padded with pad.
std::string SetRecord(int entry, std::string_view head, std::string_view text, char pad);

class Installation {
 public:
  // Creates <tmp>/install with INDEX.so and the setup program's stamp that
  // records it (dict/installstamp.h), and <tmp>/hkcu.reg, points
  // WORDLARK_HKCU at it and WORDLARK_HISTORY at <tmp>/history.sqlite, binds
  // the library and forgets any folder read before.
  Installation();
  // The same at root, which is kept when the fixture ends (for the tool that
  // prepares the real-display tests).
  explicit Installation(const std::string& root);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // The entry points of the INDEX.so that the fixture bound (the build's own).
  const IndexLibrary& Library() const { return Idx(); }

  const std::string& folder() const { return folder_; }
  const std::string& registryPath() const { return registryPath_; }
  std::string Path(const std::string& relative) const { return folder_ + "/" + relative; }

  // Registry values of the current user.
  void SetString(const std::string& key, const std::string& name, const std::string& value);
  void SetInteger(const std::string& key, const std::string& name, std::uint32_t value);
  void SetFolderValue(const std::string& value) { SetString("Wordlark\\Chemin", "", value); }

  // Writes a numbered set: data file of recordLength-byte records and a 5-byte
  // key index, entry n keyed "    n" and pointing at its first record.
  void WriteNumberedSet(const std::string& dataName, const std::string& indexName, int recordLength,
                        const std::vector<Entry>& entries);
  // The same at the files of layout, and the entry count in its registry key.
  void WriteNumberedSet(const NumberedSetLayout& layout, const std::vector<Entry>& entries);

  // Writes the set of layout as WriteNumberedSet does, sets the folder value,
  // and opens the set with OpenNumberedDataSet (throws when it fails).
  // Returns the record number of each entry's first record.
  std::vector<std::int32_t> WriteAndOpenSet(NumberedDataSet& set, const NumberedSetLayout& layout,
                                            const std::vector<Entry>& entries);

  // Writes "VUVERURE/VUVERURE.IND" and the rhyme files of "VUVERURE/ARM" from
  // words, and a definition for each Numot: a blue heading "<word>, mot
  // d'essai" and a black line "Numéro <n>".
  void WriteDictionary(const std::vector<DictionaryWord>& words);
  // The same with the definitions given (which also make the meaning index).
  void WriteDictionary(const std::vector<DictionaryWord>& words, const std::vector<DefinitionEntry>& definitions);

  // Writes the dictionary of MeaningFixture in place of the test words: each
  // lemma's entry with its heading "<lemma>, <category>", its forms, its
  // synonyms by sense and its English translations, as the setup program
  // writes them.
  void WriteMeaningDictionary();

  // Writes the grid files with FixtureGrid alone, and its count.
  void WriteGrids();

  // Everything the loading sequence needs so far: the library and its stamp
  // (written again), the folder value, the dictionary and definitions, the
  // grid files, the three numbered sets with their counts (the quotations as
  // the setup program writes them: kFixtureQuotation), the rhyme files.
  // The pictures the window loads come from WritePictures (tests/support/qt).
  void WriteComplete();

 private:
  void WriteLibrary();
  std::string root_;
  std::string folder_;
  std::string registryPath_;
  bool keep_ = false;
};

// The folder for pictures and other files that a person looks at after the
// tests ($WORDLARK_ARTIFACTS, else ./artifacts), created when missing.
std::string ArtifactsFolder();

}  // namespace wl::test
