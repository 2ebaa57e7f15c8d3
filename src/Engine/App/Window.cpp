/*
 * Shows a running Application in an SDL window and feeds the window's input to it. HandleEvents
 * drains SDL's queue into Input and the application's focus and pause state, and Draw turns the
 * scene into a draw list and replays it as SDL geometry inside a letterboxed picture. The Post
 * methods put made-up events on that same queue, so they take effect at the next HandleEvents,
 * along the path of real input. RunInWindow opens the window while the game already runs on
 * another thread, then loops on the calling thread until the window is closed.
 */
#include "Engine/App/Window.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>

#include <SDL.h>

#include "Engine/App/Application.h"
#include "Engine/App/FramePacer.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Parse.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Renderer.h"

namespace velmarsk {
namespace {

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;

template <class T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

template <class T>
SdlPtr<T> Own(T* made, void (*destroy)(T*)) {
  return made ? SdlPtr<T>(made, destroy) : throw Error("cannot open a window: {}", SDL_GetError());
}

SDL_Rect ToSdl(const Rect& rect) {
  return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

/// The largest rectangle of the screen's shape in the middle of `size`.
Rect Letterbox(glm::ivec2 size) {
  // If the window is twice as wide as the screen and three times as high, room is (2, 3): the
  // picture takes the smaller factor, 2, and bars fill the rest above and below.
  const Vec2 room = Vec2(size) / kScreenSize;
  return Rect::Around(Vec2(size) / 2.0f, kScreenSize * std::min(room.x, room.y));
}

// The two sides are matched by name, so an enumerator of Key has to correspond to SDL's name for
// the key. Handle drops keys that match none.
std::optional<Key> KeyOf(SDL_Scancode scancode) {
  return FindEnumerator<Key>(SDL_GetScancodeName(scancode));
}

class VideoSystem {
 public:
  VideoSystem() {
    // SDL reads this hint when a texture is made, so it has to be set before UploadAtlas makes the
    // first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw Error("cannot open a window: {}", SDL_GetError());
    }
    // Without a display SDL falls back on this driver, and the game would run unseen for ever.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
      // The destructor does not run when the constructor throws, so the subsystem is closed by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw Error("cannot open a window: there is no display");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct GameWindow::Parts {
  Parts(Application& application, const std::string& title)
      : application(application),
        window(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWidth,
                                    kFirstHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   SDL_DestroyWindow)),
        renderer(Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer)) {
    SDL_SetWindowMinimumSize(window.get(), kFirstWidth / 4, kFirstHeight / 4);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window.event);
        break;
      case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // The button's own position goes first, so that a press lands where it happened even if
          // no motion event came before it.
          MovePointer(event.button.x, event.button.y);
          Input::SendPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEWHEEL:
        Input::SendWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode)) {
          Input::SendKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
      case SDL_TEXTINPUT:
        Input::SendText(event.text.text);
        break;
      default:
        break;
    }
  }

  void HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
      application.SetFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    application.SetPaused(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED);
  }

  // In the units of mouse events. On a high-density display the renderer's output can have more
  // pixels than this, which is why Present asks for its own size.
  glm::ivec2 WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
  }

  // SDL counts y down from the top, the engine up from the bottom. In a window 1000 high with a
  // picture 800 high, picture.min.y is 100; a mouse at y 100 is 900 from the bottom and gives (900
  // - 100) / 800 = 1, the screen's top edge. Over the bars the result lies outside the screen and
  // is not clamped here.
  void MovePointer(int x, int y) const {
    const glm::ivec2 size = WindowSize();
    const Rect picture = Letterbox(size);
    Input::SendPointerMove((Vec2(x, size.y - y) - picture.min) / picture.Size() * kScreenSize);
  }

  /// Where the display would put the mouse for that point of the screen: the inverse of MovePointer.
  glm::ivec2 PixelOf(Vec2 point) const {
    const glm::ivec2 size = WindowSize();
    const Rect picture = Letterbox(size);
    const Vec2 pixel = picture.min + point / kScreenSize * picture.Size();
    return {RoundToInt(pixel.x), size.y - RoundToInt(pixel.y)};
  }

  void Post(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) {
      throw Error("cannot send an event to the window: {}", SDL_GetError());
    }
  }

  /// Draws the scene, unless `isDrawn` and the list already has the size of the window's picture, and shows it;
  /// nothing while the window is minimised.
  void Present(bool isDrawn) {
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) {
      return;
    }
    SDL_Renderer* target = renderer.get();
    glm::ivec2 size;
    SDL_GetRendererOutputSize(target, &size.x, &size.y);
    const SDL_Rect picture = ToSdl(Letterbox(size));
    if (!isDrawn || list.size != glm::ivec2(picture.w, picture.h)) {
      DrawScene(list, {picture.w, picture.h});
    }
    UploadAtlas();

    // Clearing ignores the viewport and so blackens the bars too; the fill further down covers
    // only the viewport, which is the picture.
    SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(target);
    SDL_RenderSetViewport(target, &picture);
    const Pixel background = Pixel::From(list.background);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(target, nullptr);
    for (const DrawList::Batch& batch : list.batches) {
      DrawBatch(batch);
    }
    // The last batch's clip would otherwise still cut the next frame's background fill.
    SDL_RenderSetClipRect(target, nullptr);
    SDL_RenderPresent(target);
  }

  void DrawBatch(const DrawList::Batch& batch) const {
    SDL_Texture* texture = textures[batch.page].get();
    SDL_SetTextureBlendMode(texture, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer.get(), &clip);

    // The vertices are reinterpreted in place, so the fields of both types must also agree in
    // order and type; the assertion compares only their sizes. Indices count from the batch's
    // first vertex, as the pointer passed starts there.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                       batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
  }

  // Textures are matched to pages by position, so a page has to keep its index. Taking
  // page.changed also empties it, so a page that stays unchanged is not uploaded again on the next
  // call.
  void UploadAtlas() {
    size_t index = 0;
    for (Atlas::Page& page : Atlas::Instance().Pages()) {
      const Bitmap& pixels = page.pixels;
      if (index == textures.size()) {
        textures.push_back(Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.Width(), pixels.Height()),
                               SDL_DestroyTexture));
      }
      if (!page.changed.IsEmpty()) {
        const SDL_Rect part = ToSdl(std::exchange(page.changed, {}));
        SDL_UpdateTexture(textures[index].get(), &part, &pixels.At(part.x, part.y),
                          pixels.Width() * int{sizeof(Pixel)});
      }
      ++index;
    }
  }

  Application& application;
  // Members are destroyed in reverse order: textures before the renderer, the renderer before the
  // window, and the window before the video system. Each needs the one declared before it.
  VideoSystem video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  /// One for each page of the atlas.
  std::vector<SdlPtr<SDL_Texture>> textures;
  DrawList list;
  bool closed = false;
  /// The pointer's last place, in the window's pixels, for the events that carry it.
  glm::ivec2 pointer{0};
};

