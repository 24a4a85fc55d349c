/*
 * Turns scene and prefab JSON into objects in two passes. SceneBuild::object walks the specs depth
 * first, creates objects and components and queues the components' fields in pending;
 * SceneBuild::fields then sets them, when references can already reach objects from later in the
 * document. Errors travel as strings, empty meaning success, and the first one ends the build.
 * build and instantiatePrefab work in a scene that is not live yet and destroy its objects on
 * failure, while buildInto leaves that clean-up to its caller.
 */
#include "engine/data/scene_loader.hpp"

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/data/json_text.hpp"

namespace cc {

// Names become file paths below the asset directory, so a leading slash, a backslash or two dots
// in a row are refused: "samples/driving_min" passes, "../x" and "a..b" do not.
bool SceneLoader::safeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("..") != std::string::npos || name.find('\\') != std::string::npos) return false;
  // One spelling per file: "./a" and "a//b" would load a scene under a name the list does not know.
  if (name.find("//") != std::string::npos || name.starts_with("./") || name.find("/./") != std::string::npos || name == "." || name.ends_with("/.")) return false;
  for (char c : name) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.')) return false;
  }
  return true;
}

// Leaves text alone when the file does not open. Binary mode hands the bytes to the parser as they
// are stored.
static std::string readFile(const std::filesystem::path& p, std::string& text) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return p.string() + ": cannot open the file";
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return {};
}

std::string SceneLoader::read(const std::string& name, std::string& text) {
  if (!safeName(name)) return "scene \"" + name + "\": not a valid scene name";
  return readFile(assetDir_ / "scenes" / (name + ".json"), text);
}

// The list is cleared only after the shape check, so an unreadable or misshapen file leaves the
// caller's list as it was; a non-string entry stops the read with the earlier names already in
// out.
std::string SceneLoader::readSceneList(std::vector<std::string>& out) {
  std::string text;
  auto path = assetDir_ / "scenes" / "scenes.json";
  if (auto e = readFile(path, text); !e.empty()) return e;
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    return path.string() + ": expected {\"scenes\": [names...]}";
  }
  out.clear();
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) return path.string() + ": scene names must be strings";
    out.push_back(s.get<std::string>());
  }
  return {};
}

// Hands out a pointer into the cache, which holds because an unordered_map keeps its elements in
// place when it grows. Only a successful parse is stored: a failed prefab is read again on the
// next request, a loaded one is not.
std::string SceneLoader::loadPrefab(const std::string& name, const Json*& out) {
  if (auto it = prefabs_.find(name); it != prefabs_.end()) {
    out = &it->second;
    return {};
  }
  if (!safeName(name)) return "prefab \"" + name + "\": not a valid prefab name";
  std::string text;
  auto path = assetDir_ / "prefabs" / (name + ".json");
  if (auto e = readFile(path, text); !e.empty()) return e;
  Json j;
  if (auto e = parseJsonText(text, j); !e.empty()) return path.string() + ": not valid JSON: " + e;
  if (!j.is_object() || !j.contains("name")) return path.string() + ": a prefab is one object with a name";
  out = &(prefabs_[name] = std::move(j));
  return {};
}

Json PathCodec::encodeObject(const Object* o) {
  if (!o) return nullptr;
  return o->path();
}

std::string PathCodec::decodeObject(const Json& v, Object*& out) {
  out = nullptr;
  if (v.is_null()) return {};
  if (!v.is_string()) return "expected an object path, got " + std::string(v.type_name());
  out = engine_.find(v.get<std::string>());
  if (!out) return "\"" + v.get<std::string>() + "\" names nothing";
  return {};
}

