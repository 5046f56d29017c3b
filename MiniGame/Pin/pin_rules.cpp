/*
 * Holds the rules of a Pin level apart from bodies and pictures: callers pass in probes, contacts
 * and elapsed time, and read back velocities, flags and clips to carry out. PhysicsStep methods
 * decide movement from the latest probes, contact methods decide who dies or wins, and Advance
 * methods run the waits and animations. The minds share one PinFlow, whose gameState, counters and
 * end sequence tie them together. Whichever mind settles the level, the outcome goes through
 * EndSequence, which accepts the first one to arrive and reports it once.
 */
#include "MiniGame/Pin/pin_rules.h"

#include <algorithm>
#include <cmath>

namespace Pin {

// ---- delays ---------------------------------------------------------------------------------

std::vector<int> Delays::Advance(double dt) {
  std::vector<Wait> due;
  std::vector<Wait> still;
  // Splitting the waits before returning lets a caller add new ones while it handles the due
  // codes; those start counting on the next call.
  for (Wait w : waits_) {
    // The small tolerance keeps a rounding remainder from holding a wait back for one more step.
    w.left -= dt;
    (w.left <= 1e-9 ? due : still).push_back(w);
  }
  waits_ = std::move(still);
  // The most overdue comes first: waits of 0.10 and 0.05 after a step of 0.2 stand at -0.10 and
  // -0.15, so the second fires first. Ties keep the order in which they were added.
  std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) { return a.left < b.left; });
  std::vector<int> out;
  for (const Wait& w : due) out.push_back(w.what);
  return out;
}

// ---- the end sequence -----------------------------------------------------------------------

void EndSequence::SendWinLoseEvent(bool isWin) {
  ++sent_;
  sends_.After(kShowDelay, isWin ? 1 : 0);
}

// Two waits run in a row: kShowDelay from the event to the showing, then kReportDelay to the
// report. Several outcomes may be queued at once; a loss sent just before a win arrives first, and
// the win is dropped.
void EndSequence::Advance(double dt) {
  if (reportDue_) reportIn_ -= dt;  // the report's wait starts on the frame after the panel shows
  for (int outcome : sends_.Advance(dt)) {
    if (shown_) continue;  // the first outcome to arrive is the only one
    shown_ = outcome == 1;
    reportIn_ = kReportDelay;
    reportDue_ = true;
  }
  if (!reportDue_) return;
  if (reportIn_ <= 1e-9) {
    reportDue_ = false;
    report_ = shown_;
  }
}

// Gives the outcome once. Before it is due, and after it has been taken, the answer is nullopt, so
// this can be polled each frame.
std::optional<bool> EndSequence::TakeReport() {
  if (!report_ || reported_) return std::nullopt;
  reported_ = true;
  return report_;
}

// Leaves out three tenths of the gems, rounded down: 10 gives 7, and 5 gives 4. The product is
// taken in 64 bits because n * 3 would overflow for large counts; zero and negative counts come
// back unchanged.
int32_t GemBudget(int32_t n) {
  if (n <= 0) return n;
  return n - static_cast<int32_t>((static_cast<int64_t>(n) * 3) / 10);
}

// The test uses the count before this burn. With a budget of 7, the seventh burn finds 1 and kills
// the hero. Later burns go on counting below zero, and true means that this very burn ended the
// game.
bool BurnGem(PinFlow& flow, HeroBrain* hero) {
  const int32_t before = flow.totalGems--;
  if (before < 2 && hero && hero->playing() && flow.gameState != GAMESTATE::WIN) {
    hero->OnPlayerDie(false);
    return true;
  }
  return false;
}

// Wraps in both directions: with 10 levels, 12 gives 2 and -1 gives 9. The remainder in C++ keeps
// the sign of the dividend, hence the correction. An empty list gives 0, which is not a valid
// index into it.
int LevelListIndex(int32_t levelIndex, int levelCount) {
  if (levelCount <= 0) return 0;
  const int64_t m = static_cast<int64_t>(levelIndex) % levelCount;
  return static_cast<int>(m < 0 ? m + levelCount : m);
}

