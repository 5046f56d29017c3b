/*
 * Opens an SDL window, feeds its events to the engine's input and drives the engine frame by
 * frame. Open builds the window, the SDL renderer and the backend in that order and lends the
 * backend to the engine's Renderer; the destructor undoes this in reverse. Run times the frames
 * and calls Step, which takes in events, settles the window's frame and the canvas area, and then
 * ticks the engine. Mouse and finger positions are turned into canvas-area pixels with the same
 * area that the backend paints into, so both must change together.
 */
#include "engine/platform/sdl_window_host.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/platform/window_fit.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_backend.h"

namespace engine {
namespace {

// Where the window goes: the display's usable area (without panels and docks) decides its size.
PixelRect PlaceWindow(const WindowOptions& options) {
  // Only display 0 is asked. When it gives no usable size, the window opens at the canvas's full
  // size and SDL centres it, as there is nothing to fit it to.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    LogWarning(std::string("Window: the display's size is unknown (") + SDL_GetError() + "); opening at " +
               std::to_string(options.width) + " x " + std::to_string(options.height));
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  }
  return FitWindowToDisplay({usable.x, usable.y, usable.w, usable.h}, options.width, options.height);
}

// The game's icon, drawn here as no picture ships with the game: a gold sword on a blue tile.
void SetIcon(SDL_Window* window) {
  constexpr int kSize = 64;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  // The icon is optional: without a surface the window simply keeps the default one.
  if (!icon) return;
  auto* pixels = static_cast<uint32_t*>(icon->pixels);
  // The pitch is the length of a row in bytes and may include padding, so rows are stepped by
  // pitch / 4 pixels and not by kSize.
  const int stride = icon->pitch / 4;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // dx and dy are the distances past the inner square 6..57, zero within it, so only corner
      // pixels can exceed the radius of 6. Pixel (0, 0) gives 36 + 36 = 72 > 36 and stays
      // transparent; (2, 2) gives 16 + 16 = 32 and is tile.
      const int dx = std::max({6 - x, x - (kSize - 7), 0});
      const int dy = std::max({6 - y, y - (kSize - 7), 0});
      uint32_t colour = dx * dx + dy * dy > 36 ? 0x00000000u : 0xFF2A4C8Cu;  // rounded corners
      const bool blade = x >= 29 && x <= 34 && y >= 8 && y <= 42;
      const bool guard = y >= 42 && y <= 46 && x >= 18 && x <= 45;
      const bool grip = x >= 29 && x <= 34 && y > 46 && y <= 56;
      if (blade || guard) colour = 0xFFF2C44Au;
      if (grip) colour = 0xFF8A5A2Bu;
      pixels[y * stride + x] = colour;
    }
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can be freed here.
  SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<SdlWindowHost> SdlWindowHost::Open(Engine& engine, const WindowOptions& options, std::string* error) {
  // Reads SDL's error text at once, before the half-built host is destroyed and its clean-up calls
  // into SDL.
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  // The host exists before anything is opened, so every early return destroys it and the
  // destructor releases just what was reached by then.
  std::unique_ptr<SdlWindowHost> host(new SdlWindowHost(engine, options));
  // A variable that is set but empty counts as not set.
  auto set = [](const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    // Checked first: probing for a display here only prints the video libraries' own complaints.
    if (error) *error = "no display found: DISPLAY and WAYLAND_DISPLAY are not set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot open a display");
  // Set only after the start succeeded, so the destructor's SDL_QuitSubSystem is matched by an
  // SDL_InitSubSystem.
  host->sdlStarted_ = true;
  // With no display SDL quietly falls back to drawing nowhere; the player would see nothing.
  // Only a driver asked for by name (tests, CI) may be one without a screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool screenless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (screenless && !set("SDL_VIDEODRIVER")) {
    if (error) *error = "no display found";
    return nullptr;
  }
  const PixelRect place = PlaceWindow(options);
  host->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) return fail("cannot open a window");
  // A quarter of the canvas each way, 135 x 240 for the default 540 x 960; the max keeps tiny
  // canvases from asking for a minimum of zero.
  SDL_SetWindowMinimumSize(host->window_, std::max(1, options.width / 4), std::max(1, options.height / 4));
  SetIcon(host->window_);
  LogInfo("Window: " + std::to_string(place.w) + " x " + std::to_string(place.h) + " for a " +
          std::to_string(options.width) + " x " + std::to_string(options.height) + " canvas");
  host->sdlRenderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // A renderer that syncs to the screen is preferred; software drawing is the fallback.
  if (!host->sdlRenderer_) host->sdlRenderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!host->sdlRenderer_) return fail("cannot make a renderer for the window");
  SDL_RendererInfo info{};
  // What the renderer reports decides, not what was asked for. If the query fails, vsync_ stays
  // false and Run paces the frames by waiting.
  if (SDL_GetRendererInfo(host->sdlRenderer_, &info) == 0) host->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  host->backend_ = std::make_unique<render::SdlBackend>(host->sdlRenderer_, engine.Get<render::FontLibrary>());
  // The Renderer gets a plain pointer while the host keeps ownership, which is why the destructor
  // has to take it back.
  engine.Get<render::Renderer>().SetBackend(host->backend_.get());
  host->UpdateCanvasArea();  // the scene is laid out for the canvas's real size
  // Lets SDL send the SDL_TEXTINPUT events that HandleEvent passes on as typed text.
  SDL_StartTextInput();
  return host;
}

