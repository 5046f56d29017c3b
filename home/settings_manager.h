#pragma once
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

// The settings window: music, sound and vibrate switches, the name shown in the window, and the
// policy and terms pages. The music and sound switches write the record's switches (the sound
// manager follows them at once; they are stored with the record's next save). The typed name
// changes this window's label only: the record's name and the home screen stay as they are.
class SettingManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr int kNameCharacterLimit = 16;
  static constexpr const char* kActiveSprite = "settings_switch_on";
  static constexpr const char* kInactiveSprite = "settings_switch_off";

  engine::Ref<engine::ui::Button> btnExit;
  engine::Ref<engine::ui::Button> btnChangeName;
  engine::Ref<engine::ui::Button> btnConfirmChangename;
  engine::Ref<engine::ui::Button> restore;
  engine::Ref<engine::GameObject> popupChangeName;
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Button> soundButton;
  engine::Ref<engine::ui::Image> sound;
  std::string soundActive = kActiveSprite;
  std::string soundInactive = kInactiveSprite;
  bool soundStatus = false;
  engine::Ref<engine::ui::Button> musicButton;
  engine::Ref<engine::ui::Image> music;
  std::string musicActive = kActiveSprite;
  std::string musicInactive = kInactiveSprite;
  bool musicStatus = false;
  engine::Ref<engine::ui::Button> vibrateButton;
  engine::Ref<engine::ui::Image> vibrate;
  std::string vibrateActive = kActiveSprite;
  std::string vibrateInactive = kInactiveSprite;
  bool vibrateStatus = false;

  // Configuration: the pages the two links open.
  std::string policyUrl;
  std::string termsUrl;
  // How a page is opened; the engine's browser call unless a test captures it.
  std::function<bool(std::string)> openUrl;

  void Close();
  // The name panel is a window over the window: it goes first.
  void Back() override;
  void Apply();
  // There is no store here: says so, as the Shop does, instead of doing nothing.
  void Restore();
  void ChangeName();
  void ConfirmChangename();
  void CloseChangeName();
  void Policy();
  void TermOfUse();
  void MusicSwitch();
  void SoundSwitch();
  void VibrateSwitch();
  void SwtichSpriteStatus(const std::string& active, const std::string& inActive, bool status,
                          engine::ui::Image* buttonImage);

 protected:
  void Start() override;

 private:
  void Open(const std::string& url, const char* what);
};
