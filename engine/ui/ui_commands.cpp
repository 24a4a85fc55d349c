/*
 * Serves the click command: finds the object, brings the layout up to date and has the UI service
 * click it, throwing an AutomationError when a step fails.
 */
#include "engine/ui/ui_commands.hpp"

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

Json uiClickCommand(Engine& engine, const Json& request) {
  std::string path = Automation::needString(request, "path");
  Object* o = engine.find(path);
  if (!o) throw AutomationError("no object at path \"" + path + "\"");
  UiService* ui = engine.service<UiService>();
  if (!ui) throw AutomationError("the engine has no UI");
  ui->layoutNow();  // tap where the button is now
  std::string error;
  if (!ui->click(*o, error)) throw AutomationError(error);
  // Answers with the object's own path, not the text of the request.
  return {{"clicked", o->path()}};
}

}  // namespace cc
