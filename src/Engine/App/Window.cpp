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
  const Vec2 room = Vec2(size) / kScreenSize;
  return Rect::Around(Vec2(size) / 2.0f, kScreenSize * std::min(room.x, room.y));
}

std::optional<Key> KeyOf(SDL_Scancode scancode) {
  return FindEnumerator<Key>(SDL_GetScancodeName(scancode));
}

class VideoSystem {
 public:
  VideoSystem() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw Error("cannot open a window: {}", SDL_GetError());
    }
    // Without a display SDL falls back on this driver, and the game would run unseen for ever.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw Error("cannot open a window: there is no display");
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class Window {
 public:
  Window(Application& application, const std::string& title)
      : _application(application),
        _window(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWidth,
                                     kFirstHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    SDL_DestroyWindow)),
        _renderer(Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer)) {
    SDL_SetWindowMinimumSize(_window.get(), kFirstWidth / 4, kFirstHeight / 4);
  }

  /// Shows `first`, the last frame that was run and drawn at the window's first size, and then runs the game until it
  /// closes.
  void Run(DrawList first) {
    _list = std::move(first);
    Present(true);
    FramePacer pacer;
    while (!_closed) {
      const float seconds = pacer.WaitForFrame();
      for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
      }
      _application.RunFrame(seconds);
      Host::Instance().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      Present(false);
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        _closed = true;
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
      _application.SetFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    _application.SetPaused(SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED);
  }

  void MovePointer(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const Rect picture = Letterbox(size);
    Input::SendPointerMove((Vec2(x, size.y - y) - picture.min) / picture.Size() * kScreenSize);
  }

  /// Draws the scene unless `isDrawn` and the list has the size of the window's picture, and shows it.
  void Present(bool isDrawn) {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) {
      return;
    }
    SDL_Renderer* renderer = _renderer.get();
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    const SDL_Rect picture = ToSdl(Letterbox(size));
    if (!isDrawn || _list.size != glm::ivec2(picture.w, picture.h)) {
      DrawScene(_list, {picture.w, picture.h});
    }
    UploadAtlas();

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &picture);
    const Pixel background = Pixel::From(_list.background);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);
    for (const DrawList::Batch& batch : _list.batches) {
      DrawBatch(batch);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
  }

  void DrawBatch(const DrawList::Batch& batch) const {
    SDL_Texture* texture = _textures[batch.page].get();
    SDL_SetTextureBlendMode(texture, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(_renderer.get(), texture,
                       reinterpret_cast<const SDL_Vertex*>(&_list.vertices[batch.firstVertex]), batch.vertexCount,
                       &_list.indices[batch.firstIndex], batch.indexCount);
  }

  void UploadAtlas() {
    size_t index = 0;
    for (Atlas::Page& page : Atlas::Instance().Pages()) {
      const Bitmap& pixels = page.pixels;
      if (index == _textures.size()) {
        _textures.push_back(Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                  pixels.Width(), pixels.Height()),
                                SDL_DestroyTexture));
      }
      if (!page.changed.IsEmpty()) {
        const SDL_Rect part = ToSdl(std::exchange(page.changed, {}));
        SDL_UpdateTexture(_textures[index].get(), &part, &pixels.At(part.x, part.y),
                          pixels.Width() * int{sizeof(Pixel)});
      }
      ++index;
    }
  }

  Application& _application;
  VideoSystem _video;
  SdlPtr<SDL_Window> _window;
  SdlPtr<SDL_Renderer> _renderer;
  /// One for each page of the atlas.
  std::vector<SdlPtr<SDL_Texture>> _textures;
  DrawList _list;
  bool _closed = false;
};

}  // namespace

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
      if (isOpen) {
        return list;
      }
    }
  });
  std::optional<Window> window;
  {
    // Also when the window cannot open, so that the thread ends.
    const auto opened = [](std::atomic<bool>* flag) { *flag = true; };
    const std::unique_ptr<std::atomic<bool>, decltype(opened)> signal(&isOpen, opened);
    window.emplace(application, title);
  }
  window->Run(ahead.get());
}

}  // namespace velmarsk
