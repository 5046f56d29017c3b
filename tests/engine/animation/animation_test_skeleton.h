#pragma once
// A small skeleton made in code for the animation tests, and a recorder of notifications.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton_data.h"

namespace animation_test {

using namespace engine::animation;

// attack: 1 s, "windup" at 0 and "fire" at 0.5. run: 0.4 s, "step" at 0.1 and "land" at its very
// end. idle: 1 s, no events. The figure carries a sword.
inline std::shared_ptr<const SkeletonData> TestSkeleton() {
  SkeletonData d;
  d.name = "tester";
  d.figure.weapon = FigureWeapon::Sword;
  SkeletonAnimationData attack{"attack", 1.0f, FigurePose::Attack, {}};
  attack.events.push_back({"windup", 0.0f, {}, {}, {}});
  SkeletonEvent fire{"fire", 0.5f, {}, {}, {}};
  fire.intValue = 7;
  attack.events.push_back(fire);
  SkeletonAnimationData run{"run", 0.4f, FigurePose::Run, {}};
  run.events.push_back({"step", 0.1f, {}, {}, {}});
  run.events.push_back({"land", 0.4f, {}, {}, {}});
  d.animations = {attack, run, {"idle", 1.0f, FigurePose::Idle, {}}, {"die", 1.0f, FigurePose::Death, {}}};
  SkeletonSkin red;
  red.name = "red";
  red.body = engine::Color::Red();
  d.skins = {SkeletonSkin{"plain", {}, {}, {}, {}, {}, {}, {}, {}}, red};
  d.defaultSkin = "plain";
  return std::make_shared<const SkeletonData>(std::move(d));
}

// Writes "start attack", "event attack fire", "complete attack", "end attack" for every
// notification the state delivers.
class NotificationLog {
 public:
  explicit NotificationLog(AnimationState& state) {
    state.OnStart.Subscribe([this](TrackEntry& e) { lines.push_back("start " + e.animationName()); });
    state.OnEvent.Subscribe([this](TrackEntry& e, const SkeletonEvent& ev) {
      lines.push_back("event " + e.animationName() + " " + ev.name);
    });
    state.OnComplete.Subscribe([this](TrackEntry& e) { lines.push_back("complete " + e.animationName()); });
    state.OnEnd.Subscribe([this](TrackEntry& e) { lines.push_back("end " + e.animationName()); });
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
  std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

}  // namespace animation_test
