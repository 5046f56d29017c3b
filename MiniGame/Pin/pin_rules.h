#pragma once
// Pin's rules as plain models, without the engine: the controller's flow (game state, the end
// sequence and its timings, the gem budget), a pin's motion, animation clips with their timing,
// and the minds of the hero, the hostages and the enemies. The physics layer feeds them what it
// finds (probe hits, contacts, animation events); they say what the bodies and pictures do.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pin {

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  bool operator==(const Vec2&) const = default;
};

// Tags and names the game compares (exact spellings).
namespace Constants {
inline constexpr const char* TAG_STICKBARRIE = "StickBarrie";
inline constexpr const char* TAG_LAVA = "Trap_Lava";
inline constexpr const char* TAG_GAS = "Trap_Gas";
inline constexpr const char* TAG_WIN = "Tag_Win";
inline constexpr const char* TAG_STONE = "Tag_Stone";
inline constexpr const char* TAG_CHEST = "Chest";
inline constexpr const char* TAG_SWORD = "Sword";
}  // namespace Constants
inline constexpr const char* kTagBodyPlayer = "BodyPlayer";
inline constexpr const char* kTagTrapOther = "Trap_Other";
inline constexpr const char* kTagArrow = "arrow";
inline constexpr const char* kTagRope = "Rope";
inline constexpr const char* kTagChangeDir = "ChangeDir";
inline constexpr const char* kTagChan = "Chan";
inline constexpr const char* kTagWallBottom = "Wall_Bottom";
inline constexpr const char* kNameFallingStone = "FallingStone";
inline constexpr const char* kNameHostage = "Hostage_Female";
inline constexpr const char* kNameSword = "Sword";

enum class GAMESTATE : int32_t { PLAYING = 0, WIN = 1, LOSE = 2 };
enum class QUEST_TYPE : int32_t { NONE = 0, COLLECT = 1, KILL = 2, SAVE_HOSTAGE = 3, OPEN_CHEST = 4, ALL = 5 };
enum class SPAWNTYPE : int32_t { WATER = 0, LAVA = 1, STONE = 2, GEMS = 3, GAS = 4 };
enum class MOVETYPE : int32_t { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3, FREE = 4 };
enum class P_STATE : int32_t { PLAYING = 0, DIE = 1, WIN = 2, RUNNING = 3 };
enum class CHAR_STATE : int32_t { PLAYING = 0, DIE = 1, WIN = 2, RUNNING = 3 };
enum class ENEMY_TYPE : int32_t { MELEE = 0, RANGE = 1, MONSTER = 2 };

// What a probe or a contact met: the other collider's object's tag and name (empty: nothing).
struct Seen {
  std::string tag, name;
  int id = -1;  // which character, when it is one (an enemy's index), else -1
  bool hit() const { return !tag.empty() || !name.empty(); }
};

// ---- delays ---------------------------------------------------------------------------------

// Waits that fire after so many seconds of frame time, in the order they fall due.
class Delays {
 public:
  void After(double seconds, int what) { waits_.push_back({seconds, what}); }
  // The waits that fall due within dt, earliest first.
  std::vector<int> Advance(double dt);
  size_t pending() const { return waits_.size(); }
  void Clear() { waits_.clear(); }

 private:
  struct Wait {
    double left;
    int what;
  };
  std::vector<Wait> waits_;
};

// ---- the controller's flow ------------------------------------------------------------------

// The end sequence: each outcome sent waits 0.5 s; the first to finish shows the end panel (the
// rest are dropped) and is reported 5 s later.
class EndSequence {
 public:
  static constexpr double kShowDelay = 0.5;
  static constexpr double kReportDelay = 5.0;

  void SendWinLoseEvent(bool isWin);
  void Advance(double dt);
  bool panelShown() const { return shown_.has_value(); }
  std::optional<bool> shownOutcome() const { return shown_; }
  // The outcome to report, once; empty before and after.
  std::optional<bool> TakeReport();
  bool reported() const { return reported_; }
  int sent() const { return sent_; }  // outcomes sent so far

 private:
  Delays sends_;
  int sent_ = 0;
  std::optional<bool> shown_;
  double reportIn_ = 0.0;
  bool reportDue_ = false, reported_ = false;
  std::optional<bool> report_;
};

// The gem budget of a group of n gems: n - trunc(0.3 n) (10 gems: 7; the 7th gem to burn loses).
int32_t GemBudget(int32_t n);

// What the level's objects share: the controller's state, the budget, the quest and the end.
struct PinFlow {
  GAMESTATE gameState = GAMESTATE::PLAYING;
  bool playerMove = false;
  int32_t totalGems = 0;
  QUEST_TYPE questType = QUEST_TYPE::NONE;
  int keyPinsLeft = 0;    // the level's lstAllStick
  int enemiesLeft = 0;    // the level's lstAllEnemies
  EndSequence end;
};

