#include "search/rhymesearch.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>

#include "dict/datafolder.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/littleendian.h"
#include "platform/openforreading.h"
#include "search/rhymefiles.h"

namespace wl {
namespace {

// A file open for reading, read by offset: a search reads a few bytes here
// and there, which costs less kept in one small buffer than mapped, where
// each first touch maps a whole run of the page cache into the process. Each
// block is checked against the checksum file the first time a read touches
// it; the outcome is kept.
class ReadableFile {
 public:
  ReadableFile() = default;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile() { Close(); }

  // 0, or the error of the call that failed: an errno value, or
  // kNotRegularFile (platform/openforreading.h).
  int Open(const std::string& path) {
    Close();
    int error = 0;
    fd_ = OpenForReading(path.c_str(), size_, error);
    if (fd_ < 0) size_ = 0;
    return fd_ < 0 ? error : 0;
  }

  // From now on the file at path is slot of sums (which outlives the open
  // file): its size must be the one sums gives, and its block 0 is checked at
  // once, so that a file put in the place of another of the same size is
  // refused here; the other blocks are checked by Read.
  Status Expect(const RhymeChecksums& sums, int slot, const std::string& path) {
    if (Status s = CheckRhymeFileSize(sums, slot, path, size_); !s.ok()) return s;
    sums_ = &sums;
    slot_ = slot;
    path_ = path;
    blockShift_ = std::countr_zero(sums.blockSize);
    const size_t blocks = sums.BlockCount(slot);
    states_ = std::make_unique<std::atomic<std::uint8_t>[]>(blocks);
    Status failure;
    if (blocks > 0 && !BlockIsSound(0, failure)) return RefusedBlock(sums, slot, path, 0);
    return Status::Ok();
  }

  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    sums_ = nullptr;
    states_.reset();
  }
  // Whether the length bytes at offset were read into out once every block
  // they lie on is known sound: false when they lie past the end (of the file
  // as opened), the read fails, or a block is damaged (failure then names it,
  // unless it already holds a failure).
  bool Read(std::uint64_t offset, size_t length, unsigned char* out, Status& failure) const {
    if (length == 0 || offset + length > size_ || !sums_) return false;
    const size_t first = static_cast<size_t>(offset >> blockShift_);
    const size_t last = static_cast<size_t>((offset + length - 1) >> blockShift_);
    for (size_t b = first; b <= last; ++b) {
      if (!BlockIsSound(b, failure)) return false;
    }
    return ::pread(fd_, out, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
  }
  std::uint64_t size() const { return size_; }
  // The block size less one: the bytes of a block share offset & ~blockMask().
  std::uint64_t blockMask() const { return sums_ ? sums_->blockSize - 1 : 0; }

 private:
  enum : std::uint8_t { kUnchecked, kSound, kDamaged };

  // Checks block b the first time it is asked for (one read of the block);
  // the outcome is kept.
  bool BlockIsSound(size_t b, Status& failure) const {
    std::uint8_t state = states_[b].load(std::memory_order_relaxed);
    if (state == kSound) return true;
    if (state == kUnchecked) {
      const std::uint64_t from = std::uint64_t{b} << blockShift_;
      const size_t length = static_cast<size_t>(std::min<std::uint64_t>(size_, from + sums_->blockSize) - from);
      std::vector<unsigned char> bytes(length);
      const bool read = ::pread(fd_, bytes.data(), length, static_cast<off_t>(from)) == static_cast<ssize_t>(length);
      state = read && RhymeBlockBytesAreSound(*sums_, slot_, b, bytes.data()) ? kSound : kDamaged;
      states_[b].store(state, std::memory_order_relaxed);
      if (state == kSound) return true;
    }
    if (failure.ok()) {
      failure = Status::Error("Le fichier de rimes « " + path_ + " » est endommagé : " +
                              RhymeBlockDamage(*sums_, slot_, b) + ".");
    }
    return false;
  }

  int fd_ = -1;
  std::uint64_t size_ = 0;
  const RhymeChecksums* sums_ = nullptr;
  int slot_ = 0;
  int blockShift_ = 0;
  std::string path_;
  std::unique_ptr<std::atomic<std::uint8_t>[]> states_;  // one per block
};

}  // namespace

struct RhymeFiles::OpenFiles {
  RhymeChecksums sums;
  std::array<ReadableFile, kRhymeFiles> words;
  std::array<ReadableFile, kRhymeFiles> indexes;
  std::array<LetterTable, kRhymeFiles> tables{};
  // The damaged block met by the current search, if any.
  mutable Status failure;
};

namespace {

using OpenFiles = RhymeFiles::OpenFiles;

Status OpenFailed(const std::string& path, const std::string& reason) {
  return Status::Error("Impossible d'ouvrir le fichier « " + path + " » : " + reason + ".");
}

// Opens word file or index nn (kind 'M' or 'I') and checks it against the checksums.
Status OpenFile(DataFolder& folder, char kind, int nn, OpenFiles& files, std::string& path) {
  if (Status s = folder.MakePath(path, RhymeFileName(kind, nn)); !s.ok()) return s;
  ReadableFile& file = (kind == 'M' ? files.words : files.indexes)[size_t(nn)];
  if (int error = file.Open(path); error != 0) return OpenFailed(path, OpenErrorReason(error));
  return file.Expect(files.sums, RhymeFileSlot(kind, nn), path);
}

// Index nn, its letter table (read whole and checked against the checksums),
// and the table checked against the index: every entry number it gives lies
// within the index.
Status OpenIndex(DataFolder& folder, int nn, OpenFiles& files) {
  std::string path;
  if (Status s = OpenFile(folder, 'I', nn, files, path); !s.ok()) return s;
  if (files.indexes[size_t(nn)].size() % kRhymeIndexEntryLength != 0) return OpenFailed(path, "index tronqué");
  const std::uint64_t entries = files.indexes[size_t(nn)].size() / kRhymeIndexEntryLength;
  if (Status s = folder.MakePath(path, RhymeFileName('L', nn)); !s.ok()) return s;
  LetterTable& table = files.tables[size_t(nn)];
  std::string bytes;
  if (Status s = ReadRhymeFile(path, kMaxRhymeFileBytes, bytes); !s.ok()) return s;
  if (Status s = CheckWholeRhymeFile(files.sums, RhymeFileSlot('L', nn), path, bytes); !s.ok()) return s;
  if (!DecodeLetterTable(bytes, table).ok()) return OpenFailed(path, "table de lettres tronquée");
  for (std::uint32_t value : table) {
    if (value > entries) return OpenFailed(path, "table de lettres qui ne correspond pas à son index");
  }
  return Status::Ok();
}

// ---- One search ----

struct SearchWindows;

struct Search {
  const OpenFiles& files;
  SearchWindows* windows;  // through which the files are read
  std::string_view request;  // folded
  ParsedPattern pattern;
  const WordSink* sink;
  size_t head = 0;  // characters of the request before its first star (all of them without one)
  size_t tail = 0;  // characters after its last star (none without one)
  size_t runAt = 0;           // where the run starts in the request
  bool starAfterRun = false;  // a star follows the run's start
  bool leftmostOnly = false;  // PatternRepeats::kLeftmostPlace
};

// The keystream of a 25-byte field. It restarts at every field and does not
// depend on the field's bytes, so it is taken once, from a field of zeros:
// XORed in, it restores a field, and the search compares characters with
// scrambled bytes without restoring the thousands of records it passes.
const std::array<unsigned char, kRhymeField>& FieldKeystream() {
  static const std::array<unsigned char, kRhymeField> keystream = [] {
    std::array<unsigned char, kRhymeField> zeros{};
    Descramble(zeros.data(), kRhymeField);
    return zeros;
  }();
  return keystream;
}

// Restores a scrambled 25-byte field.
void DescrambleField(unsigned char* field) {
  const auto& keystream = FieldKeystream();
  for (int i = 0; i < kRhymeField; ++i) field[i] ^= keystream[size_t(i)];
}

// A folded field still scrambled, read in place: the search compares the
// characters of the request with it before restoring the record.
struct ScrambledField {
  const unsigned char* bytes;
  const unsigned char* keystream = FieldKeystream().data();
  // Whether the field holds c at position at (0 to 24).
  bool Holds(int at, char c) const {
    return at >= 0 && at < kRhymeField && (bytes[at] ^ keystream[at]) == static_cast<unsigned char>(c);
  }
};

// One record of a word file, as the search reads it.
struct IndexedWord {
  unsigned char bytes[kRhymeRecordLength];
  const char* folded() const { return reinterpret_cast<const char*>(bytes + kRhymeFoldedAt); }
};

// The bytes of one file as a search reads them: a window of consecutive bytes
// read at once and moved along as a visit goes forward or backward, so that
// the entries of an index and the records of a word file, which a visit
// mostly meets in file order, cost one read for many.
class FileWindow {
 public:
  // Reads file from now on; a damaged block met goes to failure.
  void Use(const ReadableFile& file, Status& failure) {
    file_ = &file;
    failure_ = &failure;
    count_ = 0;
  }
  // The length bytes at offset (length at most kWindowBytes), read with the
  // bytes that follow them (that precede them when backward) within their
  // checksum blocks, so that a damaged neighbour block never hides sound
  // bytes; valid until the next call. Null when they lie past the end, on a
  // damaged block, or the read fails.
  const unsigned char* At(std::uint64_t offset, size_t length, bool backward) {
    if (!file_ || offset + length > file_->size()) return nullptr;
    if (offset < first_ || offset + length > first_ + count_) {
      const std::uint64_t mask = file_->blockMask();
      const std::uint64_t blockStart = offset & ~mask;
      const std::uint64_t blockEnd = std::min<std::uint64_t>(file_->size(), ((offset + length - 1) | mask) + 1);
      first_ = !backward ? offset : std::max<std::uint64_t>(blockStart, offset + length > kWindowBytes ? offset + length - kWindowBytes : 0);
      count_ = static_cast<size_t>(std::min<std::uint64_t>(kWindowBytes, blockEnd - first_));
      if (!bytes_) bytes_ = std::make_unique<unsigned char[]>(kWindowBytes);
      if (!file_->Read(first_, count_, bytes_.get(), *failure_)) {
        count_ = 0;
        return nullptr;
      }
    }
    return bytes_.get() + (offset - first_);
  }

