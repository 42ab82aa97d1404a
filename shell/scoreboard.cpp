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

// The integer of a value of the board of gameName; a value of the other type
// is the platform's error.
std::int32_t IntegerOf(std::string_view gameName, const reg::Value& value) {
  if (value.type != reg::ValueType::Integer) throw PlatformError(reg::WrongTypeText(BoardKey(gameName), value.name));
  return static_cast<std::int32_t>(value.integer);
}

// The game's key as the registry holds it, or null when it has none yet.
// Fails when the registry cannot be read. Reading never writes.
Status ReadBoardKey(std::string_view gameName, reg::Hive& hive, const reg::Key*& key) {
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) return loaded;
  key = hive.Find(BoardKey(gameName));
  return Status::Ok();
}

// Runs visit on the game's key under the registry lock, creating the key.
// Fails when the registry cannot be opened or written, with the reason.
template <typename Visit>
Status WithBoardKey(std::string_view gameName, Visit visit) {
  return reg::RegistryFile::CurrentUser().Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status opened = hive.Open(BoardKey(gameName), key);
    if (opened.ok()) visit(*key);
    return opened;
  });
}

// "<what> impossible : <reason>" (the reason without its final full stop).
Status Impossible(const std::string& what, const Status& failure) {
  std::string reason = failure.message();
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return Status::Error(what + " impossible : " + reason);
}

}  // namespace

Status SavePoints(std::string_view pseudo, std::string_view gameName, std::int32_t points) {
  const Status saved = WithBoardKey(gameName, [&](reg::Key& key) {
    reg::Value* line = key.Find(pseudo);  // the first listed name equal to pseudo
    const std::int32_t sum =
        line ? Saturated<std::int32_t>(std::int64_t{IntegerOf(gameName, *line)} + points) : points;
    if (line) {
      line->integer = static_cast<std::uint32_t>(sum);
    } else {
      key.SetInteger(pseudo, static_cast<std::uint32_t>(sum));
    }
  });
  if (!saved.ok()) return Impossible("Sauvegarde des points de " + std::string(gameName), saved);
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
      if (EqualsNoCase1252(value.name, pseudo)) total += IntegerOf(game, value);
    }
  }
  return Saturated<std::uint32_t>(total);
}

Status BuildBoard(std::string_view gameName, std::string_view pseudo, std::int32_t currentPoints,
                  std::vector<BoardLine>& ranked) {
  std::vector<BoardLine> lines;
  reg::Hive hive;
  const reg::Key* key = nullptr;
  if (Status read = ReadBoardKey(gameName, hive, key); !read.ok()) {
    return Impossible("Affichage du palmarès", read);
  }
  for (const reg::Value& value : key ? key->values : std::vector<reg::Value>{}) {
    if (lines.size() >= kBoardRead) break;
    if (value.name.empty() || value.name == "0") continue;
    lines.push_back({value.name, IntegerOf(gameName, value)});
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
  const Status opened = WithBoardKey(gameName, [](reg::Key& key) { key.values.clear(); });
  if (!opened.ok()) return Impossible("Sauvegarde du palmarès", opened);
  return Status::Ok();
}

}  // namespace wl
