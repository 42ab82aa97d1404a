#include "setup/lexicon.h"

#include <hunspell/hunspell.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

bool FitsCodePage850(std::string text) {
  return ConvertToOemText(text.data(), static_cast<int>(text.size()));
}

Analysis ParseAnalysis(const std::string& line, const std::string& word) {
  Analysis a;
  std::istringstream fields(line);
  std::string field;
  while (fields >> field) {
    if (field.rfind("st:", 0) == 0 && a.lemma.empty()) {
      a.lemma = field.substr(3);
    } else if (field.rfind("po:", 0) == 0) {
      (a.category.empty() ? a.category : a.tags.emplace_back()) = field.substr(3);
    } else if (field.rfind("is:", 0) == 0) {
      a.tags.push_back(field.substr(3));
    }
  }
  if (a.lemma.empty()) a.lemma = word;
  return a;
}

std::string ClassOf(const std::string& category, int& verbGroup) {
  verbGroup = 0;
  if (category.size() >= 2 && category[0] == 'v' && category[1] >= '0' && category[1] <= '3') {
    verbGroup = category[1] - '0';
    return "verbe";
  }
  return category;
}

std::string GenderOf(const std::vector<std::string>& tags) {
  for (const char* g : {"mas", "fem", "epi"}) {
    if (std::find(tags.begin(), tags.end(), g) != tags.end()) return g;
  }
  return "";
}

std::uint32_t Base64Number(const std::string& digits) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::uint32_t value = 0;
  for (char c : digits) value = value * 64 + static_cast<std::uint32_t>(alphabet.find(c));
  return value;
}

}  // namespace

Status ReadWordList(const std::string& path, std::vector<SourceWord>& words, WordListStats& stats) {
  std::ifstream in(path);
  if (!in) return Status::Error("Lecture impossible de la liste de mots " + path);
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    ++stats.read;
    const std::string text = Utf8ToCp1252(line);
    if (text.size() > 25) {
      ++stats.tooLong;
    } else if (Cp1252ToUtf8(text) != line || !FitsCodePage850(text)) {
      ++stats.notInCodePage;
    } else if (!seen.insert(text).second) {
      ++stats.duplicates;
    } else {
      words.push_back({line, text});
    }
  }
  stats.kept = words.size();
  return Status::Ok();
}

