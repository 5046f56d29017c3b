/*
 * Turns the text of a level file into checked levels and picks the level that a running number
 * plays. ReadLevelList parses the text and makes one Reader per entry; the Reader checks field by
 * field and stops at the first fault. Its message goes through a reference into the caller's error
 * string, so the helpers only have to pass false upwards. One bad entry refuses the whole list.
 * Grid size and colour pool are read early because later checks use them as limits.
 */
#include "MiniGame/TwoDots/level_list.h"

#include <algorithm>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace TwoDots {

// With 3 levels, 0 to 2 play their own entry, 3 plays entry 0 again and -5 plays entry 0. The list
// must not be empty, as the remainder would divide by zero; ReadLevelList refuses an empty one.
// The reference points into `levels`, so it lasts only while that vector is unchanged.
const LevelData& LevelList::ForLevel(int64_t levelIndex) const {
  const int64_t index = levelIndex < 0 ? 0 : levelIndex % static_cast<int64_t>(levels.size());
  return levels[static_cast<size_t>(index)];
}

namespace {

using nlohmann::json;

// A whole number in [lo, hi]; false for anything else.
bool WholeIn(const json& value, int64_t lo, int64_t hi, int32_t& out) {
  // A number written as 5.0 is held as floating point, so it is refused here even though its value
  // is whole.
  if (!value.is_number_integer()) return false;
  int64_t v = 0;
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    // Checked before the cast, which would turn a value past the signed range into a negative
    // number.
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    v = static_cast<int64_t>(u);
  } else {
    v = value.get<int64_t>();
  }
  if (v < lo || v > hi) return false;
  // Nothing is lost here as long as the caller's bounds fit in 32 bits. On failure `out` keeps its
  // old value.
  out = static_cast<int32_t>(v);
  return true;
}

bool FractionIn(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  // Written as a negated range so that NaN, which fails every comparison, is refused too. 0 is
  // out, 1 is in.
  if (!(v > 0.0 && v <= 1.0)) return false;
  out = static_cast<float>(v);
  return true;
}

// Carries the place being read, such as "<where>: level entry 2", so each message names it.
// `error` belongs to the caller and must outlive the Reader.
struct Reader {
  std::string at;
  std::string& error;

  bool Fail(const std::string& why) {
    error = at + ": " + why;
    return false;
  }

  bool Int(const json& entry, const char* field, int64_t lo, int64_t hi, int32_t& out) {
    const auto it = entry.find(field);
    if (it == entry.end() || !WholeIn(*it, lo, hi, out))
      return Fail(std::string("\"") + field + "\" missing or not a whole number in " + std::to_string(lo) + ".." +
                  std::to_string(hi));
    return true;
  }

  bool Fraction(const json& entry, const char* field, float& out) {
    const auto it = entry.find(field);
    if (it == entry.end() || !FractionIn(*it, out))
      return Fail(std::string("\"") + field + "\" missing or not a fraction above 0 and at most 1");
    return true;
  }

  bool Type(const json& value, const std::string& what, DotType& out) {
    int32_t v = 0;
    // The range is tested on the plain integer first, so a number outside the colours is never
    // cast to the enum.
    if (!WholeIn(value, 0, kDotTypeCount - 1, v))
      return Fail(what + " is not a colour 0.." + std::to_string(kDotTypeCount - 1));
    out = static_cast<DotType>(v);
    return true;
  }

  // Appends to the vectors of `level`, so it expects a fresh one. After false the level may be
  // half filled and has to be dropped.
  bool Level(const json& entry, LevelData& level) {
    if (!entry.is_object()) return Fail("not an object");
    // The chain stops at the first field that fails, so `error` names that one. Past it, rows and
    // columns are known to lie in 1..kMaxSide.
    if (!Int(entry, "level", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), level.level) ||
        !Int(entry, "rows", 1, kMaxSide, level.rows) || !Int(entry, "columns", 1, kMaxSide, level.columns) ||
        !Int(entry, "numberOfMoves", 1, kMaxMoves, level.numberOfMoves) ||
        !Fraction(entry, "maxGridHeight", level.maxGridHeight) || !Fraction(entry, "maxGridWidth", level.maxGridWidth))
      return false;

    const auto pool = entry.find("spawnableDotTypes");
    if (pool == entry.end() || !pool->is_array() || pool->empty() || pool->size() > 64)
      return Fail("\"spawnableDotTypes\" must list 1 to 64 colours");
    for (size_t i = 0; i < pool->size(); ++i) {
      DotType type{};
      if (!Type((*pool)[i], "spawnableDotTypes entry " + std::to_string(i), type)) return false;
      // Repeats are kept on purpose of the draw by entry: [0, 0, 1] gives colour 0 two chances in
      // three.
      level.spawnableDotTypes.push_back(type);
    }
    // The set drops repeats, so its size is the number of different colours: 2 for [0, 0, 1].
    const std::set<DotType> colours(level.spawnableDotTypes.begin(), level.spawnableDotTypes.end());

