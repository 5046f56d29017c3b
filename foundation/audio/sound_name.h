#pragma once
// The home game's sounds. The text of each value is its catalogue key and its clip's name.
#include <cstdint>
#include <string>

enum class SoundName : int32_t {
  UI_Button_Click = 0,
  UI_Collect_Coin = 1,
  UI_Collect_Item = 2,
  UI_Message = 3,
  BGM_Main = 4,
};

inline constexpr SoundName kAllSoundNames[] = {SoundName::UI_Button_Click, SoundName::UI_Collect_Coin,
                                               SoundName::UI_Collect_Item, SoundName::UI_Message,
                                               SoundName::BGM_Main};

// "UI_Button_Click" and so on; a value outside the enum reads as its number.
std::string SoundNameText(SoundName name);
