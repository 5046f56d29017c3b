/*
 * Copies the record's name and its music and sound switches into the window at start, then passes
 * changes on as the player makes them. A switch handler flips its flag, redraws its image and, for
 * music and sound, writes the flag to the record; vibration stays in the window. A new name goes
 * through the name panel, and confirming it updates the label and hands the text to
 * UserDataManager.
 */
#include "home/settings_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_shop.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

// MakeTemplate has already subscribed Restore, Apply, the two links and the name panel's Close
// button, so a new button needs wiring in one of the two places only.
void SettingManager::Start() {
  btnExit->onClick.Subscribe(*this, [this] { Close(); });
  btnChangeName->onClick.Subscribe(*this, [this] { ChangeName(); });
  btnConfirmChangename->onClick.Subscribe(*this, [this] { ConfirmChangename(); });
  musicButton->onClick.Subscribe(*this, [this] { MusicSwitch(); });
  soundButton->onClick.Subscribe(*this, [this] { SoundSwitch(); });
  vibrateButton->onClick.Subscribe(*this, [this] { VibrateSwitch(); });
  const UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
  // The row starts from the stored name, as the home shows it; a typed name replaces it later.
  if (record.userName) name->SetText(*record.userName);
  const Sounds& sounds = record.sound;
  // The switches flip these copies, so they must match the record before the first press: with
  // music stored as on, the first press gives false and writes false. Vibration has no stored
  // value and keeps the off sprite the layout gave it.
  musicStatus = sounds.MusicStatus();
  soundStatus = sounds.SoundStatus();
  SwtichSpriteStatus(musicActive, musicInactive, musicStatus, music.Get());
  SwtichSpriteStatus(soundActive, soundInactive, soundStatus, sound.Get());
}

void SettingManager::Close() { Disappear(); }

// Nothing is pending here, because the switches and the name take effect when used; this closes
// the window just as Close does.
void SettingManager::Apply() { Disappear(); }

void SettingManager::Back() {
  if (popupChangeName->activeSelf()) CloseChangeName();
  else Close();
}

void SettingManager::ChangeName() {
  popupChangeName->SetActive(true);
  // Ready to type at once, as a phone opens its keyboard.
  inputField->ActivateInputField();
}

void SettingManager::CloseChangeName() {
  popupChangeName->SetActive(false);
}

// The panel closes whatever was typed; an empty field leaves the current name alone.
void SettingManager::ConfirmChangename() {
  CloseChangeName();
  // The label has rich text off, so a typed "<color=...>" shows as typed.
  if (inputField->text().empty()) return;
  name->SetText(inputField->text());
  Singleton<UserDataManager>::Instance().UserNameChange(inputField->text());
}

void SettingManager::Policy() { Open(policyUrl, "policy"); }

void SettingManager::TermOfUse() { Open(termsUrl, "terms"); }

// Both addresses are empty when the links could not be loaded, so the press is logged here instead
// of opening a blank page.
void SettingManager::Open(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::LogError(std::string("SettingManager: no ") + what + " address is configured");
    return;
  }
  if (openUrl) openUrl(url);
  else engine::OpenUrl(url);
}

void SettingManager::MusicSwitch() {
  musicStatus = !musicStatus;
  SwtichSpriteStatus(musicActive, musicInactive, musicStatus, music.Get());
  Singleton<UserDataManager>::Instance().GetUserData().sound.SetMusicStatus(musicStatus);
}

void SettingManager::SoundSwitch() {
  soundStatus = !soundStatus;
  SwtichSpriteStatus(soundActive, soundInactive, soundStatus, sound.Get());
  Singleton<UserDataManager>::Instance().GetUserData().sound.SetSoundStatus(soundStatus);
}

void SettingManager::VibrateSwitch() {
  vibrateStatus = !vibrateStatus;
  SwtichSpriteStatus(vibrateActive, vibrateInactive, vibrateStatus, vibrate.Get());
}

// A null image skips the redraw only; the caller's flag has already changed.
void SettingManager::SwtichSpriteStatus(const std::string& active, const std::string& inActive, bool status,
                                        engine::ui::Image* buttonImage) {
  if (buttonImage) buttonImage->SetSprite(status ? active : inActive);
}

void SettingManager::Restore() {
  Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti(PopupShop::kNoOffersText); });
}

// The other methods use these buttons, objects and labels without null checks, so a new reference
// used that way belongs in this list too.
void SettingManager::RequiredLinks(engine::LinkList& links) {
  links.Add("btnExit", btnExit);
  links.Add("btnChangeName", btnChangeName);
  links.Add("btnConfirmChangename", btnConfirmChangename);
  links.Add("restore", restore);
  links.Add("popupChangeName", popupChangeName);
  links.Add("inputField", inputField);
  links.Add("name", name);
  links.Add("soundButton", soundButton);
  links.Add("sound", sound);
  links.Add("musicButton", musicButton);
  links.Add("music", music);
  links.Add("vibrateButton", vibrateButton);
  links.Add("vibrate", vibrate);
}
