/*
 * Turns paths and screen points into engine input and runs the frames that input needs. Find
 * resolves a path through NameMatches and Descend, and the widget helpers build on it through Get,
 * which throws on a missing path. Pointer actions come down to Press, MoveTo and Release, each
 * injecting one event and stepping one frame, so a call moves game time on as well as sending
 * input. Positions are read after a layout update, since a widget may have been made or moved
 * since the last frame.
 */
#include "tests/support/game_driver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace test_support {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// The 7 is the length of "(Clone)". For "HomeUI" a copy's name must be exactly 13 characters, so
// "HomeUI(Clone)(Clone)" or "HomeUIPanel" does not match.
bool NameMatches(const GameObject& go, std::string_view name) {
  const std::string& n = go.name();
  if (n == name) return true;
  return n.size() == name.size() + 7 && n.compare(0, name.size(), name) == 0 && n.compare(name.size(), 7, "(Clone)") == 0;
}

// Searches depth first and backs out of dead ends: if two siblings are both called "Panel" and
// only the second holds the rest of the path, the second is still reached. An empty rest means the
// path is used up and `from` is the answer.
GameObject* Descend(GameObject& from, std::string_view rest) {
  if (rest.empty()) return &from;
  const size_t slash = rest.find('/');
  const std::string_view head = rest.substr(0, slash);
  // Without a slash the tail must be set empty by hand: npos + 1 wraps to 0, and substr(0) would
  // give the same name again.
  const std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  for (Transform* child : from.transform().children()) {
    GameObject& go = child->gameObject();
    if (go.IsDestroyed() || !NameMatches(go, head)) continue;
    if (GameObject* found = Descend(go, tail)) return found;
  }
  return nullptr;
}

// Adds a parent before its children, so the outermost match comes first in `out`. A destroyed
// object ends the walk for everything below it, while a match does not, so nested objects of the
// same name are collected too.
void CollectNamed(Transform& t, std::string_view name, std::vector<GameObject*>& out) {
  GameObject& go = t.gameObject();
  if (go.IsDestroyed()) return;
  if (NameMatches(go, name)) out.push_back(&go);
  for (Transform* child : t.children()) CollectNamed(*child, name, out);
}

engine::ui::Text* LabelOf(GameObject& go) {
  if (auto* t = go.GetComponent<engine::ui::Text>()) return t;
  return go.GetComponentInChildren<engine::ui::Text>(true);
}

}  // namespace

GameDriver::GameDriver() : GameDriver(Options{}) {}

GameDriver::GameDriver(Options options) : dataDir_("hero-trainer-test") {
  // The file is written before the engine is made, so it is already in the save directory whenever
  // the engine first looks there.
  if (!options.prefsFile.empty()) {
    std::ofstream out(dataDir_.path() / "prefs.json", std::ios::binary);
    out << options.prefsFile;
    // A failed open leaves the stream failed as well, so this one check covers both opening and
    // writing.
    if (!out) throw std::runtime_error("GameDriver: cannot write the earlier run's preferences into " + dataDir_.string());
  }
  engine::EngineConfig config;
  config.saveDir = dataDir_.string();
  config.seed = options.seed;
  engine_ = std::make_unique<engine::Engine>(config);
  host_ = std::make_unique<engine::HeadlessHost>(*engine_, options.frameSeconds);
  host_->SetSettleBackgroundWork(true);  // the ads' callbacks on the same frames on a busy machine
  engine_->Get<engine::render::Renderer>().SetHeadlessScreenSize(options.screenSize);
  engine_->Get<engine::ui::UiSystem>();
}

GameDriver::~GameDriver() {
  // The host was built on a reference to the engine, so it has to go first.
  host_.reset();
  engine_.reset();
}

// A file that cannot be opened gives no characters, hence the empty string rather than an error.
std::string GameDriver::SavedPrefs() const {
  std::ifstream in(dataDir_.path() / "prefs.json", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

engine::Input& GameDriver::input() { return engine_->Get<engine::Input>(); }

void GameDriver::Step(int frames) { host_->Step(frames); }
void GameDriver::AdvanceSeconds(float seconds) { host_->AdvanceSeconds(seconds); }

// Every live root that matches the first name is tried in root order. The search through the whole
// scene runs only if no root matches: "PopupPvE/BtnChallenge" reaches a popup deep under a canvas
// that way. Once a root has matched, a missing remainder gives null, even if a deeper object of
// the same name has it.
GameObject* GameDriver::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::vector<GameObject*> starts;
  for (Transform* root : scene().RootOrder())
    if (!root->gameObject().IsDestroyed() && NameMatches(root->gameObject(), head)) starts.push_back(&root->gameObject());
  if (starts.empty())
    for (Transform* root : scene().RootOrder()) CollectNamed(*root, head, starts);
  for (GameObject* start : starts)
    if (GameObject* found = Descend(*start, rest)) return found;
  return nullptr;
}

GameObject& GameDriver::Get(std::string_view path) {
  GameObject* go = Find(path);
  if (!go) throw std::runtime_error("GameDriver: no object at '" + std::string(path) + "'");
  return *go;
}

Vector2 GameDriver::ScreenCenter(std::string_view path) {
  GameObject& go = Get(path);
  auto* rt = go.GetComponent<engine::ui::RectTransform>();
  if (!rt) throw std::runtime_error("GameDriver: '" + std::string(path) + "' is not a UI element");
  engine_->Get<engine::ui::UiSystem>().UpdateLayout();
  return rt->ScreenCenter();
}

GameObject* GameDriver::TopObjectAt(Vector2 screen) {
  return engine_->Get<engine::ui::EventSystem>().RaycastObject(screen);
}

void GameDriver::Press(Vector2 screen, int pointerId) {
  input().InjectPointerDown(pointerId, screen);
  Step();
}

void GameDriver::MoveTo(Vector2 screen, int pointerId) {
  input().InjectPointerMove(pointerId, screen);
  Step();
}

void GameDriver::Release(Vector2 screen, int pointerId) {
  input().InjectPointerUp(pointerId, screen);
  Step();
}

void GameDriver::ClickAt(Vector2 screen) {
  Press(screen);
  Release(screen);
}

// What lies under the pointer is judged before the press, because the click itself may close or
// cover the widget. A button's label on top counts as the button. The click is sent even when it
// will not land, and then goes to whatever is there, so callers should check the result.
bool GameDriver::Click(std::string_view path) {
  GameObject& target = Get(path);
  const Vector2 centre = ScreenCenter(path);
  GameObject* top = TopObjectAt(centre);
  const bool landed = target.activeInHierarchy() && top &&
                      (top == &target || top->transform().IsChildOf(target.transform()));
  ClickAt(centre);
  return landed;
}

void GameDriver::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
  Press(from, pointerId);
  const int n = steps > 0 ? steps : 1;
  // The last move is exactly at `to`: from x 0 to 100 in 4 steps the pointer visits 25, 50, 75 and
  // 100. With the press and the release that makes 6 frames.
  for (int i = 1; i <= n; ++i) MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(n)), pointerId);
  Release(to, pointerId);
}

