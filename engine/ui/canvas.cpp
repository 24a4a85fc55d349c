/*
 * Registers the canvas with the UI service while it is enabled and removes it on disable or
 * destruction; without a service nothing happens.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

void Canvas::onEnable() {
  if (auto* ui = engine().service<UiService>()) ui->addCanvas(*this);
}
void Canvas::onDisable() {
  if (auto* ui = engine().service<UiService>()) ui->removeCanvas(*this);
}
void Canvas::onDestroy() {
  if (auto* ui = engine().service<UiService>()) ui->removeCanvas(*this);
}

}  // namespace cc
