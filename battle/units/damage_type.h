/*
 * The kinds of floating number, passed to TextDamage::Show with the amount.
 */
#pragma once

enum class DamageType : int { Normal = 0, Magic = 1, True = 2, Heal = 3, Critical = 4 };
