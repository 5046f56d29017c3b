#pragma once
// The manager of the player record: it reads the stored record once the configuration has
// loaded and then raises OnDataLoaded, which every consumer waits for.
//
// FOUNDATION SEAM: this is the part of the manager that the foundation's managers use, the
// start-up event and the hero's record. The player record itself (UserData, loading, saving and
// the rest of this class) is built on top of it; `Hero()` then returns `userData.Character`.
#include "engine/events/event.h"
#include "foundation/core/singleton.h"
#include "foundation/data/user_character_data.h"

class UserDataManager : public Singleton<UserDataManager> {
 public:
  // Raised once, when the record is in place and the hero has its configuration.
  engine::Event<> OnDataLoaded;

  // The hero's record.
  UserCharacterData& Hero() { return hero_; }
  const UserCharacterData& Hero() const { return hero_; }

 protected:
  // Its own creation step: not registered, found by the scene search.
  void Awake() override {}

 private:
  UserCharacterData hero_;
};
