/*
 * Plays a skeleton on a game object and draws it as flat shapes. The component's update moves the
 * animation state forward; drawing only reads it, picks one track, poses the skinned figure at
 * that track's phase and places each part through the object's transform and the camera. The
 * current skin is a plain pointer into the skeleton data held beside it, so the two must be
 * replaced together.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/animation/skeleton_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"

namespace engine::animation {
namespace {

// Places a flat part of the figure: its centre and half axes in the object's plane, through the
// object's transform and the camera, the same way a world sprite is placed.
bool PlacePart(const render::CameraView& view, const Transform& t, const FigurePart& part, render::DrawItem& item) {
  const Vector2 ax = RotateDegrees({part.halfSize.x, 0.0f}, part.angleDeg);
  const Vector2 ay = RotateDegrees({0.0f, part.halfSize.y}, part.angleDeg);
  // The centre is projected first because its depth decides the whole part: behind the camera,
  // nothing of it is drawn.
  const Vector3 centre = view.WorldToScreen(t.TransformPoint({part.center.x, part.center.y, 0.0f}));
  if (!view.InFront(centre.z)) return false;
  // Projecting the ends of the half axes and taking differences lets the object's rotation, scale
  // and mirroring act on the part's shape, not just its position.
  const Vector3 ex = view.WorldToScreen(t.TransformPoint({part.center.x + ax.x, part.center.y + ax.y, 0.0f}));
  const Vector3 ey = view.WorldToScreen(t.TransformPoint({part.center.x + ay.x, part.center.y + ay.y, 0.0f}));
  return render::PlaceTurnedQuad({centre.x, centre.y}, {ex.x - centre.x, ex.y - centre.y},
                                 {ey.x - centre.x, ey.y - centre.y}, item);
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;

bool SkeletonAnimation::SetSkeletonData(std::string_view skeletonName) {
  std::shared_ptr<const SkeletonData> data = engine().Get<SkeletonLibrary>().Find(skeletonName);
  if (!data) {
    LogError("SkeletonAnimation on '" + gameObject().name() + "': no skeleton named '" + std::string(skeletonName) +
             "'; it keeps what it had");
    return false;
  }
  SetSkeletonData(std::move(data));
  return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  state_.SetOwnerName(gameObject().name());
  state_.SetData(data_);
  reportedMissingSkins_.clear();
  // The old skin pointer belongs to the previous data and may dangle once that is released, so it
  // is replaced here. Null means the figure keeps its own colours.
  skin_ = data_ && !data_->defaultSkin.empty() ? data_->FindSkin(data_->defaultSkin) : nullptr;
}

bool SkeletonAnimation::SetSkin(std::string_view skinName) {
  const SkeletonSkin* found = data_ ? data_->FindSkin(skinName) : nullptr;
  if (!found) {
    // The insert succeeds only for a new name, so asking for the same wrong skin every frame logs
    // once until new data is set.
    if (reportedMissingSkins_.insert(std::string(skinName)).second)
      LogError("SkeletonAnimation.SetSkin on '" + gameObject().name() + "': " +
               (data_ ? "skeleton '" + data_->name + "' has no skin named '" + std::string(skinName) + "'"
                      : "no skeleton data, so no skin '" + std::string(skinName) + "'") +
               "; the skin is kept");
    return false;
  }
  skin_ = found;
  return true;
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
  std::shared_ptr<TrackEntry> entry = state_.GetCurrent(track);
  return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::Update() {
  state_.Update(engine().time().deltaTime() * timeScale, [this] { return IsActiveAndEnabled(); });
}

std::vector<FigurePart> SkeletonAnimation::CurrentFigure() const {
  if (!data_) return {};
  FigurePose pose = FigurePose::Idle;
  float phase = 0.0f;
  // The highest track with an animation decides the pose: with run on track 0 and attack on track
  // 1, the attack shows. With none playing, the figure stands idle at phase 0.
  for (int t = state_.trackCount() - 1; t >= 0; --t) {
    std::shared_ptr<TrackEntry> entry = state_.GetCurrent(t);
    if (!entry || !entry->animation()) continue;
    pose = entry->animation()->pose;
    // At 0.4 s into a 0.8 s animation the phase is 0.5. The duration must not be zero, which data
    // made in code has to respect too.
    phase = entry->animationTime() / entry->duration();
    break;
  }
  return PoseFigure(ApplySkin(data_->figure, skin_), pose, phase);
}

void SkeletonAnimation::AddDrawItems(const render::CameraView& view, const render::DrawItem& base,
                                     render::DrawList& list) {
  const std::vector<FigurePart> parts = CurrentFigure();
  if (parts.empty()) return;
  const render::SpriteLibrary& sprites = engine().Get<render::SpriteLibrary>();
  const render::Sprite* circle = sprites.Find("circle_white");
  const render::Sprite* rounded = sprites.Find("rounded_white");
  for (const FigurePart& part : parts) {
    if (part.color.a <= 0.0f) continue;
    render::DrawItem item = base;
    item.kind = render::DrawKind::Sprite;
    item.sprite = part.shape == PartShape::Circle ? circle : (part.shape == PartShape::Rounded ? rounded : nullptr);
    item.color = part.color;
    if (PlacePart(view, transform(), part, item)) list.Add(std::move(item));
  }
}

}  // namespace engine::animation