 private:
  static constexpr size_t kWindowBytes = 8192;
  const ReadableFile* file_ = nullptr;
  Status* failure_ = nullptr;
  std::uint64_t first_ = 0;
  size_t count_ = 0;  // the bytes from first_ held in bytes_
  std::unique_ptr<unsigned char[]> bytes_;
};

// The windows of one search: on the index being searched and on each word file.
struct SearchWindows {
  explicit SearchWindows(const OpenFiles& files) {
    for (int nn = 0; nn < kRhymeFiles; ++nn) words[size_t(nn)].Use(files.words[size_t(nn)], files.failure);
  }
  FileWindow index;
  std::array<FileWindow, kRhymeFiles> words;
};

// Entry e of the index the windows are on, read in the visit's direction; null
// when it lies past the end or cannot be read.
const unsigned char* EntryAt(SearchWindows& windows, std::uint64_t e, bool backward) {
  return windows.index.At(e * kRhymeIndexEntryLength, kRhymeIndexEntryLength, backward);
}

// Entry e: its word's length and its record, still scrambled (valid until the
// next read of its word file); null when the entry or its record is missing
// or its length is not 1 to 25.
const unsigned char* LocateRecord(SearchWindows& windows, std::uint64_t e, bool backward, int& length) {
  const unsigned char* entry = EntryAt(windows, e, backward);
  if (!entry) return nullptr;
  length = static_cast<signed char>(entry[4]);
  if (length < 1 || length > kRhymeFiles) return nullptr;
  return windows.words[size_t(length - 1)].At(Get32(entry), kRhymeRecordLength, backward);
}

// The record into word, with only its folded field descrambled; the shown
// field is descrambled when the word is delivered.
void CopyRecord(const unsigned char* record, IndexedWord& word) {
  std::memcpy(word.bytes, record, kRhymeRecordLength);
  DescrambleField(word.bytes + kRhymeFoldedAt);
  word.bytes[kRhymeFoldedAt + kRhymeField] = 0;
}

// Entry e into word (LocateRecord, then CopyRecord); false when the entry or
// its record is missing.
bool ReadIndexedWord(SearchWindows& windows, std::uint32_t e, IndexedWord& word) {
  int length = 0;
  const unsigned char* record = LocateRecord(windows, e, false, length);
  if (record) CopyRecord(record, word);
  return record != nullptr;
}

// The folded word, from position k, begins with the run.
bool BeginsWithRun(const ScrambledField& folded, int k, const std::string& run) {
  for (size_t i = 0; i < run.size(); ++i) {
    if (!folded.Holds(k + static_cast<int>(i), run[i])) return false;
  }
  return true;
}

// A quick test that a word of length characters may fit the request: the
// characters before its first star stand at their places from the start,
// those after its last star at theirs from the end. MatchPattern decides.
bool FixedCharactersFit(const Search& s, const ScrambledField& folded, int length) {
  for (size_t i = 0; i < s.head; ++i) {
    if (s.request[i] != '?' && !folded.Holds(static_cast<int>(i), s.request[i])) return false;
  }
  for (size_t i = 1; i <= s.tail; ++i) {
    if (!folded.Holds(length - static_cast<int>(i), s.request[s.request.size() - i])) return false;
  }
  return true;
}

SearchAnswer DeliverWord(IndexedWord& word, const WordSink& sink) {
  char shown[kRhymeField + 1] = {};
  DescrambleField(word.bytes);
  std::memcpy(shown, word.bytes, kRhymeField);
  const int length = static_cast<int>(std::strlen(shown));
  ConvertOemText(shown, length);
  return sink(std::string_view(shown, size_t(length)),
              std::string_view(reinterpret_cast<const char*>(word.bytes + kRhymeNumotAt), 5));
}

// Whether, when each word is delivered once, an ending request fits the
// folded word with its run at a position left of k: the word was then
// delivered from that position's index, which the search visits first.
bool FitsFurtherLeft(const Search& s, std::string_view folded, int k) {
  if (!s.leftmostOnly || s.pattern.kind != PatternKind::EndingPattern) return false;
  const std::string& run = s.pattern.letterRun;
  for (int left = static_cast<int>(s.runAt); left < k; ++left) {
    if (folded.compare(size_t(left), run.size(), run) == 0 && MatchPattern(s.request, folded, run, left)) return true;
  }
  return false;
}

enum class Visit { Continue, EndDirection, EndSearch };

// Visits entry e of index k, read in the visit's direction: a word of fitting
// length that does not begin with the run ends the visit in its direction.
Visit VisitEntry(const Search& s, std::uint32_t e, int k, bool backward) {
  int length = 0;
  const unsigned char* record = LocateRecord(*s.windows, e, backward, length);
  if (!record) return Visit::EndSearch;
  const ScrambledField folded{record + kRhymeFoldedAt};
  if (!BeginsWithRun(folded, k, s.pattern.letterRun)) return Visit::EndDirection;
  if (!FixedCharactersFit(s, folded, length)) return Visit::Continue;
  IndexedWord word;
  CopyRecord(record, word);
  if (!MatchPattern(s.request, word.folded(), s.pattern.letterRun, k)) return Visit::Continue;
  if (FitsFurtherLeft(s, word.folded(), k)) return Visit::Continue;
  return DeliverWord(word, *s.sink) == SearchAnswer::Stop ? Visit::EndSearch : Visit::Continue;
}

// The lengths of the words that may fit the request with its run at position
// k: the request's characters from the run on take at least as many of the
// word's from k, exactly as many when no star follows.
int LowestLength(const Search& s, int k) {
  return std::max(s.pattern.minLength, k + static_cast<int>(s.request.size() - s.runAt));
}
int HighestLength(const Search& s, int k) {
  return s.starAfterRun ? s.pattern.maxLength : std::min(s.pattern.maxLength, LowestLength(s, k));
}

// The length bytes of an index's entries, to pass over the entries of words
// too short or too long for the request without reading them: the visits
// pass over most entries so.
class LengthFilter {
 public:
  LengthFilter(const Search& s, int k, bool backward)
      : windows_(*s.windows), backward_(backward), lowest_(LowestLength(s, k)), highest_(HighestLength(s, k)) {}
  // Whether entry e, when it can be read, is of a length outside the
  // request's (an entry past the end or unreadable is left to VisitEntry to
  // report).
  bool Outside(std::uint64_t e) const {
    const unsigned char* entry = EntryAt(windows_, e, backward_);
    if (!entry) return false;
    const int length = static_cast<signed char>(entry[4]);
    return length < lowest_ || length > highest_;
  }