// The level a stored level number plays: past the last, the list comes round again.
int LevelListIndex(int32_t levelIndex, int levelCount);

// ---- pins -----------------------------------------------------------------------------------

// A pin's motion: pulled, it slides along its direction at moveSpeed x speedAdd; a tip meeting
// another pin sends it back to where it started; a FREE pin toggles between its two points.
class PinMotion {
 public:
  static constexpr float speedAdd = 2.0f;
  static constexpr float kArrival = 0.003f;
  static constexpr float kArrivalWorld = 0.03f;
  static constexpr float kStoredShift = -20.0f;

  MOVETYPE _moveType = MOVETYPE::RIGHT;
  float moveSpeed = 2.0f;
  bool key = false;
  bool isMove2Pos = false;
  Vec2 vStartPos, vEndPos;  // as stored; Start shifts them
  bool beginMove = false;
  bool moveBack = false;

  // First enabled, at local position `local`.
  void Start(Vec2 local);
  void Pull() { beginMove = true; }
  // The tip met another pin: it stops and slides back (only while moving).
  bool TipContact();
  // Left every camera's view: true when it goes (hidden and unlisted) - only during play and
  // not while returning.
  bool LeftScreen(GAMESTATE state) const { return state == GAMESTATE::PLAYING && !moveBack; }

  // One physics step: what to give the body.
  struct Step {
    std::optional<Vec2> velocity;  // set the body's velocity
    std::optional<Vec2> position;  // move it here this step (local, or world for isMove2Pos)
  };
  Step PhysicsStep(float dt, Vec2 position);
  Vec2 Direction() const;
};

