#include "shell/scoreboard.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/registry.h"
#include "platform/status.h"

namespace wl {

namespace {

constexpr size_t kBoardRead = 50;
constexpr size_t kBoardWithCurrent = 49;

std::string BoardKey(std::string_view gameName) { return "Wordlark\\Palmares\\" + std::string(gameName); }

// The integer of a board value; a value of the other type is the platform's error.
std::int32_t IntegerOf(const reg::Value& value) {
  if (value.type != reg::ValueType::Integer) {
    throw PlatformError("Type de données incorrect pour '" + Cp1252ToUtf8(value.name) + "'");
  }
  return static_cast<std::int32_t>(value.integer);
}

// The game's key as the registry holds it, or null when it has none yet.
// False when the registry cannot be read. Reading never writes.
bool ReadBoardKey(std::string_view gameName, reg::Hive& hive, const reg::Key*& key) {
  if (!reg::RegistryFile::CurrentUser().Load(hive).ok()) return false;
  key = hive.Find(BoardKey(gameName));
  return true;
}

// Runs visit on the game's key under the registry lock, creating the key.
// False when the registry cannot be opened or written.
template <typename Visit>
bool WithBoardKey(std::string_view gameName, Visit visit) {
  Status s = reg::RegistryFile::CurrentUser().Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status opened = hive.Open(BoardKey(gameName), key);
    if (opened.ok()) visit(*key);
    return opened;
  });
  return s.ok();
}

}  // namespace

Status SavePoints(std::string_view pseudo, std::string_view gameName, std::int32_t points) {
  const bool saved = WithBoardKey(gameName, [&](reg::Key& key) {
    reg::Value* line = key.Find(pseudo);  // the first listed name equal to pseudo
    const std::int32_t sum = line ? Saturated<std::int32_t>(std::int64_t{IntegerOf(*line)} + points) : points;
    if (line) {
      line->integer = static_cast<std::uint32_t>(sum);
    } else {
      key.SetInteger(pseudo, static_cast<std::uint32_t>(sum));
    }
  });
  if (!saved) return Status::Error("Sauvegarde des points de " + std::string(gameName) + " impossible");
  return Status::Ok();
}

std::uint32_t LoadPlayerTotal(std::string_view pseudo, const std::vector<std::string>& gameNames) {
  reg::Hive hive;
  if (!reg::RegistryFile::CurrentUser().Load(hive).ok()) return 0;
  std::int64_t total = 0;
  for (const std::string& game : gameNames) {
    const reg::Key* key = hive.Find(BoardKey(game));
    if (!key) continue;
    for (const reg::Value& value : key->values) {
      if (EqualsNoCase1252(value.name, pseudo)) total += IntegerOf(value);
    }
  }
  return Saturated<std::uint32_t>(total);
}

Status BuildBoard(std::string_view gameName, std::string_view pseudo, std::int32_t currentPoints,
                  std::vector<BoardLine>& ranked) {
  std::vector<BoardLine> lines;
  reg::Hive hive;
  const reg::Key* key = nullptr;
  if (!ReadBoardKey(gameName, hive, key)) {
    return Status::Error("Affichage du palmarès impossible");
  }
  for (const reg::Value& value : key ? key->values : std::vector<reg::Value>{}) {
    if (lines.size() >= kBoardRead) break;
    if (value.name.empty() || value.name == "0") continue;
    lines.push_back({value.name, IntegerOf(value)});
  }
  auto current = std::find_if(lines.begin(), lines.end(),
                              [&](const BoardLine& l) { return EqualsNoCase1252(l.name, pseudo); });
  if (current != lines.end()) {
    current->score = Saturated<std::int32_t>(std::int64_t{current->score} + currentPoints);
  } else if (lines.size() < kBoardWithCurrent) {
    lines.push_back({std::string(pseudo), currentPoints});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const BoardLine& a, const BoardLine& b) { return a.score > b.score; });
  ranked = std::move(lines);
  return Status::Ok();
}

Status ResetBoard(std::string_view gameName) {
  const bool opened = WithBoardKey(gameName, [](reg::Key& key) { key.values.clear(); });
  if (!opened) return Status::Error("Sauvegarde du palmarès impossible");
  return Status::Ok();
}

}  // namespace wl