 private:
  SearchWindows& windows_;
  bool backward_;
  int lowest_, highest_;
};

// Forward from e up to end (exclusive); false when the whole search ends.
bool VisitForward(const Search& s, std::uint32_t e, std::uint32_t end, int k) {
  const LengthFilter filter(s, k, false);
  for (; e < end; ++e) {
    if (filter.Outside(e)) continue;
    const Visit v = VisitEntry(s, e, k, false);
    if (v == Visit::EndSearch) return false;
    if (v == Visit::EndDirection) break;
  }
  return true;
}

// Backward from e down to first (inclusive); false when the whole search ends.
bool VisitBackward(const Search& s, std::uint32_t e, std::uint32_t first, int k) {
  const LengthFilter filter(s, k, true);
  for (std::int64_t at = e; at >= first; --at) {
    if (filter.Outside(std::uint64_t(at))) continue;
    const Visit v = VisitEntry(s, static_cast<std::uint32_t>(at), k, true);
    if (v == Visit::EndSearch) return false;
    if (v == Visit::EndDirection) break;
  }
  return true;
}

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// Index k: the block of the run's first one or two letters, a bisection for
// a longer run, then the visits. An ending request stops its forward visit at
// the block's end; the other kinds go on past it, over words of other
// lengths, up to the first word of fitting length that begins otherwise.
// False when the whole search ends.
bool SearchIndex(const Search& s, int k) {
  if (k < static_cast<int>(s.runAt) || LowestLength(s, k) > HighestLength(s, k)) return true;  // no word fits
  const std::string& run = s.pattern.letterRun;
  const LetterTable& table = s.files.tables[size_t(k)];
  const bool pair = run.size() >= 2 && IsLetter(run[1]);
  auto [lo, hi] = pair ? LetterRange(table, run[0] - 'a', run[1] - 'a') : LetterRange(table, run[0] - 'a');
  if (lo >= hi) return true;
  s.windows->index.Use(s.files.indexes[size_t(k)], s.files.failure);
  const std::uint32_t indexEnd = static_cast<std::uint32_t>(s.files.indexes[size_t(k)].size() / kRhymeIndexEntryLength);
  const bool ending = s.pattern.kind == PatternKind::EndingPattern;
  if (run.size() == 1 || (run.size() == 2 && pair)) return VisitForward(s, lo, ending ? hi : indexEnd, k);
  const std::uint32_t first = lo;
  while (hi - 1 != lo) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    IndexedWord word;
    if (!ReadIndexedWord(*s.windows, mid, word)) return false;
    const int order = std::strncmp(run.c_str(), word.folded() + k, run.size());
    if (order > 0) {
      lo = mid;
    } else if (order < 0) {
      hi = mid;
    } else {
      return VisitBackward(s, mid, first, k) && VisitForward(s, mid + 1, ending ? hi : indexEnd, k);
    }
  }
  return VisitForward(s, lo, ending ? hi : indexEnd, k);
}

}  // namespace

