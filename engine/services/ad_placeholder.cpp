/*
 * Builds the ad screen's object tree once and then keeps it in step with the network by polling.
 * Awake creates the panel, the ad box, the countdown and the close button; Follow copies the
 * network's current presentation into them, first from Awake and then on every Update. The buttons
 * only call the network and change nothing on screen themselves, so a close becomes visible at the
 * next Follow. The network is held by reference and must outlive the component.
 */
#include "engine/services/ad_placeholder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The pivot is the midpoint of the anchors, so one call suits both stretched and pinned
// rectangles: anchors {0, 0} and {1, 1} give a pivot of (0.5, 0.5), while {1, 1} twice gives (1,
// 1).
ui::RectTransform& AddRect(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
  auto& rt = go.AddComponent<ui::RectTransform>();
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetPivot({(anchorMin.x + anchorMax.x) * 0.5f, (anchorMin.y + anchorMax.y) * 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

ui::Text& AddLabel(GameObject& go, std::string text, float fontSize) {
  auto& label = go.AddComponent<ui::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(ui::TextAnchor::MiddleCenter);
  label.SetRichText(false);
  label.SetRaycastTarget(false);  // touches go to the panel or button beneath
  return label;
}

}  // namespace

AdPlaceholder& AdPlaceholder::Create(Scene& scene, AdNetwork& network) {
  GameObject& root = scene.CreateObject(kObjectName);
  scene.DontDestroyOnLoad(root);
  return root.AddComponent<AdPlaceholder>(network);
}

std::string AdPlaceholder::CountdownText(const AdPresentation& p) {
  if (!p.showing) return "";
  const bool rewarded = p.kind == AdKind::Rewarded;
  if (p.watchedToEnd) return rewarded ? "Reward earned" : "Ad finished";
  const std::string seconds = std::to_string(mathf::CeilToInt(p.secondsLeft)) + " s";
  return rewarded ? "Reward in " + seconds : "Ends in " + seconds;
}

void AdPlaceholder::Awake() {
  Scene& s = scene();
  GameObject& root = gameObject();
  root.AddComponent<ui::RectTransform>();
  auto& canvas = root.AddComponent<ui::Canvas>();
  canvas.SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(kSortingOrder);
  root.AddComponent<ui::CanvasScaler>().SetScaleWithScreenSize({540.0f, 960.0f}, 0.5f);

  // Everything visible hangs under this object rather than the root. Follow can then switch the
  // whole screen off while the root, which carries this component, stays active to switch it on
  // again.
  GameObject& overlay = s.CreateObject("Overlay", &root.transform());
  AddRect(overlay, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // The panel takes every touch, so nothing of the game under it can be pressed.
  overlay.AddComponent<ui::Image>().SetColor(Color(0.06f, 0.06f, 0.09f, 0.96f));
  overlay_ = overlay.ref();

  GameObject& content = s.CreateObject("Content", &overlay.transform());
  AddRect(content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {440, 440});
  content.AddComponent<ui::Image>().SetColor(Color(0.18f, 0.2f, 0.28f, 1.0f));
  // Only the content box reports a click; the panel around it has no button.
  content.AddComponent<ui::Button>().onClick.Subscribe(*this, [this] { network_.Click(); });

  GameObject& title = s.CreateObject("Title", &content.transform());
  AddRect(title, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddLabel(title, "Advertisement", 44.0f).SetBold(true);

  GameObject& countdown = s.CreateObject("Countdown", &overlay.transform());
  AddRect(countdown, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {440, 60});
  // Kept as a member because Follow rewrites the text; the title and the close label never change.
  countdown_ = AddLabel(countdown, "", 32.0f).RefAs<ui::Text>();

  GameObject& close = s.CreateObject("Close", &overlay.transform());
  // With the pivot at (1, 1), the offset of -20 on both axes is measured from the button's own
  // corner to the same corner of the panel.
  AddRect(close, {1, 1}, {1, 1}, {-20, -20}, {140, 64});
  close.AddComponent<ui::Image>().SetColor(Color(0.85f, 0.85f, 0.88f, 1.0f));
  close.AddComponent<ui::Button>().onClick.Subscribe(*this, [this] { network_.Close(); });
  GameObject& closeLabel = s.CreateObject("Label", &close.transform());
  AddRect(closeLabel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddLabel(closeLabel, "Close", 30.0f).SetColor(Color::Black());

  // Fills in the state now, so the countdown is not left empty until the first Update.
  Follow();
}

void AdPlaceholder::Update() { Follow(); }

void AdPlaceholder::Follow() {
  // One snapshot serves both the visibility and the text, so they cannot disagree even if the
  // network changes between the two lines.
  const AdPresentation p = network_.Presentation();
  if (GameObject* overlay = overlay_.Get()) overlay->SetActive(p.showing);
  if (ui::Text* countdown = countdown_.Get()) countdown->SetText(CountdownText(p));
}

}  // namespace engine