    const auto quotas = entry.find("dotTypeRequirements");
    if (quotas == entry.end() || !quotas->is_array()) return Fail("\"dotTypeRequirements\" missing or not a list");
    for (size_t i = 0; i < quotas->size(); ++i) {
      const json& quota = (*quotas)[i];
      const std::string what = "dotTypeRequirements entry " + std::to_string(i);
      // Both keys must be present before the lookups below, since operator[] on a const json must
      // not be given a missing key.
      if (!quota.is_object() || !quota.contains("dotType") || !quota.contains("quantity"))
        return Fail(what + " needs \"dotType\" and \"quantity\"");
      DotTypeRequirement requirement;
      if (!Type(quota["dotType"], what + "'s dotType", requirement.dotType)) return false;
      if (!WholeIn(quota["quantity"], 1, kMaxQuantity, requirement.quantity))
        return Fail(what + "'s quantity is not a whole number in 1.." + std::to_string(kMaxQuantity));
      for (const auto& earlier : level.dotTypeRequirements)
        if (earlier.dotType == requirement.dotType)
          return Fail(what + " repeats colour " + std::to_string(static_cast<int>(requirement.dotType)));
      // A quota for a colour outside the pool could not be met by drawn dots, so the level is
      // refused.
      if (!colours.count(requirement.dotType))
        return Fail(what + " asks for colour " + std::to_string(static_cast<int>(requirement.dotType)) +
                    ", which spawnableDotTypes never draws");
      level.dotTypeRequirements.push_back(requirement);
    }

    const auto blocked = entry.find("blockedCells");
    if (blocked == entry.end() || !blocked->is_array()) return Fail("\"blockedCells\" missing or not a list");
    for (size_t i = 0; i < blocked->size(); ++i) {
      const json& pair = (*blocked)[i];
      Cell cell;
      // The size test comes before pair[0] and pair[1] are touched. With 5 rows a row of 0 to 4
      // passes and 5 fails.
      if (!pair.is_array() || pair.size() != 2 || !WholeIn(pair[0], 0, level.rows - 1, cell.row) ||
          !WholeIn(pair[1], 0, level.columns - 1, cell.column))
        return Fail("blockedCells entry " + std::to_string(i) + " is not a [row, column] inside the grid");
      if (std::find(level.blockedCells.begin(), level.blockedCells.end(), cell) != level.blockedCells.end())
        return Fail("blockedCells entry " + std::to_string(i) + " repeats a cell");
      level.blockedCells.push_back(cell);
    }

    // Whatever is drawn, some colour must come twice and two open cells must touch, or the board
    // could be left without a single chain to draw.
    const DotsGrid grid(level.rows, level.columns, level.blockedCells);
    int open = 0;
    bool touching = false;
    for (int r = 0; r < level.rows; ++r)
      for (int c = 0; c < level.columns; ++c) {
        if (grid.IsBlockedCell(r, c)) continue;
        ++open;
        // Looking only down and right is enough, because a touching pair is always seen from its
        // upper or left cell. The bounds test comes first so that the grid is not asked about a
        // cell past its edge.
        touching = touching || (r + 1 < level.rows && !grid.IsBlockedCell(r + 1, c)) ||
                   (c + 1 < level.columns && !grid.IsBlockedCell(r, c + 1));
      }
    if (!touching) return Fail("no two open cells touch, so no chain can ever be drawn");
    // With 3 colours, 3 open cells could all differ, while a 4th must repeat one; hence equality
    // is refused too.
    if (open <= static_cast<int>(colours.size()))
      return Fail(std::to_string(open) + " open cells for " + std::to_string(colours.size()) +
                  " colours: a board could hold no two dots of one colour");
    return true;
  }
};

}  // namespace

std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error) {
  // With exceptions off, malformed text yields a discarded value, which the next test turns into
  // an ordinary error.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = where + ": not readable JSON (truncated or malformed)";
    return std::nullopt;
  }
  const auto levels = root.is_object() ? root.find("levels") : root.end();
  if (!root.is_object() || levels == root.end() || !levels->is_array() || levels->empty()) {
    error = where + ": needs a non-empty \"levels\" list";
    return std::nullopt;
  }
  LevelList list;
  for (size_t i = 0; i < levels->size(); ++i) {
    // The number is the entry's position counted from 0, not its "level" field, which may itself
    // be the fault.
    Reader reader{where + ": level entry " + std::to_string(i), error};
    LevelData level;
    if (!reader.Level((*levels)[i], level)) return std::nullopt;
    list.levels.push_back(std::move(level));
  }
  return list;
}

}  // namespace TwoDots
