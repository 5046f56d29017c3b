#pragma once
// Reads skeletons from data/animation/*.json:
//
//   { "skeletons": {
//       "hero": {
//         "figure": { "style": "humanoid", "view": "front", "height": 1.6, "weapon": "sword",
//                     "colors": { "skin": "#F2C9A0", "hair": "#5A3A22", "body": "#3A6FD8",
//                                 "arms": "#2F5BB7", "legs": "#2B3A55", "weapon": "#D9DDE3",
//                                 "eyes": "#1A1A1A" } },
//         "skins": { "level2": { "colors": { "body": "#C0392B" }, "weapon": "axe" } },
//         "defaultSkin": "level1",
//         "animations": {
//           "attack": { "duration": 0.8, "pose": "attack",
//                       "events": [ { "name": "fire", "time": 0.45, "int": 1 } ] } } },
//       "hero_back": { "base": "hero", "figure": { "view": "back" } } } }
//
// "base" names another skeleton of the same file: its entry is copied and the keys given here
// replace its keys ("figure" and its "colors" are merged key by key), so a front and a back view
// share their animations exactly. Styles: humanoid, dummy. Views: front, back. Weapons: none,
// sword, bow, staff, axe. Poses: idle, run, attack, cast, hit, death, win, stun (default idle).
// An event may carry an "int", a "float" and a "string".
//
// Everything wrong is logged with the file and the entry: a file that cannot be read gives no
// skeletons, a bad skeleton, animation, event or skin is skipped, the rest is kept.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace engine::animation {

std::vector<SkeletonData> ReadSkeletonFile(const std::string& path);
// `source` names the text in messages.
std::vector<SkeletonData> ParseSkeletons(std::string_view text, const std::string& source);

}  // namespace engine::animation
