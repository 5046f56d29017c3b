/*
 * Turns a figure description, a pose and a phase from 0 to 1 into a flat list of coloured shapes.
 * PoseFigure first works out a BodyPose, which holds limb angles, tilt, shift and colour effects,
 * then builds the parts of an upright figure standing at the origin, and last tilts, shifts and
 * shades them all together. Sizes are fractions of the figure's height, with y pointing up and the
 * face towards positive x. Parts are added from far to near, so their order matters. Nothing is
 * kept between calls: the same input gives the same parts.
 */
#include "engine/animation/figure_pose.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine::animation {

// Positive angles turn counter-clockwise with y up: (0, -1) turned by 90 becomes (1, 0), so a
// hanging limb points forward.
Vector2 RotateDegrees(Vector2 v, float deg) {
  const float r = deg * mathf::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace {

constexpr float kTau = 2.0f * mathf::kPi;

// How the whole body and the limbs sit at one moment. Limb angles turn counter-clockwise from
// hanging straight down, so a positive angle swings a limb forward.
struct BodyPose {
  // Added after the tilt, so it is not turned with the body.
  Vector2 offset;
  float tilt = 0.0f;  // about the feet; positive leans back
  float armFront = 0.0f, armBack = 0.0f, legFront = 0.0f, legBack = 0.0f;
  float flash = 0.0f;
  Color flashColor = Color::White();
  float grey = 0.0f;
  float alpha = 1.0f;
  bool stars = false;
};

float Smooth(float t) {
  t = mathf::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}
float Span(float p, float a, float b) { return mathf::InverseLerp(a, b, p); }
// Rises from 0 at a to 1 halfway and is back to 0 at b, for movements that must return to rest.
float Bump(float p, float a, float b) { return std::sin(mathf::kPi * Span(p, a, b)); }

// Where a limb of `length` hanging from `joint` at `angle` ends.
Vector2 LimbEnd(Vector2 joint, float angle, float length) { return joint + RotateDegrees({0.0f, -length}, angle); }

BodyPose PoseHumanoid(FigurePose pose, float p, float h, FigureWeapon weapon) {
  BodyPose b;
  // One full swing per phase. It is 0 at both ends, so poses built on it repeat without a jump.
  const float s = std::sin(kTau * p);
  switch (pose) {
    case FigurePose::Idle:
      b.offset.y = 0.012f * h * s;
      b.armFront = 4.0f * s;
      b.armBack = -4.0f * s;
      break;
    case FigurePose::Run:
      b.legFront = 35.0f * s;
      b.legBack = -35.0f * s;
      b.armFront = -28.0f * s;
      b.armBack = 28.0f * s;
      // The absolute value lifts the body twice per cycle, once for each stride, highest when the
      // legs are furthest apart.
      b.offset.y = 0.03f * h * std::fabs(s);
      b.tilt = -8.0f;
      break;
    case FigurePose::Attack:
      if (weapon == FigureWeapon::Bow) {  // raise, draw, loose with a kick back, lower
        // Up by 0.25, held at 1, and down again from 0.8 to the end.
        const float held = Smooth(Span(p, 0.0f, 0.25f)) - Smooth(Span(p, 0.8f, 1.0f));
        b.armFront = 90.0f * held;
        b.armBack = 80.0f * held;
        b.offset.x = -0.04f * h * Bump(p, 0.45f, 0.65f);
      } else {  // wind up over the head, swing down in front, come back
        float a = 200.0f * Smooth(Span(p, 0.0f, 0.35f));
        // Each step blends from where the last one ended towards a new target: 200 at 0.35, 60 at
        // 0.55 and 0 at the end. At 0.45 the arm is halfway, at 130.
        a += (60.0f - a) * Smooth(Span(p, 0.35f, 0.55f));
        a += (0.0f - a) * Smooth(Span(p, 0.55f, 1.0f));
        b.armFront = a;
        b.armBack = -25.0f * Bump(p, 0.2f, 0.7f);
        const float lunge = Bump(p, 0.3f, 0.8f);
        b.offset.x = 0.12f * h * lunge;
        b.tilt = -10.0f * lunge;
        b.legFront = 25.0f * lunge;
        b.legBack = -20.0f * lunge;
      }
      break;
    case FigurePose::Cast: {
      // Arms, lift and glow share one curve, so they peak together at phase 0.5.
      const float raise = Bump(p, 0.1f, 0.9f);
      b.armFront = 130.0f * raise;
      b.armBack = 110.0f * raise;
      b.offset.y = 0.02f * h * raise;
      b.flash = 0.35f * raise;
      b.flashColor = Color(1.0f, 1.0f, 0.6f);
      break;
    }
    case FigurePose::Hit: {
      const float r = std::sin(mathf::kPi * p);
      b.offset.x = -0.1f * h * r;
      b.tilt = 12.0f * r;
      b.armFront = -35.0f * r;
      b.armBack = -45.0f * r;
      // The flash fades twice as fast as the recoil: 0.375 at phase 0.25 and gone by 0.5.
      b.flash = 0.75f * mathf::Clamp01(1.0f - 2.0f * p);
      b.flashColor = Color(1.0f, 0.25f, 0.2f);
      break;
    }
    case FigurePose::Death: {
      // The fall is done by 0.7 and then holds, so the last phase leaves the figure lying. At 0.35
      // the tilt is 45.
      const float k = Smooth(Span(p, 0.0f, 0.7f));
      b.tilt = 90.0f * k;  // on its back: the arms lie along the body
      b.armFront = -15.0f * k;
      b.armBack = -25.0f * k;
      b.grey = 0.85f * k;
      b.alpha = 1.0f - 0.2f * k;
      b.flash = 0.5f * (1.0f - Span(p, 0.0f, 0.2f));
      b.flashColor = Color(1.0f, 0.25f, 0.2f);
      break;
    }
    case FigurePose::Win: {
      const float j = std::fabs(s);
      b.offset.y = 0.12f * h * j;
      // 180 points straight up. The front arm swings between 150 and 180 and the back arm between
      // 210 and 180, so they meet overhead once per cycle.
      b.armFront = 165.0f + 15.0f * s;
      b.armBack = 195.0f - 15.0f * s;
      b.legFront = 10.0f * j;
      b.legBack = -10.0f * j;
      break;
    }
    case FigurePose::Stun:
      b.tilt = 7.0f * std::sin(2.0f * kTau * p);
      b.armFront = 15.0f;
      b.armBack = -10.0f;
      b.stars = true;
      break;
  }
  return b;
}

BodyPose PoseDummy(FigurePose pose, float p) {
  BodyPose b;
  switch (pose) {
    case FigurePose::Hit:
      // Three half swings that die away: about 11.7 degrees at phase 1/6 and 0 at the end.
      b.tilt = 14.0f * std::sin(3.0f * mathf::kPi * p) * (1.0f - p);
      b.flash = 0.8f * mathf::Clamp01(1.0f - 2.0f * p);
      break;
    case FigurePose::Death: {
      const float k = Smooth(Span(p, 0.0f, 0.7f));
      b.tilt = 90.0f * k;
      b.grey = 0.85f * k;
      b.alpha = 1.0f - 0.2f * k;
      break;
    }
    // The dummy has no limbs to pose, so the remaining poses share a slight sway.
    default:
      b.tilt = 1.5f * std::sin(kTau * p);
      break;
  }
  return b;
}

// Appends to a vector owned by the caller, which must outlive this object.
class PartList {
 public:
  explicit PartList(std::vector<FigurePart>& out) : out_(out) {}
  void Add(PartShape shape, Vector2 center, Vector2 halfSize, float angle, Color color) {
    out_.push_back({shape, center, halfSize, angle, color});
  }
  // A limb hanging from `joint`, drawn as a rounded bar.
  void Limb(Vector2 joint, float angle, float length, float width, Color color) {
    // A shape is placed by its centre, so it sits half a length down the limb and takes half
    // sizes.
    Add(PartShape::Rounded, joint + RotateDegrees({0.0f, -length * 0.5f}, angle), {width * 0.5f, length * 0.5f}, angle,
        color);
  }

 private:
  std::vector<FigurePart>& out_;
};

void AddWeapon(PartList& parts, const SkeletonFigure& f, Vector2 hand, float armAngle) {
  const float h = f.height;
  const Color c = f.colors.weapon;
  const Color dark = Color::Lerp(c, Color::Black(), 0.35f);
  switch (f.weapon) {
    case FigureWeapon::None:
      break;
    case FigureWeapon::Sword: {
      // The blade leans 30 degrees ahead of the arm and follows its swing.
      const float angle = armAngle + 30.0f;
      const Vector2 dir = RotateDegrees({0.0f, -1.0f}, angle);
      const float length = 0.42f * h;
      // The 0.03 shift puts the grip around the hand: at height 100 the sword runs from 3 behind
      // it to 39 beyond.
      parts.Add(PartShape::Rect, hand + dir * (length * 0.5f - 0.03f * h), {0.0225f * h, length * 0.5f}, angle, c);
      parts.Add(PartShape::Rect, hand + dir * (0.03f * h), {0.05f * h, 0.012f * h}, angle, dark);
      break;
    }
    case FigureWeapon::Axe: {
      const float angle = armAngle + 30.0f;
      const Vector2 dir = RotateDegrees({0.0f, -1.0f}, angle);
      const float length = 0.36f * h;
      parts.Add(PartShape::Rect, hand + dir * (length * 0.5f - 0.03f * h), {0.015f * h, length * 0.5f}, angle, dark);
      parts.Add(PartShape::Rect, hand + dir * (0.3f * h), {0.06f * h, 0.05f * h}, angle, c);
      break;
    }
    case FigureWeapon::Staff: {
      // Points up and takes on only 0.3 of the arm's swing: an arm at 130 turns the staff to 219.
      const float angle = 180.0f + 0.3f * armAngle;
      const Vector2 dir = RotateDegrees({0.0f, -1.0f}, angle);
      const float length = 0.7f * h;
      parts.Add(PartShape::Rounded, hand + dir * (length * 0.3f), {0.0175f * h, length * 0.5f}, angle, dark);
      parts.Add(PartShape::Circle, hand + dir * (0.62f * h), {0.045f * h, 0.045f * h}, angle,
                Color::Lerp(c, Color::White(), 0.4f));
      break;
    }
    case FigureWeapon::Bow:
      // The bow ignores the arm's angle and stays upright in the hand; only the body's tilt turns
      // it later.
      parts.Add(PartShape::Rounded, hand + Vector2{0.02f * h, 0.0f}, {0.02f * h, 0.24f * h}, 0.0f, c);
      parts.Add(PartShape::Rect, hand - Vector2{0.015f * h, 0.0f}, {0.004f * h, 0.22f * h}, 0.0f, dark);
      break;
  }
}

void BuildHumanoid(PartList& parts, const SkeletonFigure& f, const BodyPose& b) {
  const float h = f.height;
  const FigureColors& c = f.colors;
  const bool back = f.view == FigureView::Back;
  const float armLength = 0.30f * h, armWidth = 0.085f * h;
  const float legLength = 0.40f * h, legWidth = 0.11f * h;
  const Vector2 shoulderFront{0.03f * h, 0.72f * h}, shoulderBack{-0.03f * h, 0.72f * h};
  const Vector2 hipFront{0.045f * h, 0.40f * h}, hipBack{-0.045f * h, 0.40f * h};
  // Uses the same joint, angle and length as the front arm, so the weapon stays at its end.
  const Vector2 hand = LimbEnd(shoulderFront, b.armFront, armLength);
  const Vector2 head{0.0f, 0.87f * h};

  if (back) AddWeapon(parts, f, hand, b.armFront);
  // Seen from behind, the weapon arm is the far one.
  if (back)
    parts.Limb(shoulderFront, b.armFront, armLength, armWidth, c.arms);
  else
    parts.Limb(shoulderBack, b.armBack, armLength, armWidth, c.arms);
  // Hips sit at 0.40 of the height and legs are as long, so a straight leg just reaches the
  // ground. The body comes after and covers the joints.
  parts.Limb(hipBack, b.legBack, legLength, legWidth, c.legs);
  parts.Limb(hipFront, b.legFront, legLength, legWidth, c.legs);
  parts.Add(PartShape::Rounded, {0.0f, 0.57f * h}, {0.15f * h, 0.19f * h}, 0.0f, c.body);
  if (back) {
    parts.Add(PartShape::Circle, head, {0.13f * h, 0.13f * h}, 0.0f, c.hair);
    parts.Limb(shoulderBack, b.armBack, armLength, armWidth, c.arms);
  } else {
    // Set back and up from the face drawn over it, so only a rim of hair shows.
    parts.Add(PartShape::Circle, head + Vector2{-0.025f * h, 0.025f * h}, {0.13f * h, 0.12f * h}, 0.0f, c.hair);
    parts.Add(PartShape::Circle, head, {0.13f * h, 0.13f * h}, 0.0f, c.skin);
    parts.Add(PartShape::Circle, head + Vector2{0.045f * h, 0.015f * h}, {0.02f * h, 0.02f * h}, 0.0f, c.eyes);
    parts.Add(PartShape::Circle, head + Vector2{0.095f * h, 0.015f * h}, {0.02f * h, 0.02f * h}, 0.0f, c.eyes);
    parts.Limb(shoulderFront, b.armFront, armLength, armWidth, c.arms);
    AddWeapon(parts, f, hand, b.armFront);
  }
}

// Takes no BodyPose: the dummy moves only through the tilt and shading applied to all parts
// afterwards.
void BuildDummy(PartList& parts, const SkeletonFigure& f) {
  const float h = f.height;
  const FigureColors& c = f.colors;
  parts.Add(PartShape::Rect, {0.0f, 0.025f * h}, {0.17f * h, 0.025f * h}, 0.0f, c.legs);
  parts.Add(PartShape::Rect, {0.0f, 0.25f * h}, {0.035f * h, 0.22f * h}, 0.0f, c.legs);
  parts.Add(PartShape::Rect, {0.0f, 0.7f * h}, {0.3f * h, 0.03f * h}, 0.0f, c.arms);
  parts.Add(PartShape::Circle, {0.0f, 0.6f * h}, {0.18f * h, 0.2f * h}, 0.0f, c.body);
  if (f.view == FigureView::Front)
    parts.Add(PartShape::Circle, {0.0f, 0.6f * h}, {0.07f * h, 0.07f * h}, 0.0f, c.eyes);
  parts.Add(PartShape::Circle, {0.0f, 0.88f * h}, {0.11f * h, 0.11f * h}, 0.0f, c.skin);
}

Color Shade(Color c, const BodyPose& b) {
  // The flash colour takes the part's own alpha, so a flash does not make a see-through part
  // solid.
  c = Color::Lerp(c, b.flashColor.WithAlpha(c.a), b.flash);
  const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  // Squeezes brightness into the middle: black becomes 0.25 and white 0.75 at full grey.
  const float g = 0.25f + 0.5f * luma;
  c = Color::Lerp(c, Color(g, g, g, c.a), b.grey);
  return c.WithAlpha(c.a * b.alpha);
}

}  // namespace

std::vector<FigurePart> PoseFigure(const SkeletonFigure& figure, FigurePose pose, float phase) {
  // A phase that is not finite counts as 0, so no NaN reaches the positions.
  const float p = std::isfinite(phase) ? mathf::Clamp01(phase) : 0.0f;
  const bool dummy = figure.style == FigureStyle::Dummy;
  const BodyPose body = dummy ? PoseDummy(pose, p) : PoseHumanoid(pose, p, figure.height, figure.weapon);

  std::vector<FigurePart> parts;
  parts.reserve(14);
  PartList list(parts);
  if (dummy)
    BuildDummy(list, figure);
  else
    BuildHumanoid(list, figure, body);
  if (body.stars) {
    const float h = figure.height;
    for (int i = 0; i < 2; ++i) {
      // The two stars stay half a turn apart and circle twice per phase. Added before the tilt is
      // applied, they sway with the head.
      const float a = kTau * (2.0f * p + 0.5f * static_cast<float>(i));
      list.Add(PartShape::Circle, {0.14f * h * std::cos(a), 1.05f * h + 0.03f * h * std::sin(a)},
               {0.03f * h, 0.03f * h}, 0.0f, Color(1.0f, 0.9f, 0.2f));
    }
  }
  for (FigurePart& part : parts) {
    // Turning about the feet comes before the shift, which would otherwise be turned too. At a
    // tilt of 90 a head at (0, 0.87h) ends at (-0.87h, 0), lying behind the feet.
    part.center = RotateDegrees(part.center, body.tilt) + body.offset;
    part.angleDeg += body.tilt;
    part.color = Shade(part.color, body);
  }
  return parts;
}

}  // namespace engine::animation
