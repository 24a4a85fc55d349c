#pragma once
// Scene and prefab files (JSON) -> objects. A bad file fails as a whole with one line naming the
// file, the object path and the field; nothing of it reaches the running scene.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/scene_manager.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

class SceneLoader : public SceneSource {
 public:
  explicit SceneLoader(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

  // Scene names are file names under assets/scenes without ".json" ("samples/driving_min").
  std::string read(const std::string& name, std::string& text) override;
  std::unique_ptr<Scene> build(Engine& engine, const std::string& name, int index, const std::string& text,
                               std::string& error) override;
  // Builds the objects of a JSON document {"objects": [...]} into `scene` (which may be live).
  std::string buildInto(Engine& engine, Scene& scene, const Json& doc, const std::string& file);
  // A copy of a prefab from assets/prefabs/<name>.json, under `parent` (or a root).
  Object* instantiatePrefab(Engine& engine, Scene& scene, const std::string& prefab, Object* parent, std::string& error);

  // Reads the scene list file (assets/scenes/scenes.json: {"scenes": ["main_menu", ...]}).
  std::string readSceneList(std::vector<std::string>& out);
  const std::filesystem::path& assetDir() const { return assetDir_; }

  static bool safeName(const std::string& name);

 private:
  friend class SceneBuild;
  std::string loadPrefab(const std::string& name, const Json*& out);
  std::filesystem::path assetDir_;
  std::unordered_map<std::string, Json> prefabs_;
};

// Writes references as scene paths (used by automation answers).
class PathCodec : public RefCodec {
 public:
  explicit PathCodec(Engine& engine) : engine_(engine) {}
  Json encodeObject(const Object* o) override;
  std::string decodeObject(const Json& v, Object*& out) override;
  std::string componentTypeName(const Component& c) override { return c.typeName(); }
  Component* findComponent(Object& o, std::string_view typeName) override { return o.getComponent(typeName); }

 private:
  Engine& engine_;
};

}  // namespace cc
