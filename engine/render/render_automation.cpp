/*
 * Adds a screenshot command to the automation interface. The handler has screenshotPathProblem
 * check the requested name, looks up the render service, has it capture the picture and answers
 * with the written path and the screen size. An empty string from the check means the name is
 * accepted; the failures the handler finds are thrown as AutomationError.
 */
#include "engine/render/render_automation.hpp"

#include <algorithm>
#include <system_error>

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

std::string screenshotPathProblem(const std::filesystem::path& dataFolder, const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path p(file);
  if (file.empty()) return "empty file name";
  // has_root_name also catches Windows names such as C:a.png, which are not absolute.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return "\"" + file + "\": give a file name inside the data folder, not an absolute path";
  for (const auto& part : p) {
    if (part == "..") return "\"" + file + "\": the file must stay inside the data folder";
  }
  if (p.extension() != ".png" || p.stem().empty()) return "\"" + file + "\": screenshots are .png files";
  // A link planted in the data folder must not carry the write elsewhere.
  std::error_code ec;
  const fs::path full = dataFolder / p;
  if (fs::is_symlink(full, ec)) return "\"" + file + "\": a link, not a file";
  // weakly_canonical resolves links in the part of the path that exists, so the comparison works
  // on real locations.
  const fs::path base = fs::weakly_canonical(dataFolder, ec);
  const fs::path parent = fs::weakly_canonical(full.parent_path(), ec);
  if (ec) return "\"" + file + "\": " + ec.message();
  // Comparing part by part matters: with base /data, /data/a passes but /database does not, though
  // it starts with the same text.
  auto [b, q] = std::mismatch(base.begin(), base.end(), parent.begin(), parent.end());
  if (b != base.end()) return "\"" + file + "\": the file must stay inside the data folder";
  return {};
}

void addRenderCommands(Automation& automation, Engine& engine) {
  // The lambda keeps a reference, so the engine must outlive the command.
  automation.addCommand("screenshot", [&engine](const Json& req) -> Json {
    const std::string file = Automation::needString(req, "file");
    if (auto why = screenshotPathProblem(engine.platform().dataFolder(), file); !why.empty()) throw AutomationError("screenshot: " + why);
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
