#pragma once
// The arena's rules that need no screen: which ranks the challengers are drawn from, the draw
// itself, and the generated records' powers.
#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

struct RankWindow {
  int32_t lo = 1;
  int32_t hi = 0;  // included; below lo: no rank to draw
  int32_t Size() const { return hi >= lo ? hi - lo + 1 : 0; }
};

// The ranks a player of rank `rankTower` is offered: from 1 to 80 % of the rank less one up to
// rank 100, from 95 % of the rank to the rank before it above. Rank 1 (or a rank below it) has
// nobody better.
RankWindow ChallengerRankWindow(int32_t rankTower);

// Up to `count` distinct values of [lo, hi], uniformly; all of them (and no endless draw) when the
// window holds fewer. In draw order.
std::vector<int32_t> DrawDistinct(engine::Random& random, int32_t lo, int32_t hi, int32_t count);

// The powers of the top players (i = 1, 2, 3) and of the challenger of a rank, in single
// precision and cut to an integer.
int32_t TopPlayerPower(int32_t i);
int32_t ChallengerPower(int32_t rank);