Status AnalyseWords(const std::string& aff, const std::string& dic, const std::vector<SourceWord>& words,
                    unsigned threads, const ProgressFn& progress, std::vector<std::vector<Analysis>>& analyses) {
  for (const std::string& file : {aff, dic}) {
    if (!std::ifstream(file)) return Status::Error("Lecture impossible du dictionnaire morphologique " + file);
  }
  analyses.assign(words.size(), {});
  threads = std::max(1u, threads);
  std::atomic<size_t> next{0}, done{0};
  constexpr size_t kSlice = 512;
  auto work = [&] {
    Hunhandle* speller = Hunspell_create(aff.c_str(), dic.c_str());
    for (size_t start; (start = next.fetch_add(kSlice)) < words.size();) {
      const size_t end = std::min(words.size(), start + kSlice);
      for (size_t i = start; i < end; ++i) {
        char** list = nullptr;
        const int n = Hunspell_analyze(speller, &list, words[i].utf8.c_str());
        for (int k = 0; k < n; ++k) analyses[i].push_back(ParseAnalysis(list[k], words[i].utf8));
        Hunspell_free_list(speller, &list, n);
      }
      done += end - start;
    }
    Hunspell_destroy(speller);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  while (progress && done < words.size()) {
    progress(done, words.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (std::thread& t : pool) t.join();
  if (progress) progress(words.size(), words.size());
  return Status::Ok();
}

Status ReadThesaurus(const std::string& path, Thesaurus& thesaurus) {
  std::ifstream in(path);
  if (!in) return Status::Error("Lecture impossible du dictionnaire des synonymes " + path);
  std::string line;
  std::getline(in, line);  // the encoding
  while (std::getline(in, line)) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    const std::string headword = line.substr(0, bar);
    const int senses = std::atoi(line.c_str() + bar + 1);
    std::vector<Sense>& entry = thesaurus[headword];
    for (int s = 0; s < senses && std::getline(in, line); ++s) {
      std::istringstream fields(line);
      Sense sense;
      std::string field;
      std::getline(fields, field, '|');
      sense.partOfSpeech = field.size() >= 2 && field.front() == '(' ? field.substr(1, field.size() - 2) : field;
      while (std::getline(fields, field, '|')) {
        if (!field.empty()) sense.synonyms.push_back(field);
      }
      entry.push_back(std::move(sense));
    }
  }
  return Status::Ok();
}

Status ReadTranslations(const std::string& indexPath, const std::string& dictPath, Translations& translations) {
  std::ifstream index(indexPath);
  if (!index) return Status::Error("Lecture impossible du dictionnaire de traductions " + indexPath);
  gzFile dict = gzopen(dictPath.c_str(), "rb");  // reads plain files as they are
  if (!dict) return Status::Error("Lecture impossible du dictionnaire de traductions " + dictPath);
  std::string body;
  char buffer[65536];
  for (int n; (n = gzread(dict, buffer, sizeof buffer)) > 0;) body.append(buffer, static_cast<size_t>(n));
  gzclose(dict);
  std::string line;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    std::string headword, offset, length;
    if (!std::getline(fields, headword, '\t') || !std::getline(fields, offset, '\t') ||
        !std::getline(fields, length, '\t') || headword.rfind("00database", 0) == 0) {
      continue;
    }
    const size_t at = Base64Number(offset), size = Base64Number(length);
    if (at + size > body.size()) continue;
    std::istringstream article(body.substr(at, size));
    std::string head, text, more;
    std::getline(article, head);
    Translation t;
    if (size_t open = head.find('<'); open != std::string::npos) {
      const size_t close = head.find_first_of(",>", open);
      t.partOfSpeech = head.substr(open + 1, close - open - 1);
    }
    while (std::getline(article, more)) {
      if (more.empty()) continue;
      if (more.size() > 3 && std::isdigit(static_cast<unsigned char>(more[0])) && more[1] == '.') more.erase(0, 3);
      text += (text.empty() ? "" : ", ") + more;
    }
    t.text = text;
    if (!t.text.empty()) translations[headword].push_back(std::move(t));
  }
  return Status::Ok();
}

Lexicon BuildLexicon(const std::vector<SourceWord>& words, const std::vector<std::vector<Analysis>>& analyses) {
  Lexicon lexicon;
  std::map<std::pair<std::string, std::string>, Meaning> byKey;  // sorted, so Numots are stable
  std::vector<std::vector<std::pair<std::string, std::string>>> keysOfWord(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    if (!analyses[i].empty()) ++lexicon.analysedWords;
    std::vector<Analysis> readings = analyses[i];
    if (readings.empty()) readings.push_back({words[i].utf8, "", {}});
    for (const Analysis& a : readings) {
      int group = 0;
      const std::string cls = ClassOf(a.category, group);
      const std::pair<std::string, std::string> key{a.lemma, cls};
      Meaning& m = byKey[key];
      if (m.lemma.empty()) {
        m.lemma = a.lemma;
        m.cls = cls;
        m.verbGroup = group;
      }
      if (m.gender.empty()) m.gender = GenderOf(a.tags);
      std::vector<std::string> tags = a.tags;
      tags.push_back(a.category);
      m.forms.emplace_back(i, std::move(tags));
      auto& mine = keysOfWord[i];
      if (std::find(mine.begin(), mine.end(), key) == mine.end()) mine.push_back(key);
    }
  }
  std::map<std::pair<std::string, std::string>, int> position;
  for (auto& [key, meaning] : byKey) {
    position[key] = static_cast<int>(lexicon.meanings.size());
    lexicon.meanings.push_back(std::move(meaning));
  }
  lexicon.wordMeanings.resize(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    for (const auto& key : keysOfWord[i]) lexicon.wordMeanings[i].push_back(position[key]);
  }
  return lexicon;
}

}  // namespace wl