// ---- pins -----------------------------------------------------------------------------------

void PinMotion::Start(Vec2 local) {
  // A FREE pin keeps its authored start, moved by the stored shift; the others start from where
  // they stand. The end point is shifted in place too, so a second call would move it again.
  if (_moveType == MOVETYPE::FREE)
    vStartPos = {vStartPos.x + kStoredShift, vStartPos.y + kStoredShift};
  else
    vStartPos = local;
  vEndPos = {vEndPos.x + kStoredShift, vEndPos.y + kStoredShift};
}

// Only a moving pin can be turned back. The result tells the caller whether the contact counted.
bool PinMotion::TipContact() {
  if (!beginMove) return false;
  moveBack = true;
  return true;
}

Vec2 PinMotion::Direction() const {
  switch (_moveType) {
    case MOVETYPE::RIGHT: return {1, 0};
    case MOVETYPE::LEFT: return {-1, 0};
    case MOVETYPE::UP: return {0, 1};
    case MOVETYPE::DOWN: return {0, -1};
    case MOVETYPE::FREE: break;
  }
  return {0, 0};
}

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Vec2 Toward(Vec2 from, Vec2 to, float t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }
}  // namespace

PinMotion::Step PinMotion::PhysicsStep(float dt, Vec2 position) {
  Step step;
  if (!beginMove) return step;
  // The way back covers a fraction of the remaining distance each step: at dt 0.02 and moveSpeed
  // 5, a tenth, so 1.0 becomes 0.9 and then 0.81. This never quite reaches the goal, which is why
  // arrival is a distance test. The clamp keeps a long step from overshooting.
  const float t = std::clamp(dt * moveSpeed, 0.0f, 1.0f);
  if (_moveType != MOVETYPE::FREE) {
    if (!moveBack) {
      const Vec2 d = Direction();
      // The outward run has no end test here; it lasts until moveBack or beginMove is changed from
      // outside this step.
      step.velocity = Vec2{d.x * moveSpeed * speedAdd, d.y * moveSpeed * speedAdd};
      return step;
    }
    // The outward velocity must be cleared, or the body would go on drifting while its position is
    // being eased home.
    step.velocity = Vec2{};
    step.position = Toward(position, vStartPos, t);
    if (Distance(*step.position, vStartPos) < kArrival) beginMove = moveBack = false;
    return step;
  }
  const float arrival = isMove2Pos ? kArrivalWorld : kArrival;
  const Vec2 goal = moveBack ? vStartPos : vEndPos;
  step.position = Toward(position, goal, t);
  if (Distance(*step.position, goal) < arrival) {
    if (isMove2Pos) step.velocity = Vec2{};
    beginMove = false;
    moveBack = !moveBack;  // out: it rests at the end; back: both flags clear
  }
  return step;
}

// ---- animation ------------------------------------------------------------------------------

void AnimTrack::Play(const std::string& name, bool loop, bool always) {
  // Callers ask for the same clip on every step, so a repeat must not restart it. A finished clip
  // is not replayed either, unless always is set or another clip came between.
  if (!always && name == current_) return;
  current_ = name;
  loop_ = loop;
  time_ = 0.0f;
  done_ = false;
}

AnimTrack::Fired AnimTrack::Advance(float dt) {
  Fired fired;
  if (current_.empty() || done_) return fired;
  Clip clip;
  if (clips_) {
    auto it = clips_->find(current_);
    if (it != clips_->end()) clip = it->second;
  }
  const float before = time_;
  time_ += dt;
  // Fires when this step crosses the strike: at 0.3, a step from 0.25 to 0.35 does it and the next
  // does not. An event time of 0 would never fire, as before is never below 0.
  if (clip.eventTime && before < *clip.eventTime && time_ >= *clip.eventTime) fired.events.push_back(current_);
  if (time_ >= clip.duration) {
    fired.completed.push_back(current_);
    // A looping clip reports completion on each wrap. One of zero length is ended instead, since
    // fmod by zero gives no number.
    if (loop_ && clip.duration > 0.0f)
      time_ = std::fmod(time_, clip.duration);
    else
      done_ = true;
  }
  return fired;
}

