/*
 * Opens an SDL window with an OpenGL context and hands both out as one owned object. create()
 * returns either a window that is fully usable, with its context current on the calling thread, or
 * null; the remaining methods are thin calls on the two handles and rely on that success. The
 * destructor also copes with a half-built object, so create() can simply return on a late failure.
 */
#include "engine/render/window.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/render/picture.hpp"

namespace cc {

std::unique_ptr<Window> Window::create(const WindowOptions& o, std::string* error) {
  // A caller may pass a null error pointer and then learns only that creation failed.
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  std::unique_ptr<Window> w(new Window());
  // SDL reads these attributes while it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, o.glEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, o.glEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, o.width), std::max(1, o.height), flags);
  if (!w->window_) {
    // The destructor shuts video down only when a window exists, so this path has to balance the
    // init itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("cannot open a window");
  }
  w->fullscreen_ = o.fullscreen;
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) return fail(o.glEs ? "cannot create an OpenGL ES 3.0 context" : "cannot create an OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
  // The request is a minimum: drivers answer with the newest compatible version.
  const int version = epoxy_gl_version();
  const int need = o.glEs ? 30 : 33;
  // The version is major times ten plus minor: desktop 3.2 gives 32, which is below 33 and
  // refused. The equality catches the wrong API: desktop 4.5 passes 45 >= 30 for an ES request,
  // but true == true still refuses it.
  if (version < need || epoxy_is_desktop_gl() == o.glEs) {
    if (error) *error = "OpenGL " + std::string(epoxy_is_desktop_gl() ? "" : "ES ") + std::to_string(version / 10) + "." +
                        std::to_string(version % 10) + " is not the " + (o.glEs ? "ES 3.0" : "3.3 core") + " this game needs";
    return nullptr;
  }
  w->glVersion_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* driver = SDL_GetCurrentVideoDriver();
  w->driver_ = driver ? driver : "";
  // The result is ignored: a driver that refuses the swap interval does not stop the window from
  // opening.
  w->setVsync(o.vsync);
  return w;
}

Window::~Window() {
  // The context goes before the window it was created for.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int Window::drawableWidth() const { return static_cast<int>(drawableSize().x); }
int Window::drawableHeight() const { return static_cast<int>(drawableSize().y); }

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::setIcon(const Picture& icon) {
  if (icon.empty()) return;
  // The surface borrows the picture's pixels, four bytes each, so a 32-wide icon has rows of 128
  // bytes. Freeing the surface leaves those pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.data()), icon.width(), icon.height(), 32,
                                                      icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void Window::setSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_, width, height);
}

void Window::setFullscreen(bool on) {
  // The flag follows only a switch that SDL accepted, so fullscreen() keeps the former state after
  // a failure.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool Window::setVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void Window::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace cc
