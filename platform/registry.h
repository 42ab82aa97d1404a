// The per-user and machine registries: typed values under key paths, kept in a
// text file that is rewritten atomically.
//
// Key paths ("Wordlark\Palmares\RuviZoru") and value names are compared without
// regard to case and keep the case in which they were first written. Values are
// either strings (byte strings, stored exactly) or unsigned 32-bit integers. The
// unnamed value of a key is the value whose name is empty. Keys and values are
// listed in the order in which they were first written, which is stable across
// rewrites. The file format is described in platform/REGISTRY.md.
//
// Plain C++: the engines and command-line tools use it without Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl::reg {

enum class ValueType { String, Integer };

struct Value {
  std::string name;  // empty for the key's unnamed (default) value
  ValueType type = ValueType::String;
  std::string text;       // when type is String
  std::uint32_t integer = 0;  // when type is Integer
};

struct Key {
  std::string path;  // components separated by '\', as first written
  std::vector<Value> values;  // in the order first written

  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
  void SetString(std::string_view name, std::string_view text);
  void SetInteger(std::string_view name, std::uint32_t integer);
  // Removes the value; false when there was none.
  bool Remove(std::string_view name);

  // Typed reads. A missing value or a value of the other type fails with
  // WrongTypeText(path, name).
  Status ReadString(std::string_view name, std::string& out) const;
  Status ReadInteger(std::string_view name, std::int32_t& out) const;
};

// The platform's message for a value that is missing or of the other type:
// "Type de données incorrect pour '<name>'", followed by the key that holds it,
// " (clé <keyPath>)", or for the unnamed value " (valeur par défaut de la clé
// <keyPath>)". UTF-8; name and keyPath are Windows-1252.
std::string WrongTypeText(std::string_view keyPath, std::string_view name);

// The content of one registry file.
class Hive {
 public:
  const Key* Find(std::string_view path) const;
  Key* Find(std::string_view path);
  // The key at path, created (empty) when missing. Fails on a path that the
  // file cannot hold: empty, or with a control character, '[' or ']'.
  Status Open(std::string_view path, Key*& key);
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

// Text form of a hive, and back. Parsing refuses anything it does not fully
// understand, naming the line, instead of dropping what it cannot read.
std::string Serialize(const Hive& hive);
Status Parse(std::string_view text, std::string_view fileName, Hive& out);

// One registry file on disk.
class RegistryFile {
 public:
  explicit RegistryFile(std::string path) : path_(std::move(path)) {}

  // $WORDLARK_HKCU, else $XDG_CONFIG_HOME/Wordlark/hkcu.reg, else
  // ~/.config/Wordlark/hkcu.reg.
  static RegistryFile CurrentUser();
  // $WORDLARK_HKLM, else /etc/xdg/Wordlark/hklm.reg.
  static RegistryFile LocalMachine();

  const std::string& path() const { return path_; }

  // Reads the file. A missing file is an empty hive; an unreadable or corrupt
  // one is an error and leaves out untouched.
  Status Load(Hive& out) const;

  // Read-modify-write under an exclusive lock on "<path>.lock": loads the file,
  // runs change, and when change succeeds writes the result to a temporary
  // file, flushes it and renames it over the file. Two programs updating at
  // once are serialised, so neither loses the other's change. A corrupt file
  // is never overwritten.
  Status Update(const std::function<Status(Hive&)>& change) const;

 private:
  Status Save(const Hive& hive) const;
  std::string path_;
};

}  // namespace wl::reg