// The order matters: the Renderer lets go of the backend before it is freed, and the backend goes
// before the SDL renderer it was built on, then the window, then SDL's subsystems. The Renderer is
// cleared only if it still holds this host's backend, so one set later by someone else stays in
// place.
SdlWindowHost::~SdlWindowHost() {
  if (backend_)
    if (auto* r = engine_.Find<render::Renderer>(); r && r->backend() == backend_.get()) r->SetBackend(nullptr);
  backend_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Key SdlWindowHost::MapKey(SDL_Keycode k) {
  // Letters and digits are mapped by offset, so Key must list A to Z and Alpha0 to Alpha9 without
  // gaps and in order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::None;
  }
}

// With a window 540 wide, an output 1080 wide and a canvas area starting at x = 30, window x = 100
// becomes 100 * 2 - 30 = 170. A point on the left or top bar comes out negative; nothing is
// clamped.
Vector2 SdlWindowHost::WindowToPixels(float x, float y) const {
  // Window coordinates differ from drawable pixels on high-density screens, and the canvas
  // starts where its bars end.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
  // A window size of zero would divide by zero, so the scale falls back to 1.
  const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
  const SDL_Rect area = CanvasArea();
  return {x * sx - static_cast<float>(area.x), y * sy - static_cast<float>(area.y)};
}

// Until the backend has an area of its own, the whole output counts as the canvas.
SDL_Rect SdlWindowHost::CanvasArea() const {
  if (const SDL_Rect* area = backend_ ? backend_->canvasArea() : nullptr) return *area;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return {0, 0, w, h};
}

// If the output size cannot be read, the area set before stays in force.
void SdlWindowHost::UpdateCanvasArea() {
  int w = 0, h = 0;
  if (!backend_ || SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0) return;
  const PixelRect fit = LetterboxCanvas(w, h, options_.width, options_.height);
  const SDL_Rect area{fit.x, fit.y, fit.w, fit.h};
  backend_->SetCanvasArea(&area);
}

bool SdlWindowHost::IsHidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Ids are reused: if fingers hold 0 and 1 and the first lifts, the next finger to land gets 0
// while the other keeps 1. Only a finger-down passes `create`; an unknown finger otherwise yields
// -1.
int SdlWindowHost::PointerForFinger(SDL_FingerID finger, bool create) {
  for (const auto& [f, id] : fingers_)
    if (f == finger) return id;
  if (!create) return -1;
  int id = 0;  // the lowest id no other finger holds, so the first finger is the primary pointer
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& p) { return p.second == id; })) ++id;
  fingers_.emplace_back(finger, id);
  return id;
}

void SdlWindowHost::ReleaseFinger(SDL_FingerID finger) {
  std::erase_if(fingers_, [finger](const auto& p) { return p.first == finger; });
}