namespace {

// A component whose fields wait for the second pass. spec points into the scene document or into a
// SceneBuild::merged entry, so both must outlive fields().
struct Pending {
  Component* component;
  const Json* spec;
  Object* object;
  Object* prefabRoot;
};

// Resolves references while a file is being built: absolute paths from the scene root,
// "./a/b" from the component's own object, "~/a/b" from the enclosing prefab copy.
class BuildCodec : public RefCodec {
 public:
  explicit BuildCodec(Scene& s) : scene_(s) {}
  // fields() sets self and prefabRoot before it handles each component; relative paths resolve
  // against whatever they hold at that moment, and self must not be null then.
  Object* self = nullptr;
  Object* prefabRoot = nullptr;
  Json encodeObject(const Object* o) override { return o ? Json(o->path()) : Json(nullptr); }
  std::string decodeObject(const Json& v, Object*& out) override {
    out = nullptr;
    if (v.is_null()) return {};
    if (!v.is_string()) return "expected an object path, got " + std::string(v.type_name());
    std::string p = v.get<std::string>();
    if (p.rfind("./", 0) == 0 || p == ".") {
      out = p == "." ? self : self->findChild(p.substr(2));
    } else if (p.rfind("~/", 0) == 0 || p == "~") {
      // Outside a prefab copy, "~/a" falls back to a search from the scene root, but a bare "~"
      // has no object to name and ends in the error below.
      Object* base = prefabRoot ? prefabRoot : nullptr;
      if (p == "~") out = base;
      else if (base) out = base->findChild(p.substr(2));
      else out = scene_.find(p.substr(2));
    } else {
      out = scene_.find(p);
      // Kept objects are the second choice, so an object in the scene being built wins over a kept
      // one with the same path.
      if (!out) out = scene_.engine().scenes().kept().find(p);
    }
    if (!out) return "\"" + p + "\" names nothing";
    return {};
  }
  std::string componentTypeName(const Component& c) override { return c.typeName(); }
  Component* findComponent(Object& o, std::string_view typeName) override { return o.getComponent(typeName); }

 private:
  Scene& scene_;
};

// The complete set of keys an object spec may hold. object() refuses others, so a key it learns to
// read has to be added here too.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "euler", "scale", "prefab", "components", "children"};

}  // namespace

// The state of a single build: object() fills pending, merged and activeFlags, then fields() works
// through them. Nothing here empties the lists, so each document needs a fresh one.
class SceneBuild {
 public:
  SceneBuild(SceneLoader& l, Engine& e, Scene& s, std::string file) : loader(l), engine(e), scene(s), file(std::move(file)) {}

  std::string fail(const Object* o, const std::string& where, const std::string& msg) {
    std::string line = file + ": object '" + (o ? o->path() : std::string("?")) + "'";
    if (!where.empty()) line += ": " + where;
    return line + ": " + msg;
  }

