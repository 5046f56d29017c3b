#pragma once
// What a skeleton is made of, as authored in data/animation/*.json (see skeleton_data_reader.h):
// named animations with their lengths and timed events, skins, and the flat figure that stands in
// for the drawn character.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::animation {

// A named moment inside an animation, with an optional payload.
struct SkeletonEvent {
  std::string name;
  float time = 0.0f;  // seconds from the animation's start, within its duration
  std::optional<int> intValue;
  std::optional<float> floatValue;
  std::optional<std::string> stringValue;
};

// How the figure moves while an animation plays.
enum class FigurePose : uint8_t { Idle, Run, Attack, Cast, Hit, Death, Win, Stun };
std::optional<FigurePose> ParseFigurePose(std::string_view text);

struct SkeletonAnimationData {
  std::string name;
  float duration = 0.0f;  // seconds, > 0
  FigurePose pose = FigurePose::Idle;
  std::vector<SkeletonEvent> events;  // by time; equal times keep the file's order
};

enum class FigureStyle : uint8_t { Humanoid, Dummy };
enum class FigureView : uint8_t { Front, Back };
enum class FigureWeapon : uint8_t { None, Sword, Bow, Staff, Axe };

struct FigureColors {
  Color skin = Color::FromBytes(242, 201, 160);
  Color hair = Color::FromBytes(90, 58, 34);
  Color body = Color::FromBytes(58, 111, 216);
  Color arms = Color::FromBytes(47, 91, 183);
  Color legs = Color::FromBytes(43, 58, 85);
  Color weapon = Color::FromBytes(217, 221, 227);
  Color eyes = Color::FromBytes(26, 26, 26);
};

// The flat figure drawn for the skeleton: feet at the object's position, facing +x.
struct SkeletonFigure {
  FigureStyle style = FigureStyle::Humanoid;
  FigureView view = FigureView::Front;
  float height = 1.6f;  // world units, feet to the top of the head
  FigureWeapon weapon = FigureWeapon::None;
  FigureColors colors;
};

// A skin changes colours (and the weapon) of the figure; unset entries keep the figure's own.
struct SkeletonSkin {
  std::string name;
  std::optional<Color> skin, hair, body, arms, legs, weapon, eyes;
  std::optional<FigureWeapon> weaponKind;
};

struct SkeletonData {
  std::string name;
  std::vector<SkeletonAnimationData> animations;
  std::vector<SkeletonSkin> skins;
  std::string defaultSkin;  // empty: none
  SkeletonFigure figure;

  const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
  const SkeletonSkin* FindSkin(std::string_view skinName) const;
};

// The figure with a skin's changes applied (the figure itself when skin is null).
SkeletonFigure ApplySkin(const SkeletonFigure& figure, const SkeletonSkin* skin);

}  // namespace engine::animation