RhymeFiles::RhymeFiles() : files_(std::make_unique<OpenFiles>()) {}
RhymeFiles::~RhymeFiles() = default;

Status RhymeFiles::Open(DataFolder& folder) {
  Close();
  OpenFiles& files = *files_;
  std::string path;
  Status s = folder.MakePath(path, kRhymeChecksumName);
  if (s.ok()) s = ReadRhymeChecksums(path, files.sums);
  for (int nn = 0; nn < kRhymeFiles && s.ok(); ++nn) s = OpenFile(folder, 'M', nn, files, path);
  for (int nn = 0; nn < kRhymeFiles && s.ok(); ++nn) s = OpenIndex(folder, nn, files);
  if (!s.ok()) Close();
  return s;
}

void RhymeFiles::Close() {
  OpenFiles& files = *files_;
  for (int nn = 0; nn < kRhymeFiles; ++nn) {
    files.indexes[size_t(nn)].Close();
    files.words[size_t(nn)].Close();
    files.tables[size_t(nn)].fill(0);
  }
  files.failure = Status::Ok();
}

Status RhymeFiles::Failure() const { return files_->failure; }

const char* PatternRefusalMessage(int result) {
  switch (result) {
    case kPatternSearched: return "";
    case kPatternQuestionMark: return "Joker ? interdit.";
    case kPatternStar: return "Joker * interdit.";
    default: return "Demande invalide.";
  }
}