  // Overlays a scene object's keys on a prefab's root spec.
  static Json merge(const Json& base, const Json& over) {
    // Works on a copy, because base is the cached prefab that other instances share.
    Json out = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
      if (it.key() == "prefab") continue;
      if (it.key() == "components" && out.contains("components") && it.value().is_array()) {
        for (const auto& c : it.value()) {
          bool merged = false;
          for (auto& existing : out["components"]) {
            // Components pair up by type, and the overlay replaces single fields: a prefab
            // component with a=1, b=2 under an overlay with b=5 ends as a=1, b=5. The first
            // component of that type takes the change; a type the prefab lacks is appended.
            if (existing.is_object() && c.is_object() && existing.value("type", "") == c.value("type", "")) {
              for (auto f = c.begin(); f != c.end(); ++f) existing[f.key()] = f.value();
              merged = true;
              break;
            }
          }
          if (!merged) out["components"].push_back(c);
        }
      } else if (it.key() == "children" && out.contains("children") && it.value().is_array() && out["children"].is_array()) {
        // A child named like one of the prefab's overlays that one, to any depth; others are added.
        for (const auto& c : it.value()) {
          Json* same = nullptr;
          // A child that brings its own prefab is added as a new object, even when its name
          // matches one here.
          if (c.is_object() && c.contains("name") && c["name"].is_string() && !c.contains("prefab")) {
            for (auto& existing : out["children"]) {
              if (existing.is_object() && existing.contains("name") && existing["name"] == c["name"]) {
                same = &existing;
                break;
              }
            }
          }
          if (same) *same = merge(*same, c);
          else out["children"].push_back(c);
        }
      } else {
        out[it.key()] = it.value();
      }
    }
    return out;
  }

  // Creates one object and, by recursion, its children. prefabRoot is the root of the nearest
  // enclosing prefab copy, or null outside one.
  std::string object(const Json& specIn, Object* parent, Object* prefabRoot, int depth) {
    // The limit also ends a prefab that contains itself, which would otherwise recurse without
    // end.
    if (depth > 64) return file + ": objects nested deeper than 64 levels";
    if (!specIn.is_object()) return file + ": under '" + (parent ? parent->path() : std::string("/")) + "': an object must be a JSON object";
    const Json* spec = &specIn;
    bool isPrefabRoot = false;
    if (spec->contains("prefab")) {
      if (!(*spec)["prefab"].is_string()) return file + ": under '" + (parent ? parent->path() : std::string("/")) + "': prefab: expected a string";
      const Json* prefab = nullptr;
      if (auto e = loader.loadPrefab((*spec)["prefab"].get<std::string>(), prefab); !e.empty()) return file + ": " + e;
      // Each merged spec gets its own heap block: pending keeps pointers into it, and those must
      // hold while the vector grows.
      merged.push_back(std::make_unique<Json>(merge(*prefab, *spec)));
      spec = merged.back().get();
      isPrefabRoot = true;
    }
    if (!spec->contains("name") || !(*spec)["name"].is_string()) {
      return file + ": under '" + (parent ? parent->path() : std::string("/")) + "': every object needs a \"name\" string";
    }
    Object& o = scene.createObject((*spec)["name"].get<std::string>(), parent);
    // From here down "~" means this object; a prefab nested in another one takes over for its own
    // subtree.
    if (isPrefabRoot) prefabRoot = &o;
    for (auto it = spec->begin(); it != spec->end(); ++it) {
      bool known = false;
      for (const char* k : kObjectKeys) known = known || it.key() == k;
      if (!known) return fail(&o, "", "unknown key \"" + it.key() + "\"");
    }
    NullCodec none;
    if (spec->contains("tag")) {
      std::string tag;
      if (auto e = decodeValue((*spec)["tag"], tag, none); !e.empty()) return fail(&o, "tag", e);
      o.setTag(tag);
    }
    if (spec->contains("layer")) {
      int layer = 0;
      if (auto e = decodeValue((*spec)["layer"], layer, none); !e.empty()) return fail(&o, "layer", e);
      if (layer < 0 || layer > 31) return fail(&o, "layer", "must be 0..31");
      o.setLayer(layer);
    }
    Vec3 v;
    if (spec->contains("position")) {
      if (auto e = decodeValue((*spec)["position"], v, none); !e.empty()) return fail(&o, "position", e);
      if (!finite(v)) return fail(&o, "position", "not a finite number");
      o.transform().setLocalPosition(v);
    }
    if (spec->contains("euler")) {
      if (auto e = decodeValue((*spec)["euler"], v, none); !e.empty()) return fail(&o, "euler", e);
      if (!finite(v)) return fail(&o, "euler", "not a finite number");
      o.transform().setLocalEulerAngles(v);
    }
    if (spec->contains("scale")) {
      if (auto e = decodeValue((*spec)["scale"], v, none); !e.empty()) return fail(&o, "scale", e);
      if (!finite(v)) return fail(&o, "scale", "not a finite number");
      o.transform().setLocalScale(v);
    }
    if (spec->contains("components")) {
      const Json& comps = (*spec)["components"];
      if (!comps.is_array()) return fail(&o, "components", "expected an array");
      for (const auto& c : comps) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return fail(&o, "components", "each component needs a \"type\" string");
        const std::string type = c["type"].get<std::string>();
        const TypeInfo* info = engine.registry().find(type);
        if (!info) return fail(&o, "", "unknown component '" + type + "'");
        Component* comp = type == "Transform" ? &o.transform() : o.addComponent(*info);
        if (!comp) return fail(&o, "", "component '" + type + "' cannot be added from data");
        if (c.contains("enabled")) {
          if (!c["enabled"].is_boolean()) return fail(&o, type + ".enabled", "expected a bool");
          comp->setEnabled(c["enabled"].get<bool>());
        }
        // Only the type and the enabled flag are handled now. Field values wait, as they may refer
        // to objects that have not been created yet.
        pending.push_back({comp, &c, &o, prefabRoot});
      }
    }
    if (spec->contains("children")) {
      const Json& kids = (*spec)["children"];
      if (!kids.is_array()) return fail(&o, "children", "expected an array");
      for (const auto& k : kids) {
        if (auto e = object(k, &o, prefabRoot, depth + 1); !e.empty()) return e;
      }
    }
    if (spec->contains("active")) {
      if (!(*spec)["active"].is_boolean()) return fail(&o, "active", "expected a bool");
      // Recorded after the children, so a child's flag is applied before its parent's.
      activeFlags.emplace_back(&o, (*spec)["active"].get<bool>());
    }
    return {};
  }

  // Second pass: sets the queued fields in creation order, then applies the active flags. Call it
  // once, after object() has succeeded for the whole document.
  std::string fields() {
    BuildCodec codec(scene);
    for (auto& p : pending) {
      codec.self = p.object;
      codec.prefabRoot = p.prefabRoot;
      const TypeInfo* info = p.component->typeInfo();
      for (auto it = p.spec->begin(); it != p.spec->end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        const FieldInfo* f = info->field(it.key());
        if (!f) return fail(p.object, info->name + "." + it.key(), "unknown field");
        if (!f->set) return fail(p.object, info->name + "." + it.key(), "the field is read-only");
        if (auto e = f->set(*p.component, it.value(), codec); !e.empty()) return fail(p.object, info->name + "." + it.key(), e);
      }
      // Runs once the component's own fields are in, so a check can compare several of them;
      // components later in the queue are still unset.
      if (info->validate) {
        if (auto e = info->validate(*p.component); !e.empty()) return fail(p.object, info->name, e);
      }
    }
    // Active flags come last, when the field values have been set and checked.
    for (auto& [o, on] : activeFlags) o->setActive(on);
    return {};
  }

  static bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

  struct NullCodec : RefCodec {
    Json encodeObject(const Object*) override { return nullptr; }
    std::string decodeObject(const Json&, Object*& out) override {
      out = nullptr;
      return "references are not allowed here";
    }
    std::string componentTypeName(const Component& c) override { return c.typeName(); }
    Component* findComponent(Object&, std::string_view) override { return nullptr; }
  };

  SceneLoader& loader;
  Engine& engine;
  Scene& scene;
  std::string file;
  std::vector<Pending> pending;
  std::vector<std::unique_ptr<Json>> merged;
  std::vector<std::pair<Object*, bool>> activeFlags;
};

