// Boxes drawn and picked through a perspective view: rays against boxes, the faces a view sees,
// far-to-near painting, quads shown only from their front, and screen points back to rays.
#include "engine/render/box_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using namespace engine::render;

TEST(BoxDrawing, RaysAgainstABox) {
  const struct {
    Vector3 origin, direction;
    float distance;  // negative: a miss
  } cases[] = {
      {{0, 0, -5}, {0, 0, 1}, 4.5f},   // head on, through the near face
      {{0, 0.6f, -5}, {0, 0, 1}, -1},  // passes above
      {{0, 0, 0}, {1, 0, 0}, 0.0f},    // starts inside
      {{0, 0, 5}, {0, 0, 1}, -1},      // the box is behind it
      {{2, 2, 2}, Vector3{-1, -1, -1}.Normalized(), (std::sqrt(3.0f) * 1.5f)},  // corner on
  };
  for (const auto& c : cases) {
    const float d = RayBoxDistance({c.origin, c.direction}, {0, 0, 0}, {1, 1, 1});
    if (c.distance < 0) EXPECT_LT(d, 0.0f);
    else EXPECT_NEAR(d, c.distance, 1e-4f);
  }
}

TEST(BoxDrawing, PickFindsTheNearestBoxOnTheRay) {
  std::vector<Box3D> boxes(3);
  boxes[0].centre = {0, 0, 4};
  boxes[1].centre = {0, 0, 2};
  boxes[2].centre = {3, 0, 0};
  EXPECT_EQ(PickBox({{0, 0, -5}, {0, 0, 1}}, boxes), 1);
  EXPECT_EQ(PickBox({{0, 0, 10}, {0, 0, -1}}, boxes), 0);
  EXPECT_EQ(PickBox({{0, 5, -5}, {0, 0, 1}}, boxes), -1);
}

TEST(BoxDrawing, ScreenPointsGoBackToRaysThroughThem) {
  const CameraView view = PerspectiveView({1, 2, -8}, Quaternion::Euler(15, -20, 0), 67.0f, {540, 820});
  const Ray centre = ViewRay(view, {270, 410});
  EXPECT_NEAR(Vector3::Dot(centre.direction, view.forward), 1.0f, 1e-4f);
  const Vector3 world{0.3f, -0.2f, 0.5f};
  const Vector3 screen = view.WorldToScreen(world);
  const Ray ray = ViewRay(view, {screen.x, screen.y});
  const Vector3 along = ray.GetPoint(Vector3::Dot(world - ray.origin, ray.direction));
  EXPECT_NEAR((along - world).Magnitude(), 0.0f, 1e-3f);
}

TEST(BoxDrawing, OnlyFacesAndQuadsTurnedToTheViewArePaintedFarFirst) {
  const Vector2 screen{400, 400};
  const CameraView front = PerspectiveView({0, 0, -10}, Quaternion::Identity(), 60.0f, screen);
  const CameraView corner = PerspectiveView({6, 6, -6}, Quaternion::Euler(35.26f, -45.0f, 0), 60.0f, screen);
  Box3D box;
  box.faceColors[5] = Color::Red();  // -z: the face the front view sees
  box.lit = false;
  DrawList list;
  AddBoxes(front, std::span(&box, 1), {}, {0, 0}, {}, list);
  ASSERT_EQ(list.Items().size(), 1u);
  EXPECT_EQ(list.Items()[0].points.size(), 6u);  // one face
  EXPECT_EQ(list.Items()[0].colors[0].r, 1.0f);
  EXPECT_EQ(list.Items()[0].colors[0].g, 0.0f);

  list.Clear();
  AddBoxes(corner, std::span(&box, 1), {}, {10, 20}, {}, list);
  EXPECT_EQ(list.Items()[0].points.size(), 18u);  // three faces

  // Quads on the near and far sides: only the near one shows.
  box.quads.push_back({{Vector3{-0.2f, -0.2f, -0.51f}, {0.2f, -0.2f, -0.51f}, {0.2f, 0.2f, -0.51f}, {-0.2f, 0.2f, -0.51f}},
                       {0, 0, -1}, Color::Blue()});
  box.quads.push_back({{Vector3{-0.2f, -0.2f, 0.51f}, {0.2f, -0.2f, 0.51f}, {0.2f, 0.2f, 0.51f}, {-0.2f, 0.2f, 0.51f}},
                       {0, 0, 1}, Color::Green()});
  list.Clear();
  AddBoxes(front, std::span(&box, 1), {}, {0, 0}, {}, list);
  ASSERT_EQ(list.Items()[0].points.size(), 12u);
  EXPECT_EQ(list.Items()[0].colors.back().b, 1.0f);

  // Two boxes on the line of sight, listed near first: the far one is painted first.
  std::vector<Box3D> two(2);
  two[0].centre = {0, 0, -2};
  two[0].faceColors.fill(Color::Yellow());
  two[0].lit = false;
  two[1].centre = {0, 0, 3};
  two[1].lit = false;
  list.Clear();
  AddBoxes(front, two, {}, {0, 0}, {}, list);
  const auto& colors = list.Items()[0].colors;
  EXPECT_EQ(colors.front().b, 1.0f);  // white, the far box
  EXPECT_LT(colors.back().b, 0.1f);   // yellow, the near one, on top
}

}  // namespace