int ParsePattern(std::string_view request, int mode, ParsedPattern& pattern) {
  if (mode != kCrosswordRequest && mode != kRhymeRequest) return kPatternInvalid;
  const int n = static_cast<int>(request.size());
  if (n < 2 || n > kMaxPatternLength) return kPatternInvalid;
  pattern = ParsedPattern{};
  bool star = false, joker = false, plain = false, runGoing = false;
  for (int at = 0; at < n; ++at) {
    const char c = request[size_t(at)];
    ++pattern.minLength;
    if (c == '*' || c == '?') {
      if (c == '*' && mode == kCrosswordRequest) return kPatternStar;
      if (c == '?' && mode == kRhymeRequest) return kPatternQuestionMark;
      star = star || c == '*';
      joker = true;
      runGoing = false;
      continue;
    }
    if (!plain) {
      plain = runGoing = true;
      pattern.runPosition = star ? -1 : at;
    }
    if (runGoing) pattern.letterRun += static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  }
  if (!plain || !joker || !IsLetter(pattern.letterRun[0])) return kPatternInvalid;
  pattern.maxLength = star ? kMaxPatternLength : pattern.minLength;
  pattern.kind = mode == kCrosswordRequest ? PatternKind::CrosswordPattern
                 : pattern.runPosition < 0 ? PatternKind::EndingPattern
                                           : PatternKind::AnchoredPattern;
  return kPatternSearched;
}

