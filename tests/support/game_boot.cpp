/*
 * Puts a manual clock in the engine before the scene is built, so building already sees the fixed
 * time, then steps frames until the player record is loaded.
 */
#include "tests/support/game_boot.h"

#include <memory>

#include "app/game_scene.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "foundation/data/user_data_manager.h"

namespace test_support {

bool BootGame(GameDriver& driver) {
  driver.engine().SetClock(
      std::make_unique<engine::ManualClock>(engine::DateTime(2026, 3, 4, 10, 0, 0, engine::DateTimeKind::Utc)));
  app::BuildGameScene(driver.engine());
  return driver.StepUntil([] { return Singleton<UserDataManager>::Instance().IsLoaded(); }, kBootFrameLimit);
}

}  // namespace test_support