// ---- the hero -------------------------------------------------------------------------------

void HeroBrain::Idle() {
  pState = P_STATE::PLAYING;
  velocity = {};
  beginMove = false;
  anim.Play(names.str_idle, true);
}

// Goes by the clip's name, which stays current after the clip has ended, so the hero remains held
// until something else plays.
bool HeroBrain::WinOrOpenPlaying() const {
  const std::string& c = anim.current();
  return c == names.str_Win || c == names.str_Win2 || c == names.str_OpenWithSword || c == names.str_OpenWithoutSword;
}

void HeroBrain::PhysicsStep(const HeroProbes& probes) {
  if (!flow_->playerMove || WinOrOpenPlaying()) return;
  if (alive()) hit2D = probes.pin;
  if (alive() && beginMove) hitForward = probes.forward;
  if (alive()) hitDown = probes.ground;
  // Landing clears isJump before the jump test below, so he can jump again on the step he lands.
  // An unarmed hero on the ground sets off by himself once no key pins are left; the wait is
  // queued on each such step, and each one rechecks the conditions when due.
  if (hitDown) {
    isJump = false;
    if (!beginMove && !isTakeSword && flow_->keyPinsLeft == 0) waits_.After(0.25, kDelayMove);
  }
  if (hitForward.hit() && hitForward.tag != kTagWallBottom &&
      ((hitForward.tag == Constants::TAG_STONE && hitForward.name != kNameFallingStone) || hitForward.tag == kTagChan))
    Jump();
  // Walking comes after the jump and replaces its horizontal speed, leaving the upward 4 in place.
  if (beginMove && flow_->gameState != GAMESTATE::WIN) {
    if (isMoveLeft)
      Walk(-1.0f);
    else if (isMoveRight)
      Walk(1.0f);
  }
}

void HeroBrain::Walk(float dir) {
  // A pin ahead stops an unarmed hero, while a sword lets him walk on. Only x is touched, so
  // falling goes on.
  if (hit2D.hit() && !isTakeSword) {
    velocity.x = 0.0f;
    if (!WinOrOpenPlaying()) anim.Play(names.str_idle, true);
    return;
  }
  if (!alive()) {
    velocity.x = 0.0f;
    return;
  }
  velocity.x = dir * moveSpeed;
  if (!WinOrOpenPlaying()) anim.Play(isTakeSword ? names.str_MoveWithSword : names.str_Move, true);
}

void HeroBrain::Jump() {
  if (pState == P_STATE::DIE || pState == P_STATE::WIN || isJump) return;
  velocity = {facing, 4.0f};
  isJump = true;
}

void HeroBrain::Advance(double dt) {
  // Waits run before the animation, so one started by a clip ending in this frame is not shortened
  // by the same dt.
  for (int w : waits_.Advance(dt)) {
    switch (w) {
      case kDelayMove:
        if (WinOrOpenPlaying() || isTakeSword || pState == P_STATE::DIE || pState == P_STATE::WIN || !hitDown) break;
        beginMove = true;
        isMoveLeft = facing < 0.0f;
        isMoveRight = !isMoveLeft;
        break;
      case kGemWinFinal:
        // A death in the second after OnWin(true) cancels the win.
        if (pState == P_STATE::DIE) break;
        flow_->gameState = GAMESTATE::WIN;
        pState = P_STATE::WIN;
        flow_->end.SendWinLoseEvent(true);
        break;
      case kShowWinAnim:
        if (!(pState == P_STATE::DIE && anim.current() == names.str_Lose))
          anim.Play(flow_->questType == QUEST_TYPE::SAVE_HOSTAGE ? names.str_Win2 : names.str_Win, true);
        waits_.After(0.5, kShowWinReport);
        break;
      case kShowWinReport: flow_->end.SendWinLoseEvent(true); break;
      case kLoseReport: flow_->end.SendWinLoseEvent(false); break;
      case kAttackIdle: Idle(); break;
    }
  }
  const AnimTrack::Fired fired = anim.Advance(static_cast<float>(dt));
  for (const std::string& done : fired.completed)
    if (done == names.str_OpenWithSword || done == names.str_OpenWithoutSword) StartShowWin();
  // The enemy falls on the clip's strike, not on contact; its id is only queued here for the
  // caller to act on.
  for (const std::string& e : fired.events)
    if (e == names.str_Att && enBase >= 0) enemiesToKill.push_back(enBase);
}