// A camera's rectangle and a pin's bounds: does any camera still see it.
struct Rect2 {
  float minX, minY, maxX, maxY;
  bool Overlaps(const Rect2& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

class HeroBrain;
// A gem fell into lava: the budget drops; the hero dies when it was below 2 before the drop.
bool BurnGem(PinFlow& flow, HeroBrain* hero);

// ---- animation ------------------------------------------------------------------------------

struct Clip {
  float duration = 1.0f;
  bool loop = false;
  std::optional<float> eventTime;  // the clip's one event (the attack's strike)
};
using ClipTable = std::map<std::string, Clip>;

// One track: the current clip stays current after a one-shot ends.
class AnimTrack {
 public:
  explicit AnimTrack(const ClipTable* clips = nullptr) : clips_(clips) {}
  // Plays `name`; unless `always`, a clip already current is not replayed.
  void Play(const std::string& name, bool loop, bool always = false);
  struct Fired {
    std::vector<std::string> events, completed;
  };
  Fired Advance(float dt);
  const std::string& current() const { return current_; }
  float time() const { return time_; }
  bool done() const { return done_; }

 private:
  const ClipTable* clips_;
  std::string current_;
  bool loop_ = false, done_ = false;
  float time_ = 0.0f;
};

// ---- the hero -------------------------------------------------------------------------------

struct HeroAnims {
  std::string str_idle = "idle", str_Win = "win", str_Win2 = "win2", str_Lose = "lose", str_Move = "move",
              str_Att = "attack", str_OpenWithoutSword = "open", str_OpenWithSword = "open_sword",
              str_MoveWithSword = "move_sword";
};

// What the hero's probes found this step (the game casts them where the facing says).
struct HeroProbes {
  Seen pin;      // body -> check point in the facing
  Seen forward;  // ground -> jump point (the opposite pairing)
  bool ground = false;
};

class HeroBrain {
 public:
  enum Wait { kDelayMove, kGemWinFinal, kShowWinAnim, kShowWinReport, kLoseReport, kAttackIdle };

  HeroBrain(PinFlow& flow, const ClipTable* clips) : anim(clips), flow_(&flow) {}

  HeroAnims names;
  AnimTrack anim;
  P_STATE pState = P_STATE::PLAYING;
  float moveSpeed = 1.5f;
  float facing = 1.0f;  // +1 faces right
  bool isTakeSword = false;
  bool beginMove = false, isMoveLeft = false, isMoveRight = false, isJump = false;
  Seen hit2D, hitForward;
  bool hitDown = false;
  Vec2 velocity;          // the body's velocity: read in before a step, written out after
  bool frozenRotation = false;
  bool showSkull = false;
  int enBase = -1;                 // the enemy being attacked
  std::vector<int> enemiesToKill;  // struck at the attack's event, taken by the game

  void Idle();
  bool alive() const { return pState != P_STATE::DIE; }
  bool playing() const { return pState == P_STATE::PLAYING || pState == P_STATE::RUNNING; }
  bool WinOrOpenPlaying() const;

  void PhysicsStep(const HeroProbes& probes);
  void Advance(double dt);  // waits and the animation

  void OnChangeDir(float markerScaleX);
  // Body contacts; returns true when the other (an arrow) is to be hidden.
  bool OnBodyContact(const Seen& other);
  void OnHeadContact(const Seen& other);
  void OnPlayerDie(bool effect);
  void OnWin(bool playcollect);
  void OnAttackEnemy(int enemy);
  void OnTakeSword();

 private:
  void Walk(float dir);
  void Jump();
  void StartShowWin() { waits_.After(0.5, kShowWinAnim); }
  PinFlow* flow_;
  Delays waits_;
  bool win = false;
};

// ---- hostages -------------------------------------------------------------------------------

struct CharAnims {
  std::string str_idle = "idle", str_Win = "win", str_Win2 = "win2", str_Lose = "lose", str_Att = "attack",
              str_Run = "run";
};

class HostageBrain {
 public:
  HostageBrain(PinFlow& flow, const ClipTable* clips) : anim(clips), flow_(&flow) {}

  CharAnims names;
  AnimTrack anim;
  CHAR_STATE _charStage = CHAR_STATE::PLAYING;
  float facing = 1.0f;
  bool heartsShown = false, bloodShown = false;
  HeroBrain* hero = nullptr;  // the hero, while there is one

  void FaceHero(float heroX, float selfX) { facing = selfX > heroX ? -1.0f : 1.0f; }
  // Returns true when the other (an arrow) is to be hidden.
  bool OnContact(const Seen& other);
  void OnDie_(bool effect);
  void Advance(double dt);

 private:
  void PlayDeath();
  PinFlow* flow_;
  Delays waits_;
  bool win = false;
};

// ---- enemies --------------------------------------------------------------------------------

struct EnemyProbes {
  bool ground = false;
  Seen left, right;   // side probes
  Seen attack;        // centre -> the attack point in the facing
  float targetX = 0;  // where the seen victim stands
  bool targetLives = true;
};

class EnemyBrain {
 public:
  EnemyBrain(PinFlow& flow, const ClipTable* clips, ENEMY_TYPE type) : enemyType(type), anim(clips), flow_(&flow) {}

  ENEMY_TYPE enemyType;
  CharAnims names;
  AnimTrack anim;
  CHAR_STATE _charStage = CHAR_STATE::PLAYING;
  float facing = 1.0f;  // +1 faces left
  float moveSpeed = 1.0f;
  Vec2 velocity;
  Seen hitPlayer;
  HeroBrain* hero = nullptr;  // the hero, while there is one (it can die first)
  int id = -1;
  // What the enemy did this step, for the game to carry out.
  bool shootArrow = false;      // at the attack event (RANGE)
  bool killHostage = false;     // at the attack event (MELEE, the hostage in reach)

  void PhysicsStep(const EnemyProbes& probes, float selfX);
  // Body contacts (traps, arrows) and head contacts (stones, chests, swords); true: hide the other.
  bool OnBodyContact(const Seen& other);
  void OnHeadContact(const Seen& other);
  void OnDie_();
  void Advance(double dt);

 private:
  void OnMoveToTarget(float selfX, float targetX);
  void OnPrepareAttack();
  PinFlow* flow_;
  bool dead_ = false;
};

// ---- chests and saws ------------------------------------------------------------------------

// A chest: the hero reaching it wins at once and opens it; lava reaching it first burns it.
class ChestBrain {
 public:
  static constexpr double kOpenDelay = 0.2;

  ChestBrain(PinFlow& flow, float openDuration) : openDuration_(openDuration), flow_(&flow) {}

  bool fallingChest = false;
  bool hidden = false, frozen = false, opening = false, openParticles = false;
  bool burnt = false;  // a destroy effect where the lava met it
  HeroBrain* hero = nullptr;  // the hero, while there is one (it can die first)

  void OnContact(const Seen& other);
  void Advance(double dt);

 private:
  float openDuration_;
  PinFlow* flow_;
  bool hasDetect = false;
  double openIn_ = -1.0, openLeft_ = -1.0;
};

// A sword: falling (its probe below finds nothing) it kills; the hero touching it takes it.
struct SwordTouch {
  bool takenByHero = false;  // the sword goes kinematic and hides; the hero is armed
  bool killsHostage = false, killsEnemy = false;
};
SwordTouch SwordContact(const Seen& other, bool falling, const HeroBrain* hero);

// A saw: the hero touching it dies with the effect, unless the level is won.
void SawContact(const Seen& other, const PinFlow& flow, HeroBrain* hero);

}  // namespace Pin
