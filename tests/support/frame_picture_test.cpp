// The picture checks flow tests lean on: a frame matches the reference it was written as, a frame
// that changed does not (saying where, with this run's picture beside the binary), and a region
// reads the colour drawn there.
#include "tests/support/frame_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace ui_test;

// One square goes through four checks in turn: saved as its own reference, matched, recoloured so
// that it must differ, then compared with a reference that does not exist. The expected colours
// are the very ones set on the image, so the picture match and the colour reading are checked
// apart.
TEST(FramePicture, AFrameMatchesItsReferenceAndAChangedOneSaysWhereItDiffers) {
  test_support::TempDir dir("frame-picture");
  test_support::GameDriver driver;
  GameObject& canvas = MakeCanvas(driver.scene(), "Canvas");
  GameObject& square = MakeRect(driver.scene(), canvas, "Square", {100, 200}, {80, 60});
  auto& image = square.AddComponent<ui::Image>();
  image.SetColor(engine::Color::FromBytes(200, 40, 40));
  // A frame has to be drawn before there is a picture to save or read.
  driver.Step(2);

  const std::string reference = (dir.path() / "square.png").string();
  std::string error;
  ASSERT_TRUE(test_support::SaveFramePicture(driver, reference, &error)) << error;
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, reference));
  EXPECT_TRUE(test_support::NearColour(test_support::WidgetColour(driver, "Canvas/Square"),
                                       engine::Color::FromBytes(200, 40, 40), 0.01f));

  image.SetColor(engine::Color::FromBytes(40, 40, 200));
  driver.Step(1);
  EXPECT_TRUE(test_support::NearColour(test_support::WidgetColour(driver, "Canvas/Square"),
                                       engine::Color::FromBytes(40, 40, 200), 0.01f));
  const ::testing::AssertionResult changed = test_support::FrameMatchesReference(driver, reference);
  ASSERT_FALSE(changed);
  EXPECT_NE(std::string(changed.message()).find("pixels differ"), std::string::npos) << changed.message();
  // The name comes from the reference: square.png gives square_actual.png. It lands beside the
  // running binary, outside the temporary directory, so it is removed by hand below; left there,
  // it would let the next run's check pass on an old file.
  const std::filesystem::path actual = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "square_actual.png";
  EXPECT_TRUE(std::filesystem::exists(actual)) << actual;
  std::filesystem::remove(actual);

  // Nothing was written at none.png, so the comparison must fail and name the command that makes a
  // reference.
  const ::testing::AssertionResult missing =
      test_support::FrameMatchesReference(driver, (dir.path() / "none.png").string());
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("tools/update_golden"), std::string::npos) << missing.message();
}

}  // namespace