// A scale of exactly 0 counts as left. For an armed hero this is also what starts him walking,
// since the automatic start in PhysicsStep passes him over.
void HeroBrain::OnChangeDir(float markerScaleX) {
  isMoveRight = markerScaleX > 0.0f;
  isMoveLeft = !isMoveRight;
  facing = isMoveRight ? 1.0f : -1.0f;
  if (isTakeSword) beginMove = true;
}

// The result says whether an arrow hit him, even if it did no harm.
bool HeroBrain::OnBodyContact(const Seen& other) {
  const bool arrow = other.tag == kTagArrow;
  if ((other.tag == kTagTrapOther || arrow) && playing() && flow_->gameState != GAMESTATE::WIN) OnPlayerDie(true);
  return arrow;
}

void HeroBrain::OnHeadContact(const Seen& other) {
  if ((other.tag == Constants::TAG_STONE || other.name == kNameSword || other.tag == Constants::TAG_LAVA) &&
      flow_->gameState != GAMESTATE::LOSE)
    OnPlayerDie(true);
}

void HeroBrain::OnPlayerDie(bool effect) {
  // A win already settled stands against any later death.
  if (flow_->gameState == GAMESTATE::WIN) return;
  pState = P_STATE::DIE;
  flow_->gameState = GAMESTATE::LOSE;
  velocity = {};
  frozenRotation = true;
  // Going through idle first makes the lose clip restart even if it was already current, because
  // Play skips a repeated name.
  anim.Play(names.str_idle, true);
  showSkull = effect;
  anim.Play(names.str_Lose, false);
  waits_.After(0.1, kLoseReport);
}

// With playcollect the opening clip plays and the win is sent a second later; the win flag lets
// that happen once, though chest and hostage call again. Without it the win show starts right
// away.
void HeroBrain::OnWin(bool playcollect) {
  velocity.x = 0.0f;
  frozenRotation = true;
  beginMove = false;
  if (!playcollect) {
    StartShowWin();
    return;
  }
  if (win) return;
  win = true;
  anim.Play(isTakeSword ? names.str_OpenWithSword : names.str_OpenWithoutSword, false);
  isMoveLeft = isMoveRight = false;
  waits_.After(1.0, kGemWinFinal);
}

// An enemy in reach calls this on each physics step; Play ignores the repeats, so the swing is not
// restarted.
void HeroBrain::OnAttackEnemy(int enemy) {
  enBase = enemy;
  anim.Play(names.str_Att, false);
  beginMove = isMoveLeft = isMoveRight = false;
  velocity = {};
  waits_.After(1.0, kAttackIdle);
}

void HeroBrain::OnTakeSword() {
  isTakeSword = true;
  isMoveLeft = isMoveRight = false;
  Idle();
}

// ---- hostages -------------------------------------------------------------------------------

namespace {
enum HostageWait { kHearts };
}

bool HostageBrain::OnContact(const Seen& other) {
  if (other.tag == kTagBodyPlayer) {
    if (flow_->gameState == GAMESTATE::LOSE) return false;
    // Set before the hero is told, so hazards that touch the hostage from now on are ignored.
    flow_->gameState = GAMESTATE::WIN;
    if (hero) hero->OnWin(true);
    if (!win) {
      win = true;
      waits_.After(0.3, kHearts);
    }
    return false;
  }
  const bool arrowNamed = other.name == kTagArrow;
  const bool hazard = other.tag == Constants::TAG_LAVA || other.tag == kTagTrapOther || arrowNamed ||
                      other.tag == Constants::TAG_GAS;
  if (!hazard || flow_->gameState == GAMESTATE::WIN) return false;
  // With a hero, his death carries the loss and its report, and the hostage only plays its own.
  // The result is true only for a harmful contact tagged as an arrow.
  if (hero) {
    if (!hero->playing()) return false;
    hero->OnPlayerDie(false);
    PlayDeath();
  } else {
    // No hero to carry the loss: the hostage's own death reports it.
    OnDie_(false);
  }
  return other.tag == kTagArrow;
}

