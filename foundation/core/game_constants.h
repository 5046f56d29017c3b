#pragma once
// Values shared across the game's screens.

struct GameConstants {
  // Not read: the daily gift count comes from the configuration.
  static constexpr int MAX_DAILY_NPC_REWARD = 5;
  // Volume scale of button clicks.
  static constexpr float UI_BTN_CLICK_VOLUME = 1.2f;
  // Volume scale of reward claims.
  static constexpr float CLAIM_REWARD_VOLUME = 0.2f;
  // Volume of the background music.
  static constexpr float BGM_VOLUME = 0.15f;
};
