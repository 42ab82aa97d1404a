/*
 * Keeps registry keys and their values in a text file headed REGEDIT4. A Hive holds keys and a Key
 * holds values, both found by name without regard to case. Serialize and Parse turn a Hive into
 * text and back, with value names and strings escaped to printable ASCII. RegistryFile loads that
 * text and saves it by replacing the file whole. Update runs load, a caller's change and save
 * under one exclusive lock, so that programs changing the file through it do not overwrite each
 * other's work.
 */
#include "platform/registry.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/openforreading.h"

namespace wl::reg {
namespace {

// Serialize writes a path unescaped between brackets, so a line break or bracket inside it would
// spoil the line that Parse reads back. Bytes from 0x80 up are accepted.
bool PathIsStorable(std::string_view path) {
  if (path.empty()) return false;
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7F || c == '[' || c == ']') return false;
  }
  return true;
}

// Escapes whatever is not printable ASCII, which also keeps a value on one line. The byte 0xE9
// becomes \xe9: always two digits, so a digit that follows in the text is not taken for part of
// the escape.
std::string Quote(std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : bytes) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted string starting at line[pos] (which must be '"'); leaves pos
// after the closing quote.
bool Unquote(std::string_view line, size_t& pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  out.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') { ++pos; return true; }
    if (c != '\\') { out += c; continue; }
    // A backslash that ends the line has nothing to escape, so the string is refused.
    if (++pos >= line.size()) return false;
    switch (line[pos]) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        // pos is on the x here, so pos + 2 is the second digit and has to lie inside the line.
        if (pos + 2 >= line.size()) return false;
        int hi = HexDigit(line[pos + 1]), lo = HexDigit(line[pos + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        // Stops on the second digit; the loop's own ++pos then steps past it.
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  // The line ran out before a closing quote.
  return false;
}

// Requires exactly eight hex digits, which fill 32 bits without overflow: dword:0000001f gives 1 *
// 16 + 15 = 31. After a failure out may hold a partial number.
bool ParseDword(std::string_view data, std::uint32_t& out) {
  constexpr std::string_view kPrefix = "dword:";
  if (data.size() != kPrefix.size() + 8 || data.substr(0, kPrefix.size()) != kPrefix) return false;
  out = 0;
  for (char c : data.substr(kPrefix.size())) {
    int d = HexDigit(c);
    if (d < 0) return false;
    out = out * 16 + static_cast<std::uint32_t>(d);
  }
  return true;
}

// Reads errno, so it has to be called before any close or unlink that could change it.
std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + " : " + SystemErrorText(errno);
}

// Removes the temporary files that rewrites of target by programs no longer
// running left behind (a program killed while writing). Runs under the lock.
void RemoveStaleTemporaries(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string prefix = path.filename().string() + ".tmp.";
  std::error_code ec;
  // A bare file name has no parent path; its folder is the current one.
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string pid = name.substr(prefix.size());
    // Nine digits at most keep the number within a 32-bit pid_t, and digits alone keep std::stol
    // from throwing.
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone proves it
    // gone; EPERM, for instance, means that it runs under another user.
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
      std::filesystem::remove(it->path(), ec);
      // The loop stops on an error in ec, so a file that could not be removed must not leave one
      // there.
      ec.clear();
    }
  }
}

// The largest registry file read: far above what a player's score board
// holds, far below what would stall the program.
constexpr off_t kMaxRegistryBytes = 16 << 20;

// A name in the form in which names compare: lower case, Windows-1252.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  return folded;
}

// The path a rewrite replaces: the target of a symbolic link (followed to the
// end), so that the link stays a link; the path itself when it is not one or
// does not exist yet.
std::string WritePath(const std::string& path) {
  std::filesystem::path current(path);
  std::error_code ec;
  // The limit of 40 hops ends the walk when links point at each other in a circle.
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(current, ec); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) break;
    // A relative link target counts from the folder of the link, not from the current directory.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current.lexically_normal().string();
}