// A star first takes its one character, then as few more as it can; a
// mismatch gives one more character to the last star met.
bool FitsPattern(std::string_view pattern, std::string_view text) {
  size_t i = 0, j = 0;
  size_t star = std::string_view::npos, mark = 0;
  while (j < text.size()) {
    if (i < pattern.size() && pattern[i] == '*') {
      ++j;
      star = ++i;
      mark = j;
    } else if (i < pattern.size() && (pattern[i] == '?' || pattern[i] == text[j])) {
      ++i;
      ++j;
    } else if (star != std::string_view::npos) {
      i = star;
      j = ++mark;
    } else {
      return false;
    }
  }
  return i == pattern.size();
}

bool MatchPattern(std::string_view request, std::string_view folded, std::string_view letterRun, int k) {
  const size_t runAt = request.find(letterRun);
  if (runAt == std::string_view::npos || letterRun.empty() || k < 0 || size_t(k) > folded.size() ||
      folded.substr(size_t(k), letterRun.size()) != letterRun) {
    return false;
  }
  return FitsPattern(request.substr(0, runAt), folded.substr(0, size_t(k))) &&
         FitsPattern(request.substr(runAt + letterRun.size()), folded.substr(size_t(k) + letterRun.size()));
}

int RhymeFiles::SearchPattern(std::string_view request, int mode, const WordSink& sink, PatternRepeats repeats) const {
  if (request.size() > size_t(kMaxPatternLength)) return kPatternInvalid;
  const std::string folded = FoldedLower(request);
  files_->failure = Status::Ok();
  SearchWindows windows(*files_);
  Search s{*files_, &windows, folded, {}, &sink};
  const size_t firstStar = folded.find('*');
  s.head = firstStar == std::string::npos ? folded.size() : firstStar;
  s.tail = firstStar == std::string::npos ? 0 : folded.size() - folded.rfind('*') - 1;
  if (int refused = ParsePattern(folded, mode, s.pattern); refused != kPatternSearched) return refused;
  s.runAt = folded.find(s.pattern.letterRun);
  s.starAfterRun = folded.find('*', s.runAt) != std::string::npos;
  s.leftmostOnly = repeats == PatternRepeats::kLeftmostPlace;
  if (s.pattern.kind != PatternKind::EndingPattern) {
    SearchIndex(s, s.pattern.runPosition);
    return kPatternSearched;
  }
  for (int k = 1; k < kRhymeFiles && SearchIndex(s, k); ++k) {
  }
  return kPatternSearched;
}

}  // namespace wl
