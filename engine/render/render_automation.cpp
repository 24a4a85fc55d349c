#include "engine/render/render_automation.hpp"

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

void addRenderCommands(Automation& automation, Engine& engine) {
  automation.addCommand("screenshot", [&engine](const Json& req) -> Json {
    const std::string file = Automation::needString(req, "file");
    RenderService* service = engine.service<RenderService>();
    if (!service) throw AutomationError("screenshot: no renderer in this run");
    std::string error;
    const std::filesystem::path written = service->captureNow(file, &error);
    if (written.empty()) throw AutomationError("screenshot: " + error);
    const Vec2 size = service->screenSize();
    return {{"file", written.string()}, {"width", static_cast<int>(size.x)}, {"height", static_cast<int>(size.y)}};
  });
}

}  // namespace cc