// Owns a file descriptor and closes it at the end of the scope, whichever return is taken. Copying
// is forbidden because two owners would close the same number twice.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { if (fd_ >= 0) ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;
 private:
  int fd_;
};

}  // namespace

// ---- Key -------------------------------------------------------------------

const Value* Key::Find(std::string_view name) const {
  for (const Value& v : values) {
    if (EqualsNoCase1252(v.name, name)) return &v;
  }
  return nullptr;
}

// Shares the const search; casting the const away is sound because this Key is not const.
Value* Key::Find(std::string_view name) {
  return const_cast<Value*>(static_cast<const Key*>(this)->Find(name));
}

// Changes an existing value in place, keeping its position and the spelling of its name, or
// appends a new one. The integer is reset so that no data of the former type remains.
void Key::SetString(std::string_view name, std::string_view text) {
  Value* v = Find(name);
  if (!v) v = &values.emplace_back(Value{std::string(name), ValueType::String, {}, 0});
  v->type = ValueType::String;
  v->text = std::string(text);
  v->integer = 0;
}

void Key::SetInteger(std::string_view name, std::uint32_t integer) {
  Value* v = Find(name);
  // The String type is provisional: the next line sets the real one for new and existing values
  // alike.
  if (!v) v = &values.emplace_back(Value{std::string(name), ValueType::String, {}, 0});
  v->type = ValueType::Integer;
  v->text.clear();
  v->integer = integer;
}

bool Key::Remove(std::string_view name) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (EqualsNoCase1252(it->name, name)) {
      // Erasing invalidates the iterator, so the method returns at once. One match is enough, as
      // the setters and Parse do not add a name twice.
      values.erase(it);
      return true;
    }
  }
  return false;
}

// A missing value and a value of the other type give the same error, and out is then left
// untouched.
Status Key::ReadString(std::string_view name, std::string& out) const {
  const Value* v = Find(name);
  if (!v || v->type != ValueType::String) return Status::Error(WrongTypeText(path, name));
  out = v->text;
  return Status::Ok();
}

Status Key::ReadInteger(std::string_view name, std::int32_t& out) const {
  const Value* v = Find(name);
  if (!v || v->type != ValueType::Integer) return Status::Error(WrongTypeText(path, name));
  // The same 32 bits read as signed: a stored ffffffff comes out as -1.
  out = static_cast<std::int32_t>(v->integer);
  return Status::Ok();
}

std::string WrongTypeText(std::string_view keyPath, std::string_view name) {
  // An empty name means the key's default value, the one written as @ in the file.
  const std::string where = name.empty() ? " (valeur par défaut de la clé " : " (clé ";
  return "Type de données incorrect pour '" + Cp1252ToUtf8(name) + "'" + where + Cp1252ToUtf8(keyPath) + ")";
}

// ---- Hive ------------------------------------------------------------------

const Key* Hive::Find(std::string_view path) const {
  for (const Key& k : keys_) {
    if (EqualsNoCase1252(k.path, path)) return &k;
  }
  return nullptr;
}

Key* Hive::Find(std::string_view path) {
  return const_cast<Key*>(static_cast<const Hive*>(this)->Find(path));
}

// Returns the key of that path, or appends an empty one. When the path is refused, key is null, as
// the failed search left it.
Status Hive::Open(std::string_view path, Key*& key) {
  key = Find(path);
  if (key) return Status::Ok();
  if (!PathIsStorable(path)) {
    return Status::Error("Nom de clé de registre invalide : " + Cp1252ToUtf8(path));
  }
  keys_.push_back(Key{std::string(path), {}});
  key = &keys_.back();
  return Status::Ok();
}

// ---- Text form -------------------------------------------------------------