void SdlWindowHost::HandleEvent(const SDL_Event& e) {
  Input& input = engine_.Get<Input>();
  switch (e.type) {
    // This only asks: the current frame is still finished, and Run sees the request before it
    // starts the next.
    case SDL_QUIT: engine_.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine_.RequestQuit();
      // Done at once and not left to Step, so pointer events later in the same batch are already
      // mapped with the new area.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateCanvasArea();
      // The screen may have lost the picture or show it anew: the next frame is painted whatever
      // it shows.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        if (backend_) backend_->Invalidate();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.InjectPointerDown(0, WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        input.InjectPointerUp(0, WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      // The position is taken from SDL's current mouse state and mapped like a click, so the
      // scroll carries the place under the pointer.
      SDL_GetMouseState(&x, &y);
      Vector2 steps{e.wheel.preciseX, e.wheel.preciseY};
      // SDL marks wheels whose direction the system has reversed; negating brings the steps back
      // to the usual sign.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = steps * -1.0f;
      input.InjectScroll(WindowToPixels(static_cast<float>(x), static_cast<float>(y)), steps);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.InjectPointerMove(0, WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
      const SDL_Rect area = CanvasArea();
      // Finger positions are fractions of the window from 0 to 1, so they scale straight to output
      // pixels without the step through window coordinates: 0.5 of 1080 less an area start of 30
      // gives 510.
      const Vector2 p{e.tfinger.x * static_cast<float>(w) - static_cast<float>(area.x),
                      e.tfinger.y * static_cast<float>(h) - static_cast<float>(area.y)};
      const int id = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A move or lift of a finger whose landing was not recorded is dropped.
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        input.InjectPointerDown(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        input.InjectPointerMove(id, p);
      } else {
        input.InjectPointerUp(id, p);
        // The id becomes free for the next finger only once its release has been sent.
        ReleaseFinger(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key's repeats go in too: they are no new press, but a text field deletes on them.
      const Key key = MapKey(e.key.keysym.sym);
      if (key == Key::None) break;
      if (e.type == SDL_KEYDOWN) input.InjectKeyDown(key);
      else input.InjectKeyUp(key);
      break;
    }
    // Text comes apart from the key events, so typing a letter normally produces both a key and
    // its text.
    case SDL_TEXTINPUT: input.InjectText(e.text.text); break;
    default: break;
  }
}

void SdlWindowHost::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Called each Step, but it acts at most once: the counter drops to zero as soon as the borders are
// known, so a window the player moves or resizes later is not pulled back. If no borders turn up
// within the allowed frames it gives up.
void SdlWindowHost::FitInsideBorders() {
  if (borderChecksLeft_ <= 0) return;
  --borderChecksLeft_;
  WindowBorders b;
  // Fails until the window has been shown and framed; without a window manager there is no frame.
  if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  borderChecksLeft_ = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  // The window's position and size exclude its frame, so the borders are added on each side. With
  // a usable area starting at y = 0, a window at y = 20 under a 37 px title bar begins at -17 and
  // does not fit.
  const bool fits = x - b.left >= usable.x && y - b.top >= usable.y && x + w + b.right <= usable.x + usable.w &&
                    y + h + b.bottom <= usable.y + usable.h;
  if (fits) return;
  // Fitted anew from the canvas size, not from the window's present size, now with the real
  // borders.
  const PixelRect place = FitWindowToDisplay({usable.x, usable.y, usable.w, usable.h}, options_.width, options_.height, b);
  SDL_SetWindowSize(window_, place.w, place.h);
  SDL_SetWindowPosition(window_, place.x, place.y);
  LogInfo("Window: " + std::to_string(place.w) + " x " + std::to_string(place.h) + " to fit with its frame (" +
          std::to_string(b.top) + " px on top) on the screen");
}

// Events and the canvas area come before the tick, so the frame works with the newest input and
// window size. A hidden window pauses only the drawing; the engine still ticks.
void SdlWindowHost::Step(float seconds) {
  PumpEvents();
  FitInsideBorders();
  UpdateCanvasArea();  // the window may have been resized
  engine_.Get<render::Renderer>().SetDrawingPaused(IsHidden());
  engine_.Tick(seconds);
}

int SdlWindowHost::Run(int frames, const FrameHooks& hooks) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = SDL_GetPerformanceCounter();
  int ran = 0;
  // Tested only between frames, so a frame in which the quit is requested still gets its
  // afterFrame hook.
  while ((frames <= 0 || ran < frames) && !engine_.quitRequested()) {
    const uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no earlier one to measure from, so it takes a nominal sixtieth of a
    // second.
    const float dt = ran == 0 ? 1.0f / 60.0f : static_cast<float>(static_cast<double>(now - lastCounter_) / frequency);
    lastCounter_ = now;
    // Runs before Step, so input injected by the hook goes in ahead of this frame's window events
    // and is there when the engine ticks.
    if (hooks.beforeFrame) hooks.beforeFrame(ran);
    Step(dt);
    if (hooks.afterFrame) hooks.afterFrame(ran);
    ++ran;
    // A hidden window is not synced to the screen, and a frame that showed nothing new was not
    // presented: wait as without vsync.
    const bool presented = engine_.Get<render::Renderer>().lastFramePresented();
    if (options_.pace && (!vsync_ || IsHidden() || !presented)) {
      const int fps = engine_.time().targetFrameRate() > 0 ? engine_.time().targetFrameRate() : 60;
      // Counted from the start of the frame, hooks included. At 60 frames per second a frame that
      // took 5 ms leaves about 11.67 ms, cut to a delay of 11 ms; a remainder of 1 ms or less is
      // not waited for.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double wait = 1.0 / fps - spent;
      if (wait > 0.001) SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
    }
  }
  return ran;
}

// Needs the backend for the picture's size, which a host returned by Open has.
bool SdlWindowHost::SaveScreenshot(const std::string& path, std::string* error) {
  auto& renderer = engine_.Get<render::Renderer>();
  return render::SaveFramePng(renderer.lastFrame(), renderer.ClearColor(), backend_->DrawableSize(),
                              engine_.Get<render::FontLibrary>(), path, error);
}

}  // namespace engine