void HostageBrain::PlayDeath() {
  anim.Play(names.str_Lose, false, true);
  bloodShown = true;
}

void HostageBrain::OnDie_(bool effect) {
  if (flow_->gameState == GAMESTATE::WIN) return;
  _charStage = CHAR_STATE::DIE;
  flow_->gameState = GAMESTATE::LOSE;
  PlayDeath();
  if (hero) hero->OnPlayerDie(effect);
  flow_->end.SendWinLoseEvent(false);
}

void HostageBrain::Advance(double dt) {
  for (int w : waits_.Advance(dt))
    if (w == kHearts && !heartsShown) {
      heartsShown = true;
      anim.Play(names.str_Win, false, true);
    }
  for (const std::string& done : anim.Advance(static_cast<float>(dt)).completed)
    if (done == names.str_Win && anim.current() == names.str_Win) {
      anim.Play(names.str_Win2, true, true);
      if (hero) hero->OnWin(true);  // with no hero alive there is no one to walk in
    }
}

// ---- enemies --------------------------------------------------------------------------------

void EnemyBrain::PhysicsStep(const EnemyProbes& p, float selfX) {
  if (_charStage != CHAR_STATE::PLAYING || !p.ground) return;
  // This still reads the previous step's attack probe: an enemy with a target in reach stops
  // chasing. Left is looked at before right, and a pin or Chan block hides whatever is behind it
  // on that side.
  if (!hitPlayer.hit()) {
    for (const Seen* side : {&p.left, &p.right}) {
      if (!side->hit() || side->tag == Constants::TAG_STICKBARRIE || side->tag == kTagChan) continue;
      bool worth = false;
      if (side->name == kNameHostage) worth = p.targetLives;
      else if (side->tag == kTagBodyPlayer) worth = hero && hero->alive();
      if (worth) {
        OnMoveToTarget(selfX, p.targetX);
        break;
      }
    }
  }
  hitPlayer = p.attack;
  if (hitPlayer.hit()) OnPrepareAttack();
}

void EnemyBrain::OnMoveToTarget(float selfX, float targetX) {
  switch (enemyType) {
    case ENEMY_TYPE::MONSTER: anim.Play(names.str_Run, true); break;
    case ENEMY_TYPE::RANGE: anim.Play(names.str_Att, false); break;
    case ENEMY_TYPE::MELEE:
      // An enemy's +1 is left, hence the minus. The speed uses the facing from before this call,
      // and the turn below counts from the next step: self at 2 and target at 0.5 gives +1.
      velocity.x = facing > 0.0f ? -moveSpeed : moveSpeed;
      anim.Play(names.str_Run, true);
      break;
  }
  facing = selfX > targetX ? 1.0f : -1.0f;
}

void EnemyBrain::OnPrepareAttack() {
  velocity = {};
  // An armed hero strikes first: a melee enemy or monster then idles and passes him its id.
  const bool armed = hero && hero->isTakeSword;
  if (enemyType == ENEMY_TYPE::RANGE) {
    if (hitPlayer.hit() && armed) anim.Play(names.str_Att, false);
    return;
  }
  if (hitPlayer.hit() && !armed) {
    anim.Play(names.str_Att, false);
  } else if (armed) {
    if (hero) hero->OnAttackEnemy(id);
    anim.Play(names.str_idle, true);
  } else {
    anim.Play(names.str_idle, true);
  }
}

bool EnemyBrain::OnBodyContact(const Seen& other) {
  if (_charStage != CHAR_STATE::PLAYING) return false;
  const bool arrow = other.tag == kTagArrow;
  if (other.tag == Constants::TAG_LAVA || other.tag == kTagTrapOther || other.tag == Constants::TAG_GAS || arrow)
    OnDie_();
  return arrow;
}

