/*
 * Tells walking from standing; a zero value means moving, not idle.
 */
#pragma once

enum class MoveState : int { MOVING = 0, IDLE = 1 };
