#pragma once
// The player record's save text under "USER_DATA": compact JSON, each object's fields in declared
// order and then its saved properties; enums as integers, 64-bit integers exact, floats in their
// shortest single-precision form with ".0" for whole values, null for an absent object or text,
// date-times in the round-trip form with their kind.
//
// Reading applies the keys in document order, so a property key overwrites the field read before
// it; unknown keys are ignored and a missing key leaves a new record's value ("Guest 1" for
// userName). What a record needs and the text cannot give (a missing sub-record, a value of the
// wrong kind or range, a gear slot outside 0..8) is reported as a problem and taken from the
// fallback record when one is given.
//
// The save keys are frozen: they are spelled exactly as stored ("atributeID", "viewAtrribute",
// "currentChapterRewardCLaimed", ...), even where the C++ name beside them is spelled correctly.
// Renaming a key would drop that field from every existing save.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/user_data.h"

// The save text. The hero's "CombatPower" is computed here from its current attributes with the
// power weights, so the hero needs its configuration (std::logic_error without it).
std::string UserDataToJson(UserData& record, const Attribute& attributeFactor);

struct UserDataReading {
  // None when the text is not a JSON object at all.
  std::optional<UserData> record;
  // One "where: what" for each part that could not be used as stored; empty for a clean text.
  std::vector<std::string> problems;
};

// Reads into a fresh record, so that property setters raise events nobody listens to. `fallback`
// (the default record) supplies missing sub-records and the fields whose stored value is unusable;
// without one they keep a new record's values. Elements of lists have no fallback: an unusable
// value in one keeps a new object's value, and an element whose kind or slot is unusable is left
// out.
UserDataReading UserDataFromJson(std::string_view text, const UserData* fallback = nullptr);