GameWindow::GameWindow(Application& application, const std::string& title)
    : _parts(std::make_unique<Parts>(application, title)) {}

GameWindow::~GameWindow() = default;

bool GameWindow::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    _parts->Handle(event);
  }
  Host::Instance().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  return !_parts->closed;
}

void GameWindow::Draw() {
  _parts->Present(false);
}

void GameWindow::Show(DrawList drawn) {
  _parts->list = std::move(drawn);
  _parts->Present(true);
}

void GameWindow::PostPointerMove(Vec2 point) {
  _parts->pointer = _parts->PixelOf(point);
  SDL_Event event{};
  event.motion = {.type = SDL_MOUSEMOTION,
                  .windowID = SDL_GetWindowID(_parts->window.get()),
                  .x = _parts->pointer.x,
                  .y = _parts->pointer.y};
  _parts->Post(event);
}

// Handle moves the pointer to the place in the event, so this has to carry the last posted place
// and not zero.
void GameWindow::PostPointerButton(bool held) {
  SDL_Event event{};
  event.button = {.type = static_cast<Uint32>(held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                  .windowID = SDL_GetWindowID(_parts->window.get()),
                  .button = SDL_BUTTON_LEFT,
                  .state = static_cast<Uint8>(held ? SDL_PRESSED : SDL_RELEASED),
                  .clicks = 1,
                  .x = _parts->pointer.x,
                  .y = _parts->pointer.y};
  _parts->Post(event);
}

void GameWindow::PostWheel(Vec2 notches) {
  SDL_Event event{};
  event.wheel = {.type = SDL_MOUSEWHEEL,
                 .windowID = SDL_GetWindowID(_parts->window.get()),
                 .x = RoundToInt(notches.x),
                 .y = RoundToInt(notches.y),
                 .direction = SDL_MOUSEWHEEL_NORMAL,
                 .preciseX = notches.x,
                 .preciseY = notches.y};
  _parts->Post(event);
}

void GameWindow::PostKey(Key key, bool held) {
  const char* name = boost::describe::enum_to_string(key, nullptr);
  // The way back from KeyOf, through the same names. A value without an enumerator has no name and
  // is refused like a key that SDL does not know.
  const SDL_Scancode scancode = name ? SDL_GetScancodeFromName(name) : SDL_SCANCODE_UNKNOWN;
  if (scancode == SDL_SCANCODE_UNKNOWN) {
    throw Error("the window has no key {}", name ? name : "of that number");
  }
  SDL_Event event{};
  event.key = {.type = static_cast<Uint32>(held ? SDL_KEYDOWN : SDL_KEYUP),
               .windowID = SDL_GetWindowID(_parts->window.get()),
               .state = static_cast<Uint8>(held ? SDL_PRESSED : SDL_RELEASED),
               .keysym = {.scancode = scancode, .sym = SDL_GetKeyFromScancode(scancode)}};
  _parts->Post(event);
}

void GameWindow::PostText(std::string_view text) {
  // The display sends typed text in pieces that fit its event.
  constexpr size_t kPiece = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  for (size_t from = 0; from < text.size(); from += kPiece) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(_parts->window.get());
    // The event starts zeroed and kPiece leaves out its last byte, so the text stays terminated.
    // With SDL's 32 bytes, 70 bytes of text go out as pieces of 31, 31 and 8.
    text.substr(from, kPiece).copy(event.text.text, kPiece);
    _parts->Post(event);
  }
}

