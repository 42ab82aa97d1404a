// wordlark-dico: the searches by meaning, from English and in several words,
// the filters of every search and the printing of their lists.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dico/dico.h"
#include "dict/indexbinding.h"
#include "dict/linkedindex.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "search/captions.h"
#include "search/multianagram.h"

namespace wl::dico {

const char kSearchUsage[] =
    "  meaning MOT... [--pattern MOTIF] [--length L]\n"
    "                    dictionnaire inverse : les mots dont les synonymes (ou\n"
    "                    les traductions anglaises) contiennent les mots donnés,\n"
    "                    les plus liés d'abord (plus de mots donnés, puis un\n"
    "                    sens montré plus tôt) ; --pattern garde ceux qui\n"
    "                    correspondent au motif (« ? » un caractère, « * » un\n"
    "                    ou plus), --length ceux de L lettres.\n"
    "  english MOT       les mots français dont les traductions contiennent le\n"
    "                    mot anglais, dans l'ordre de leurs traductions.\n"
    "\n"
    "Options de toutes les recherches (anagram, crossword, rhyme, meaning,\n"
    "english) :\n"
    "  --category nom|verbe|adjectif|adverbe|other\n"
    "                    les mots de cette catégorie (selon leur définition)\n"
    "  --gender masculin|féminin\n"
    "                    les noms de ce genre\n"
    "  --lemmas          les formes de base seulement (ni pluriels, ni féminins,\n"
    "                    ni formes conjuguées)\n"
    "  --json            un tableau JSON d'objets {\"word\", \"numot\", \"category\"}\n"
    "                    au lieu des lignes\n";

// Returns 1 when the argument at i is an option read here, 0 when it is left to the caller (--json
// and --length among them), and -1 when its value is missing or refused, with the reason in
// problem. On success i ends on the last argument used, not past it: "--words 3" leaves it on the
// 3.
int SearchOptions::Take(const std::vector<std::string>& args, size_t& i, std::string& problem) {
  const std::string& a = args[i];
  const bool hasValue = i + 1 < args.size();
  long number = 0;
  if (a == "--lemmas") {
    filter.lemmasOnly = true;
  } else if (a == "--category") {
    const unsigned category = hasValue ? CategoryOfName(args[i + 1]) : 0;
    if (category == 0) {
      problem = "--category demande nom, verbe, adjectif, adverbe ou other";
      return -1;
    }
    // Values add up as bits, so "--category nom --category verbe" keeps both categories in the
    // filter. The gender option gathers its values the same way.
    filter.categories |= category;
    ++i;
  } else if (a == "--gender") {
    const unsigned gender = hasValue ? GenderOfName(args[i + 1]) : 0;
    if (gender == 0) {
      problem = "--gender demande masculin ou féminin";
      return -1;
    }
    filter.genders |= gender;
    ++i;
  } else if (a == "--words") {
    if (!hasValue || !ParseNumber(args[i + 1].c_str(), 2, 3, number)) {
      problem = hasValue ? NumberFault("--words", args[i + 1], 2, 3) : "--words demande un nombre entier de 2 à 3";
      return -1;
    }
    words = static_cast<int>(number);
    ++i;
  } else if (a == "--min") {
    if (!hasValue || !ParseNumber(args[i + 1].c_str(), 1, 25, minLength)) {
      problem = hasValue ? NumberFault("--min", args[i + 1], 1, 25) : "--min demande un nombre entier de 1 à 25";
      return -1;
    }
    minGiven = true;
    ++i;
  } else if (a == "--pattern") {
    if (!hasValue || args[i + 1].empty()) {
      problem = "--pattern demande un motif (« ? » un caractère, « * » un ou plus)";
      return -1;
    }
    pattern = args[++i];
    patternGiven = true;
  } else {
    return 0;
  }
  return 1;
}

// Opens the definitions once per dictionary: definitionsOpen is set only after a successful open,
// so later calls return at once while a failed one can be tried again. The library has to be bound
// first, because the store's Open goes through Idx().
int OpenDefinitions(Dictionary& d) {
  if (d.definitionsOpen) return kFound;
  // The pattern searches read the rhyme files without the library.
  if (!Idx().bound()) BindLinkedIndexLibrary();
  if (!Reported(d.definitions.Open(d.folder))) return kNoData;
  d.definitionsOpen = true;
  return kFound;
}

// Decides whether a word passes the filters and fills category along the way. When the options
// need no definitions, the word passes and category is left as it was. Otherwise the first call
// opens the definitions and builds the one reader that later calls share. If that fails, failed_
// stays set, so the opening is not repeated for each following word and Print can tell the failure
// from an empty list.
bool Results::Keeps(std::string_view word, std::string_view numot, std::string& category) {
  if (!options_.NeedsDefinitions()) return true;
  if (!facts_) {
    if (failed_ || OpenDefinitions(dictionary_) != kFound) {
      failed_ = true;
      return false;
    }
    facts_ = &readers_.emplace_back(dictionary_.definitions);
  }
  if (!facts_->Accepts(options_.filter, word, numot)) return false;
  category = CategoryName(facts_->Facts(numot).mainCategory);
  return true;
}

void Results::Push(std::string word, std::string numot, std::string category) {
  lines_.push_back({std::move(word), std::move(numot), std::move(category)});
  // The insertion reads the stored line because the word parameter has already been moved from.
  seen_.insert(lines_.back().word);
}

// A word is listed once, under the first numot that passes the filters. A refused one is not put
// in seen_, so the same word may still enter later with another numot. Stop is returned once the
// definitions could not be opened, since no further word could then be accepted.
SearchAnswer Results::Add(std::string_view word, std::string_view numot) {
  std::string category;
  if (seen_.contains(word) || !Keeps(word, numot, category)) return failed_ ? SearchAnswer::Stop : SearchAnswer::Continue;
  Push(std::string(word), Trimmed(std::string(numot)), std::move(category));
  return SearchAnswer::Continue;
}

// A combination stands or falls as a whole: one word refused by the filters drops it. Duplicates
// are recognised by the joined text, so the same words in another order make a separate line.
void Results::AddCombination(const std::vector<WordMeaning>& words) {
  std::string joined, numots, categories;
  for (const WordMeaning& w : words) {
    std::string category;
    if (!Keeps(w.word, w.numot, category)) return;
    const char* space = joined.empty() ? "" : " ";
    joined += space + w.word;
    numots += space + Trimmed(w.numot);
    // The separator depends on categories itself, not on joined: without definitions each category
    // is empty, and the column then stays empty instead of gathering spaces.
    categories += (categories.empty() ? "" : " ") + category;
  }
  if (!seen_.contains(joined)) Push(std::move(joined), std::move(numots), std::move(categories));
}

std::string JsonText(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

int Results::Print(const char* nothing) {
  // A list cut short by a failed opening must not pass for a complete or an empty one, so nothing
  // of it is written.
  if (failed_) return kNoData;
  // With --json an empty result still goes through the code below, so standard output gets a valid
  // empty array; the message and kNotFound follow at the end.
  if (lines_.empty() && !options_.json) {
    ErrorLine(nothing);
    return kNotFound;
  }
  std::vector<std::uint32_t> order(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  if (order_ == Order::kCaptions) {
    // The lines' numbers sorted by their keys: the same order as sorting the
    // lines themselves, without moving their strings about.
    std::vector<std::string> keys(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) keys[i] = CaptionSortKey(lines_[i].word);
    std::sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  }
  // One write of the whole list rather than a formatted call a line.
  std::string out;
  out.reserve(lines_.size() * 24 + 2);
  if (options_.json) out += '[';
  for (std::uint32_t i : order) {
    const Line& l = lines_[i];
    const std::string word = PrintableText(Cp1252ToUtf8(l.word));
    if (options_.json) {
      // A size of 1 means that only the opening bracket is there, so the first object gets no
      // comma before it.
      out += (out.size() > 1 ? ", " : "");
      out += "{\"word\": \"" + JsonText(word) + "\", \"numot\": \"" + l.numot + "\", \"category\": \"" + l.category + "\"}";
    } else {
      out += word + '\t' + l.numot + '\n';
    }
  }
  if (options_.json) out += "]\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (lines_.empty()) ErrorLine(nothing);
  return lines_.empty() ? kNotFound : kFound;
}

namespace {

// The dictionary, the definitions and the meaning index, opened.
int OpenForMeaning(Dictionary& d) {
  if (int opened = OpenDictionary(d); opened != kFound) return opened;
  if (OpenDefinitions(d) != kFound || !Reported(d.meanings.Open(d.folder))) return kNoData;
  return kFound;
}

// The words of a request in Windows-1252, each at most 25 characters; empty
// with the refusal in problem otherwise.
bool RequestWords(const std::vector<std::string>& utf8, std::vector<std::string>& words, std::string& problem) {
  for (const std::string& w : utf8) {
    std::string word = TypedForm(Utf8ToCp1252(w));
    if (word.empty()) continue;
    // The length is taken after the conversion, where a character is one byte: "é" counts once
    // here but twice in UTF-8.
    if (word.size() > 25) {
      problem = "25 lettres au plus par mot";
      return false;
    }
    words.push_back(std::move(word));
  }
  if (words.empty()) problem = "aucun mot donné";
  return !words.empty();
}

int PrintFound(Dictionary& d, const SearchOptions& options, const std::vector<WordMeaning>& found,
               const Status& failure, const char* nothing) {
  if (!Reported(failure)) return kNoData;
  if (int intact = IndexIntact(d); intact != kFound) return intact;
  Results results(d, options, Results::Order::kAsFound);
  // The answer of Add can be ignored: once the definitions have failed, Keeps refuses each word at
  // once and Print returns kNoData.
  for (const WordMeaning& m : found) results.Add(m.word, m.numot);
  return results.Print(nothing);
}

}  // namespace

int Meaning(Dictionary& d, const std::vector<std::string>& clues, long length, const SearchOptions& options) {
  MeaningRequest request;
  std::string problem;
  if (!RequestWords(clues, request.clues, problem)) return Usage(problem);
  if (options.patternGiven) {
    request.pattern = Utf8ToCp1252(options.pattern);
    // The pattern is converted back and compared to catch characters that Windows-1252 cannot
    // hold, which would otherwise be searched in an altered form. The last test refuses a pattern
    // made only of wildcards: "?*" is turned down, "a*" passes.
    if (Cp1252ToUtf8(request.pattern) != options.pattern || request.pattern.size() > 25 ||
        request.pattern.find_first_not_of("?*") == std::string::npos) {
      return Usage("--pattern demande un motif de 25 caractères au plus, avec au moins une lettre");
    }
  }
  request.length = static_cast<int>(length);
  if (int opened = OpenForMeaning(d); opened != kFound) return opened;
  MeaningSources sources{d.anagrams, d.definitions, d.meanings};
  Status failure;
  const std::vector<WordMeaning> found = SearchByMeaning(sources, request, failure);
  return PrintFound(d, options, found, failure, "aucun mot n'a ce sens dans le dictionnaire");
}

int English(Dictionary& d, const std::vector<std::string>& words, const SearchOptions& options) {
  std::vector<std::string> english;
  std::string problem;
  if (!RequestWords(words, english, problem)) return Usage(problem);
  std::string phrase;
  // The words become one phrase with single spaces between them, so several arguments are searched
  // together and not one by one.
  for (const std::string& w : english) phrase += (phrase.empty() ? "" : " ") + w;
  if (int opened = OpenForMeaning(d); opened != kFound) return opened;
  MeaningSources sources{d.anagrams, d.definitions, d.meanings};
  Status failure;
  // The filter goes into the search itself here, unlike in Meaning, where only Results applies it.
  const std::vector<WordMeaning> found = SearchEnglish(sources, phrase, options.filter, failure);
  return PrintFound(d, options, found, failure, "aucun mot français n'a cette traduction");
}

int MultiWordAnagram(Dictionary& d, const std::string& request, const SearchOptions& options) {
  MultiWordRequest search;
  if (request.empty()) return Usage("aucune lettre donnée");
  if (!FoldLetters(request, search.letters)) return Usage("les lettres ne peuvent être que de A à Z (accents permis)");
  if (search.letters.size() > 26) return Usage("26 lettres au plus");
  search.words = options.words;
  search.minLength = static_cast<int>(options.minLength);
  if (int opened = OpenDictionary(d); opened != kFound) return opened;
  std::function<bool(const WordMeaning&)> accept;
  std::deque<WordFactsReader> reader;  // only when a filter is asked
  if (!options.filter.Any()) {
    if (OpenDefinitions(d) != kFound) return kNoData;
    accept = [&facts = reader.emplace_back(d.definitions), &options](const WordMeaning& w) {
      return facts.Accepts(options.filter, w.word, w.numot);
    };
  }
  Results results(d, options, Results::Order::kAsFound);
  const MultiWordResult found = SearchMultiWordAnagrams(d.anagrams, search, accept);
  if (int intact = IndexIntact(d); intact != kFound) return intact;
  for (const WordCombination& c : found.combinations) results.AddCombination(c.words);
  // The notice goes to the error stream, so the list on standard output keeps its format, JSON
  // included.
  if (found.limitReached) {
    std::fprintf(stderr, "wordlark-dico : plus de %zu combinaisons : seules les %zu premières sont écrites\n",
                 search.limit, search.limit);
  }
  return results.Print("aucune combinaison de mots ne s'écrit avec ces lettres");
}

}  // namespace wl::dico
