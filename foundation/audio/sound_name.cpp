/*
 * Gives each sound its text through a switch without a default, so compilers can warn about an
 * enumerator with no case.
 */
#include "foundation/audio/sound_name.h"

std::string SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::UI_Button_Click: return "UI_Button_Click";
    case SoundName::UI_Collect_Coin: return "UI_Collect_Coin";
    case SoundName::UI_Collect_Item: return "UI_Collect_Item";
    case SoundName::UI_Message: return "UI_Message";
    case SoundName::BGM_Main: return "BGM_Main";
  }
  return std::to_string(static_cast<int32_t>(name));
}
