#pragma once
// The game window on SDL2 with an OpenGL context (3.3 core or newer; Mesa answers 4.5).
// With SDL_VIDEODRIVER=offscreen it gives a real context without an X server.
#include <memory>
#include <string>
#include "engine/core/math.hpp"

struct SDL_Window;

namespace cc {

class Picture;

struct WindowOptions {
  std::string title = "Cargo Chase";
  int width = 1280, height = 720;
  bool fullscreen = false;   // desktop-sized borderless fullscreen
  bool resizable = true;
  bool hidden = false;       // tests and off-screen captures
  bool vsync = true;
  bool highDpi = true;
  bool glEs = false;         // an OpenGL ES 3.0 context (the phone build's API) instead of 3.3 core
};

class Window {
 public:
  // nullptr with the reason when the video system, the window or the context fails.
  static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size in screen coordinates and in drawable pixels (larger on high-DPI screens).
  Vec2 size() const;
  Vec2 drawableSize() const;
  int drawableWidth() const;
  int drawableHeight() const;
  void setTitle(const std::string& title);
  // The icon the window manager shows for the window (RGBA, any square size).
  void setIcon(const Picture& icon);
  // Window size in screen coordinates (leaves full screen first when asked).
  void setSize(int width, int height);
  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  bool setVsync(bool on);
  void setCursorVisible(bool visible);
  void makeCurrent();
  void swap();
  const std::string& glVersion() const { return glVersion_; }
  const std::string& videoDriver() const { return driver_; }
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  std::string glVersion_, driver_;
};

}  // namespace cc
