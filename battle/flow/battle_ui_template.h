#pragma once
// The battle interface: an overlay canvas with the joystick (bottom centre, driving the hero's
// movement channel) and the leave button (top left), which ends the battle as a loss.
#include <memory>

#include "battle/control/event_channels.h"
#include "engine/core/template.h"

engine::Template MakeBattleUITemplate(std::shared_ptr<Vector3EventChannel> heroMove);