std::string Serialize(const Hive& hive) {
  std::string out = "REGEDIT4\n";
  for (const Key& key : hive.keys()) {
    out += "\n[" + key.path + "]\n";
    for (const Value& v : key.values) {
      // Parse refuses a quoted empty name, so the default value has to be written as @.
      out += v.name.empty() ? std::string("@") : Quote(v.name);
      out += '=';
      if (v.type == ValueType::String) {
        out += Quote(v.text);
      } else {
        char hex[16];
        // The padding to eight digits is what ParseDword insists on; with the prefix and the null
        // that makes 15 characters, within the 16 of hex.
        std::snprintf(hex, sizeof hex, "dword:%08x", v.integer);
        out += hex;
      }
      out += '\n';
    }
  }
  return out;
}

// Reads line by line into a local hive that is moved to out only at the end, so a refused text
// leaves out as it was. The first bad line stops the reading and is named in the error.
Status Parse(std::string_view text, std::string_view fileName, Hive& out) {
  Hive hive;
  Key* current = nullptr;
  // Folded names already read, so that a file of many values reads in time
  // proportional to its size.
  std::unordered_map<std::string, std::unordered_set<std::string>> namesOfKey;
  std::unordered_set<std::string>* names = nullptr;
  size_t lineNumber = 0;
  size_t start = 0;
  auto fail = [&](const char* what) {
    return Status::Error("Registre illisible (" + std::string(fileName) + ", ligne " +
                         std::to_string(lineNumber) + ") : " + what);
  };
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Accepts files whose lines end in CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (line != "REGEDIT4") return fail("en-tête REGEDIT4 absent");
      continue;
    }
    // Comment lines are not stored, so the next Save drops them.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // This also refuses a lone "[", so the line below has two characters at least and size() - 2
      // cannot wrap around.
      if (line.back() != ']') return fail("crochet fermant absent");
      std::string_view path = line.substr(1, line.size() - 2);
      if (!PathIsStorable(path)) return fail("nom de clé invalide");
      if (!hive.Open(path, current).ok()) return fail("nom de clé invalide");
      // A section that appears twice continues the same key and gets back its set of names, so a
      // value repeated across the two is still found.
      names = &namesOfKey[FoldedName(path)];
      continue;
    }
    if (!current) return fail("valeur hors de toute clé");
    std::string name;
    size_t pos = 0;
    if (line.front() == '@') {
      pos = 1;
    } else if (!Unquote(line, pos, name) || name.empty()) {
      return fail("nom de valeur invalide");
    }
    if (pos >= line.size() || line[pos] != '=') return fail("signe = absent");
    ++pos;
    // Names that differ only in case are duplicates too: Find would reach only the first of them.
    if (!names->insert(FoldedName(name)).second) return fail("valeur en double");
    std::string_view data = line.substr(pos);
    std::uint32_t integer = 0;
    if (!data.empty() && data.front() == '"') {
      std::string str;
      // Unquote leaves pos after the closing quote, so anything that follows it on the line is an
      // error.
      if (!Unquote(line, pos, str) || pos != line.size()) return fail("chaîne invalide");
      current->values.push_back(Value{std::move(name), ValueType::String, std::move(str), 0});
    } else if (ParseDword(data, integer)) {
      current->values.push_back(Value{std::move(name), ValueType::Integer, {}, integer});
    } else {
      return fail("donnée invalide");
    }
  }
  // Only an empty text gets here with no line counted; the header alone is a valid, empty
  // registry.
  if (lineNumber == 0) return Status::Error("Registre illisible (" + std::string(fileName) + ") : fichier vide");
  out = std::move(hive);
  return Status::Ok();
}

// ---- Files -----------------------------------------------------------------

RegistryFile RegistryFile::CurrentUser() {
  // An empty variable counts as unset here and below.
  if (const char* p = std::getenv("WORDLARK_HKCU"); p && *p) return RegistryFile(p);
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') {
    base = x;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  return RegistryFile(base + "/Wordlark/hkcu.reg");
}

RegistryFile RegistryFile::LocalMachine() {
  if (const char* p = std::getenv("WORDLARK_HKLM"); p && *p) return RegistryFile(p);
  return RegistryFile("/etc/xdg/Wordlark/hklm.reg");
}