// Down and up go in on separate frames, so the key is held for one whole frame and the call takes
// two.
void GameDriver::PressKey(engine::Key key) {
  input().InjectKeyDown(key);
  Step();
  input().InjectKeyUp(key);
  Step();
}

void GameDriver::Type(std::string_view path, std::string_view text, bool submit) {
  auto& field = GetComponent<engine::ui::InputField>(path);
  Click(path);
  if (!field.isFocused()) return;  // the click did not reach it: nothing gets typed
  input().InjectText(std::string(text));
  Step();
  if (submit) PressKey(engine::Key::Return);
}

float GameDriver::SetSlider(std::string_view path, float value) {
  auto& slider = GetComponent<engine::ui::Slider>(path);
  engine_->Get<engine::ui::UiSystem>().UpdateLayout();
  // The travel area is the handle's parent, else the fill's parent, else the slider's own
  // rectangle, so sliders without a handle can be set too.
  engine::ui::RectTransform* handle = slider.handleRect();
  engine::ui::RectTransform* area = handle ? handle->parentRect() : nullptr;
  if (!area && slider.fillRect()) area = slider.fillRect()->parentRect();
  if (!area) area = &slider.rectTransform();
  const bool vertical = slider.direction() == engine::ui::Slider::Direction::BottomToTop ||
                        slider.direction() == engine::ui::Slider::Direction::TopToBottom;
  const bool reversed = slider.direction() == engine::ui::Slider::Direction::RightToLeft ||
                        slider.direction() == engine::ui::Slider::Direction::TopToBottom;
  float t = engine::mathf::InverseLerp(slider.minValue(), slider.maxValue(), value);
  if (reversed) t = 1.0f - t;
  const engine::Rect r = area->rect();
  const Vector2 local = vertical ? Vector2{r.Center().x, r.y + t * r.height} : Vector2{r.x + t * r.width, r.Center().y};
  const Vector2 target = area->LocalPointToScreen(local);
  // Grab the handle at its centre (so it does not jump by the grab offset), then drag to the place.
  const Vector2 start = handle ? handle->ScreenCenter() : target;
  Press(start);
  MoveTo(target);
  Release(target);
  // Read back from the slider rather than echoed, so a caller can see when the drag did not give
  // the value asked for.
  return slider.value();
}

// The list is looked up only after the click that opens it. Items are matched by the start of
// their name.
void GameDriver::ChooseDropdownOption(std::string_view path, int index) {
  auto& dropdown = GetComponent<engine::ui::Dropdown>(path);
  Click(path);
  GameObject* list = dropdown.listObject();
  if (!list) throw std::runtime_error("GameDriver: the drop-down '" + std::string(path) + "' did not open");
  // The colon keeps option 1 from matching "Item 10:".
  const std::string prefix = "Item " + std::to_string(index) + ":";
  for (Transform* child : list->transform().children()) {
    GameObject& item = child->gameObject();
    if (item.name().rfind(prefix, 0) != 0) continue;
    engine_->Get<engine::ui::UiSystem>().UpdateLayout();
    ClickAt(item.GetComponent<engine::ui::RectTransform>()->ScreenCenter());
    return;
  }
  throw std::runtime_error("GameDriver: the drop-down '" + std::string(path) + "' has no option " + std::to_string(index));
}

std::string GameDriver::LabelText(std::string_view path) {
  engine::ui::Text* label = LabelOf(Get(path));
  if (!label) throw std::runtime_error("GameDriver: no label at or below '" + std::string(path) + "'");
  return label->PlainText();
}

// A path that matches nothing throws here instead of counting as hidden, so a misspelt name cannot
// pass a test that expects false.
bool GameDriver::IsVisible(std::string_view path) {
  GameObject& go = Get(path);
  return go.activeInHierarchy() && engine::ui::GroupStateOf(go).alpha > 0.0f;
}

bool GameDriver::IsInteractable(std::string_view path) {
  GameObject& go = Get(path);
  if (auto* s = go.GetComponent<engine::ui::Selectable>()) return s->IsInteractable();
  return engine::ui::GroupStateOf(go).interactable;
}

}  // namespace test_support
