// The scene loader with structure-aware mutation: inputs are scene files; the mutator parses
// them and changes one value, key or component at a time, using the registry's own type and
// field names, so most runs reach the fields and the scene's first frames instead of stopping
// at a JSON syntax error. A built scene goes live for two frames, then is dropped.
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/data/json_text.hpp"
#include "engine/platform/platform.hpp"
#include "tests/fuzz/fuzz_engine.hpp"

using cc::Json;

namespace {

const std::vector<std::string>& names() {
  static const std::vector<std::string> n = cc::fuzz::registryNames();
  return n;
}

// Values that have broken loaders before: limits of int and float, huge counts, odd shapes.
Json edgeValue(std::minstd_rand& rng) {
  static const Json values[] = {0, -1, 1, 2, 3, 255, 65536, 2147483647, -2147483648LL, 4294967296LL, 9.3e18, 0.5, -0.0, 1e9,
                                1e39, -1e39, 1e300, 3.4028235e38, 1e-45, "", "x", nullptr, true, false, Json::array(),
                                Json::object(), Json::array({1, 2, 3}), Json::array({1e39, 0, 0}), "./", "~/", "Canvas"};
  return values[rng() % std::size(values)];
}

void collect(Json& j, std::vector<Json*>& out) {
  out.push_back(&j);
  if (j.is_structured()) {
    for (auto& v : j) collect(v, out);
  }
}

void mutate(Json& doc, std::minstd_rand& rng) {
  std::vector<Json*> nodes;
  collect(doc, nodes);
  Json& n = *nodes[rng() % nodes.size()];
  const std::string& name = names()[rng() % names().size()];
  switch (rng() % 8) {
    case 0:
      n = edgeValue(rng);
      break;
    case 1:  // a real type or field name where a string was
      n = name;
      break;
    case 2:
      if (n.is_object()) n[name] = edgeValue(rng);
      else n = edgeValue(rng);
      break;
    case 3:
      if (n.is_object() && !n.empty()) {
        auto it = n.begin();
        std::advance(it, static_cast<long>(rng() % n.size()));
        n.erase(it);
      }
      break;
    case 4:
      if (n.is_array() && !n.empty()) n.push_back(n[rng() % n.size()]);
      break;
    case 5:
      if (n.is_array() && !n.empty()) n.erase(n.begin() + static_cast<long>(rng() % n.size()));
      break;
    case 6:  // a component of a random type with one field set
      if (n.is_object() && n.contains("name")) {
        Json c = {{"type", names()[rng() % names().size()]}};
        c[names()[rng() % names().size()]] = edgeValue(rng);
        n["components"].is_array() ? n["components"].push_back(c) : void(n["components"] = Json::array({c}));
      }
      break;
    default:
      if (n.is_number()) n = n.get<double>() * static_cast<double>(1 << (rng() % 31)) * ((rng() & 1) ? -1 : 1);
      else n = *nodes[rng() % nodes.size()];  // a copy of another part of the file
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand rng(seed | 1u);
  Json doc;
  if ((rng() % 16) == 0 || !cc::parseJsonText(cc::fuzz::text(data, size), doc).empty()) return LLVMFuzzerMutate(data, size, maxSize);
  const int rounds = 1 + static_cast<int>(rng() % 3);
  for (int i = 0; i < rounds; ++i) mutate(doc, rng);
  const std::string out = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

// Small seeds beside the real scenes: per registered type, one object holding that component with
// every configured field at its default, so each field's reader is one mutation away.
void writeTypeSeeds(const std::filesystem::path& dir) {
  cc::Engine& e = cc::fuzz::engine();
  cc::PathCodec codec(e);
  for (const auto& t : e.registry().types()) {
    if (!t->create || t->name == "Transform") continue;
    std::unique_ptr<cc::Component> c = t->create();
    Json comp = {{"type", t->name}};
    for (const auto& f : t->fields) {
      if (!f.configured || !f.set) continue;
      Json v = f.get(*c, codec);
      if (!v.is_null()) comp[f.name] = v;
    }
    const Json doc = {{"objects", Json::array({{{"name", "A"}, {"components", Json::array({comp})}, {"children", Json::array({{{"name", "B"}}})}}})}};
    cc::fuzz::writeFile(dir / "types" / (t->name + ".json"), doc.dump());
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const auto dir = cc::fuzz::prepareFolder(); !dir.empty()) {
    std::string dict;
    for (const std::string& n : names()) dict += "\"" + n + "\"\n";
    cc::fuzz::writeFile(dir / "scene.dict", dict);
    writeTypeSeeds(dir);
    cc::fuzz::resetEngine();
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cc::Engine& e = cc::fuzz::engine();
  std::string error;
  auto scene = e.scenes().source()->build(e, "fuzz", -1, cc::fuzz::text(data, size), error);
  if (!scene) return 0;
  e.scenes().switchTo(std::move(scene));
  for (int i = 0; i < 2 && !e.platform().quitRequested(); ++i) e.frame(1.0f / 60.0f);
  // Back to nothing, with nothing kept across loads: the next input starts from the same state.
  cc::fuzz::dropScene();
  if (e.platform().quitRequested()) cc::fuzz::resetEngine();
  cc::fuzz::finishInput();
  return 0;
}