void EnemyBrain::OnHeadContact(const Seen& other) {
  if (_charStage != CHAR_STATE::PLAYING) return;
  if (other.tag == Constants::TAG_STONE || other.tag == Constants::TAG_CHEST || other.tag == Constants::TAG_SWORD)
    OnDie_();
}

void EnemyBrain::OnDie_() {
  // Several contacts may kill in the same step, but the enemy must leave the count once, or a KILL
  // quest would be won early.
  if (dead_) return;
  dead_ = true;
  anim.Play(names.str_Lose, false);
  _charStage = CHAR_STATE::DIE;
  velocity = {};
  flow_->enemiesLeft = std::max(0, flow_->enemiesLeft - 1);
  if (flow_->questType == QUEST_TYPE::KILL && flow_->enemiesLeft == 0 && hero) hero->OnWin(false);
}

void EnemyBrain::Advance(double dt) {
  for (const std::string& e : anim.Advance(static_cast<float>(dt)).events) {
    if (e != names.str_Att || _charStage != CHAR_STATE::PLAYING) continue;
    if (enemyType == ENEMY_TYPE::RANGE) {
      shootArrow = true;
    } else if (enemyType == ENEMY_TYPE::MELEE && hitPlayer.hit()) {
      // The target comes from the last physics step, so one that left reach before the strike is
      // spared.
      if (hitPlayer.tag == kTagBodyPlayer && hero) {
        hero->OnPlayerDie(true);
        flow_->gameState = GAMESTATE::LOSE;
      } else if (hitPlayer.name == kNameHostage) {
        killHostage = true;
      }
    }
  }
}

// ---- chests and saws ------------------------------------------------------------------------

void ChestBrain::OnContact(const Seen& other) {
  if (other.tag == Constants::TAG_LAVA) {
    const bool first = !hasDetect;
    hasDetect = true;  // every lava contact marks it touched
    // Only the first lava contact can burn the chest. If the hero was not playing then, later lava
    // does nothing more.
    if (first && hero && hero->pState == P_STATE::PLAYING && flow_->gameState != GAMESTATE::WIN) {
      hidden = true;
      burnt = true;
      hero->OnPlayerDie(false);
    }
    return;
  }
  if (other.tag != kTagBodyPlayer || flow_->gameState == GAMESTATE::LOSE) return;
  flow_->gameState = GAMESTATE::WIN;
  frozen = true;
  if (hero) hero->OnWin(true);
  // Negative timers mean not running, so a second touch does not restart an opening under way.
  if (openIn_ < 0.0 && openLeft_ < 0.0) openIn_ = kOpenDelay;
}

void ChestBrain::Advance(double dt) {
  if (openIn_ >= 0.0) {
    openIn_ -= dt;
    if (openIn_ <= 1e-9) {
      openIn_ = -1.0;
      opening = true;
      openLeft_ = openDuration_;
    }
    // The opening time starts to count on the next call, not with what is left of this dt.
    return;
  }
  if (openLeft_ < 0.0) return;
  openLeft_ -= dt;
  if (openLeft_ > 1e-9) return;
  openLeft_ = -1.0;
  openParticles = true;
  if (hero) hero->OnWin(true);  // again, without effect: the first call already counted
}

// The hero takes the sword whether it falls or rests, but it kills only while falling. A hostage
// is spared once the hero is armed, and an id of 0 or more marks an enemy.
SwordTouch SwordContact(const Seen& other, bool falling, const HeroBrain* hero) {
  SwordTouch t;
  if (hero && !hero->alive()) return t;  // nothing happens once the hero is dead
  if (other.tag == kTagBodyPlayer) {
    t.takenByHero = hero != nullptr;
  } else if (other.name == kNameHostage) {
    t.killsHostage = falling && !(hero && hero->isTakeSword);
  } else if (other.id >= 0) {
    t.killsEnemy = falling;
  }
  return t;
}

void SawContact(const Seen& other, const PinFlow& flow, HeroBrain* hero) {
  if (other.tag == kTagBodyPlayer && hero && flow.gameState != GAMESTATE::WIN) hero->OnPlayerDie(true);
}

}  // namespace Pin