Status RegistryFile::Load(Hive& out) const {
  // Opened as every data file is (platform/openforreading.h): a FIFO in its
  // place is refused at once.
  std::uint64_t size = 0;
  int error = 0;
  const int fd = OpenForReading(path_.c_str(), size, error);
  // No file yet means an empty registry, not a failure, so a first Update can start from nothing.
  if (fd < 0 && error == ENOENT) {
    out = Hive();
    return Status::Ok();
  }
  if (fd < 0 && error == kNotRegularFile) {
    return Status::Error("Lecture du registre impossible : " + path_ + " n'est pas un fichier ordinaire");
  }
  if (fd < 0) {
    // ErrnoText takes its reason from errno, so the code returned through error is put there
    // first.
    errno = error;
    return Status::Error(ErrnoText("Lecture du registre impossible :", path_));
  }
  FdCloser closer(fd);
  if (size > static_cast<std::uint64_t>(kMaxRegistryBytes)) {
    return Status::Error("Lecture du registre impossible : " + path_ + " dépasse " +
                         std::to_string(kMaxRegistryBytes >> 20) + " Mo");
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::Error(ErrnoText("Lecture du registre impossible :", path_));
    }
    if (n == 0) break;
    // The size seen at opening may be out of date, so the limit is applied again to the bytes
    // really read.
    if (text.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxRegistryBytes)) {
      return Status::Error("Lecture du registre impossible : " + path_ + " grandit pendant sa lecture");
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  return Parse(text, path_, out);
}

// Writes a temporary file beside the target, then renames it over the target, so a reader finds
// the old text or the new one, not a half. The same folder keeps both on one file system, which
// rename requires; the process id in the name is what RemoveStaleTemporaries checks later.
Status RegistryFile::Save(const Hive& hive) const {
  const std::string text = Serialize(hive);
  const std::string target = WritePath(path_);
  const std::string temp = target + ".tmp." + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Status::Error(ErrnoText("Écriture du registre impossible :", temp));
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The message is built before close and unlink, which may change errno.
      Status error = Status::Error(ErrnoText("Écriture du registre impossible :", temp));
      ::close(fd);
      ::unlink(temp.c_str());
      return error;
    }
    written += static_cast<size_t>(n);
  }
  // The data has to be on disk before the rename, or a power cut could leave the final name on an
  // incomplete file.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Status error = Status::Error(ErrnoText("Écriture du registre impossible :", temp));
    ::unlink(temp.c_str());
    return error;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    Status error = Status::Error(ErrnoText("Écriture du registre impossible :", target));
    ::unlink(temp.c_str());
    return error;
  }
  const std::string folder = std::filesystem::path(target).parent_path().string();
  // Syncing the folder makes the rename itself last through a power cut. A failure here is not
  // reported, since the new file is already in place.
  if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Status::Ok();
}

Status RegistryFile::Update(const std::function<Status(Hive&)>& change) const {
  std::error_code ec;
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::Error("Création du dossier " + folder.string() + " impossible : " + SystemErrorText(ec.value()));
  }
  // The lock is on a file of its own because Save puts a new file in the registry's place: a lock
  // on the old one would not hold back a program that opens the new one.
  const std::string lockPath = path_ + ".lock";
  int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return Status::Error(ErrnoText("Verrouillage du registre impossible :", lockPath));
  FdCloser closer(lock);  // closing the descriptor releases the lock
  // Waits as long as another program holds the lock, and starts again when a signal interrupts the
  // wait.
  while (::flock(lock, LOCK_EX) != 0) {
    if (errno != EINTR) return Status::Error(ErrnoText("Verrouillage du registre impossible :", lockPath));
  }
  RemoveStaleTemporaries(WritePath(path_));
  Hive hive;
  if (Status loaded = Load(hive); !loaded.ok()) return loaded;
  // An error from change returns before Save, so the file keeps its former content.
  if (Status changed = change(hive); !changed.ok()) return changed;
  return Save(hive);
}

}  // namespace wl::reg
