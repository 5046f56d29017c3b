/*
 * Builds the battle interface as one object tree: a scaled canvas, a joystick with its knob, and a
 * leave button with its label. Stick movement goes through JoyStickInputReader into the hero's
 * movement channel, so the interface needs no reference to the hero's unit. The leave button goes
 * straight to the BattleController.
 */
#include "battle/flow/battle_ui_template.h"

#include "battle/control/joy_stick_input_reader.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Both anchors sit on one point, so the rectangle keeps its given size whatever its parent's size,
// and `position` is an offset from that point.
RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rect = go.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

}  // namespace

engine::Template MakeBattleUITemplate(std::shared_ptr<Vector3EventChannel> heroMove) {
  return {"BattleUI", [heroMove](engine::Scene& scene, engine::Transform* parent) -> GameObject& {
            GameObject& root = scene.CreateObject("BattleUI", parent);
            root.AddComponent<RectTransform>();
            auto& canvas = root.AddComponent<engine::ui::Canvas>();
            canvas.SetSortingOrder(10);
            auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
            scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            // Sizes and offsets below are in units of a 1080 by 1920 portrait screen, and the
            // scaler fits them to the real one.
            scaler.referenceResolution = Vector2(1080.0f, 1920.0f);
            auto& ui = root.AddComponent<BattleUI>();

            GameObject& stick = scene.CreateObject("Joystick", &root.transform());
            Rect(stick, {0.5f, 0.0f}, {0.0f, 360.0f}, {360.0f, 360.0f});
            // A pale, see-through base and a solid dark knob, so the knob reads on its base.
            auto& base = stick.AddComponent<engine::ui::Image>();
            base.SetSprite("circle_white");
            base.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
            // The knob is a child of the base, so it is hidden and moved along with it.
            GameObject& knob = scene.CreateObject("Handle", &stick.transform());
            RectTransform& knobRect = Rect(knob, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
            auto& knobImage = knob.AddComponent<engine::ui::Image>();
            knobImage.SetSprite("circle_white");
            knobImage.SetColor(engine::Color::FromBytes(38, 62, 110));
            auto& joystick = stick.AddComponent<engine::ui::Joystick>();
            joystick.SetHandle(&knobRect);
            auto& reader = stick.AddComponent<JoyStickInputReader>();
            // This must be the channel the hero's mover listens to, or the stick moves nothing.
            reader.moveVectorChannel = heroMove;
            reader.joystick = joystick.RefAs<engine::ui::Joystick>();
            // BattleUI switches this one object, which takes the base, knob, joystick and reader
            // with it. It has to be set, since SetJoystick dereferences it without a test.
            ui.joyStick = stick.ref();

            GameObject& leave = scene.CreateObject("LeaveButton", &root.transform());
            // Anchored to the top left corner, so the offset runs 130 to the right and 110 down.
            Rect(leave, {0.0f, 1.0f}, {130.0f, -110.0f}, {200.0f, 110.0f});
            leave.AddComponent<engine::ui::Image>().SetSprite("rounded_white");
            auto& button = leave.AddComponent<engine::ui::Button>();
                    // The controller is looked up at the click, not when the interface is built,
                    // so the handler captures nothing.
                    button.onClick.Subscribe([] { Singleton<BattleController>::Instance().ExitBattle(); });
            GameObject& label = scene.CreateObject("Text", &leave.transform());
            Rect(label, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 110.0f});
            auto& text = label.AddComponent<engine::ui::Text>();
            text.SetText("Leave");
            text.SetFontSize(44.0f);
            text.SetColor(engine::Color::FromBytes(40, 40, 40));
            text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
            return root;
          }};
}