void RunInWindow(Application& application, const std::string& title) {
  // Opening a window loads the display's driver, which takes about as long as the game's way to its first screen. So
  // the game runs and draws meanwhile, at its frame rate on a thread of its own, and the window opens on the last of
  // those frames. Until that thread is joined, the game is on it alone and the window on this one, and they share
  // nothing but SDL's thread-safe calls.
  std::atomic<bool> isOpen = false;
  std::future<DrawList> ahead = std::async(std::launch::async, [&application, &isOpen] {
    FramePacer pacer;
    DrawList list;
    for (float seconds = TargetFrameSeconds();; seconds = pacer.WaitForFrame()) {
      application.RunFrame(seconds);
      DrawScene(list, {kFirstWidth, kFirstHeight});
      // Asked only after a frame is drawn, so there is a list to show even if the window opens at
      // once.
      if (isOpen) {
        return list;
      }
    }
  });
  std::optional<GameWindow> window;
  {
    // Also when the window cannot open, so that the thread ends.
    const auto opened = [](std::atomic<bool>* flag) { *flag = true; };
    // Serves only for its deleter, which sets the flag at the end of the block, also when emplace
    // throws. Without it the destructor of ahead would then wait for ever for a thread that does
    // not stop.
    const std::unique_ptr<std::atomic<bool>, decltype(opened)> signal(&isOpen, opened);
    window.emplace(application, title);
  }
  // Waits for the thread's last frame and rethrows what the game threw there. From here on the
  // application is used on this thread alone.
  window->Show(ahead.get());
  FramePacer pacer;
  while (true) {
    const float seconds = pacer.WaitForFrame();
    if (!window->HandleEvents()) {
      break;
    }
    application.RunFrame(seconds);
    window->Draw();
  }
}

}  // namespace velmarsk
