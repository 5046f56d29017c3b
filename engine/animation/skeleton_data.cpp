/*
 * Looks up poses, animations and skins by exact, case-sensitive name, and lays a skin over a
 * figure. The lookups scan in order and return the first match, or nothing.
 */
#include "engine/animation/skeleton_data.h"

namespace engine::animation {
namespace {

struct PoseName {
  const char* name;
  FigurePose pose;
};
constexpr PoseName kPoses[] = {
    {"idle", FigurePose::Idle}, {"run", FigurePose::Run},     {"attack", FigurePose::Attack},
    {"cast", FigurePose::Cast}, {"hit", FigurePose::Hit},     {"death", FigurePose::Death},
    {"win", FigurePose::Win},   {"stun", FigurePose::Stun},
};

}  // namespace

std::optional<FigurePose> ParseFigurePose(std::string_view text) {
  for (const PoseName& p : kPoses)
    if (text == p.name) return p.pose;
  return std::nullopt;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const SkeletonAnimationData& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

// The pointer refers to an element of the skins vector, so it holds only while this object lives
// and that vector is unchanged.
const SkeletonSkin* SkeletonData::FindSkin(std::string_view skinName) const {
  for (const SkeletonSkin& s : skins)
    if (s.name == skinName) return &s;
  return nullptr;
}

SkeletonFigure ApplySkin(const SkeletonFigure& figure, const SkeletonSkin* skin) {
  // Works on a copy, since the skeleton data may be shared by several objects.
  SkeletonFigure out = figure;
  if (!skin) return out;
  FigureColors& c = out.colors;
  if (skin->skin) c.skin = *skin->skin;
  if (skin->hair) c.hair = *skin->hair;
  if (skin->body) c.body = *skin->body;
  if (skin->arms) c.arms = *skin->arms;
  if (skin->legs) c.legs = *skin->legs;
  if (skin->weapon) c.weapon = *skin->weapon;
  if (skin->eyes) c.eyes = *skin->eyes;
  // In a skin, weapon is a colour and weaponKind is the weapon itself; in the figure, weapon is
  // the kind.
  if (skin->weaponKind) out.weapon = *skin->weaponKind;
  return out;
}

}  // namespace engine::animation