// On error the objects created so far stay in scene. Top-level keys other than objects, name and
// comment are refused, which turns a misspelt key into an error instead of silence.
std::string SceneLoader::buildInto(Engine& engine, Scene& scene, const Json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    return file + ": expected {\"objects\": [...]}";
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "objects" && it.key() != "name" && it.key() != "comment") return file + ": unknown key \"" + it.key() + "\"";
  }
  SceneBuild b(*this, engine, scene, file);
  for (const auto& o : doc["objects"]) {
    if (auto e = b.object(o, nullptr, nullptr, 0); !e.empty()) return e;
  }
  return b.fields();
}

std::unique_ptr<Scene> SceneLoader::build(Engine& engine, const std::string& name, int index, const std::string& text,
                                          std::string& error) {
  const std::string file = "assets/scenes/" + name + ".json";
  Json doc;
  if (auto e = parseJsonText(text, doc); !e.empty()) {
    error = file + ": not valid JSON: " + e;
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(engine, name, index);
  std::string e;
  try {
    e = buildInto(engine, *scene, doc, file);
  } catch (const std::exception& ex) {
    // Sizes the allocator refuses and the like: the file is refused, the process goes on.
    e = file + ": " + ex.what();
  }
  if (!e.empty()) {
    error = e;
    // The half-built scene never went live: its objects only need their memory back.
    std::vector<Object*> roots;
    // The pointers are copied first so the loop below does not walk scene->roots() while objects
    // are being destroyed.
    for (auto& r : scene->roots()) roots.push_back(r.get());
    for (Object* r : roots) engine.destroyNow(*r);
    engine.flushDestroyed();
    return nullptr;
  }
  return scene;
}

// Wraps the prefab name in a one-object document and builds it in a temporary scene, so a failed
// build leaves the target scene untouched. Plain paths inside the prefab are therefore looked up
// in that temporary scene and then among the kept objects, not in the target scene.
Object* SceneLoader::instantiatePrefab(Engine& engine, Scene& scene, const std::string& prefab, Object* parent, std::string& error) {
  Scene holding(engine, "holding", -1);
  Json doc = Json{{"objects", Json::array({Json{{"prefab", prefab}}})}};
  if (auto e = buildInto(engine, holding, doc, "assets/prefabs/" + prefab + ".json"); !e.empty()) {
    error = e;
    engine.log().error(e, "data");
    std::vector<Object*> roots;
    for (auto& r : holding.roots()) roots.push_back(r.get());
    for (Object* r : roots) engine.destroyNow(*r);
    engine.flushDestroyed();
    return nullptr;
  }
  return &scene.adopt(holding, *holding.roots().front(), parent);
}

}  // namespace cc
