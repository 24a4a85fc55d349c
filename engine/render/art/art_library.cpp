/*
 * Turns a model name into parts: the name is split into kind, form and an optional body suffix,
 * the kind is looked up in a list kept in the order of adding, and its builder fills the caller's
 * model. A name that fails a check leaves an empty model and, if asked for, a reason. The flags of
 * a Kind steer both what build() accepts and what names() lists, so a new sort of form has to be
 * taught to both.
 */
#include "engine/render/art/art_library.hpp"

#include <algorithm>
#include <charconv>
#include "engine/render/art/art_kit.hpp"

namespace cc {

namespace {

void buildMapArrow(int, std::string_view, ArtModel& m) {
  // A flat triangle pointing +z, 1 m across.
  m.add("arrow", MeshBuilder::frustum(0.5f, 0, 0.1f, 3, true, false), Color::white(),
        art::at({0, 0.05f, 0}, {0, -90, 0}, {1.2f, 1, 0.8f}));
}

// "gate or gate:finish"
std::string forms(std::string_view kindName, const ArtLibrary::Kind& kind) {
  std::string out;
  if (kind.bare) out = std::string(kindName);
  for (const std::string& w : kind.words) out += (out.empty() ? "" : " or ") + std::string(kindName) + ":" + w;
  return out;
}

}  // namespace

ArtLibrary::ArtLibrary() { add("map_arrow", Kind{buildMapArrow}); }

// Replacing in place keeps the kind's position in names(). Either path can overwrite or move
// stored kinds, so a pointer from find() holds only until the next add().
void ArtLibrary::add(std::string kind, Kind spec) {
  for (auto& [name, k] : kinds_) {
    if (name == kind) {
      k = std::move(spec);
      return;
    }
  }
  kinds_.emplace_back(std::move(kind), std::move(spec));
}

const ArtLibrary::Kind* ArtLibrary::find(std::string_view kind) const {
  for (const auto& [name, k] : kinds_)
    if (name == kind) return &k;
  return nullptr;
}

bool ArtLibrary::contains(std::string_view kind) const { return find(kind) != nullptr; }

bool ArtLibrary::build(std::string_view name, ArtModel& out, std::string* error) const {
  out = ArtModel{};
  auto fail = [&](const std::string& why) {
    if (error) *error = "art model \"" + std::string(name) + "\": " + why;
    out = ArtModel{};
    return false;
  };
  // "kind[:form][:body]"
  std::string_view rest = name;
  bool body = false;
  // The body suffix goes first, so the colon search sees only kind and form: "truck:2:body"
  // becomes kind "truck" with form "2".
  if (rest.ends_with(":body")) {
    body = true;
    rest.remove_suffix(5);
  }
  const size_t colon = rest.find(':');
  const std::string_view kindName = rest.substr(0, colon);
  const std::string_view form = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  const Kind* kind = find(kindName);
  if (!kind || !kind->build) return fail("unknown model");
  if (form.find(':') != std::string_view::npos) return fail("the only suffix is \":body\"");
  if (body && !kind->vehicle) return fail("\":body\" is for vehicles only");
  int look = -1;
  std::string_view word;
  // Tests for the colon, not for an empty form: "gate" lands here, while "gate:" goes on to the
  // form checks.
  if (colon == std::string_view::npos) {
    if (!kind->bare) return fail("use " + forms(kindName, *kind));
    if (kind->looks > 0) look = 0;
  } else if (std::find(kind->words.begin(), kind->words.end(), form) != kind->words.end()) {
    word = form;
  } else if (kind->looks > 0) {
    int v = -1;
    auto r = std::from_chars(form.data(), form.data() + form.size(), v);
    // The number must use up the whole form, so "2x" is refused; with three looks "3" is refused
    // too, and the message gives 0..2.
    if (r.ec != std::errc() || r.ptr != form.data() + form.size() || v < 0 || v >= kind->looks)
      return fail("number out of range (0.." + std::to_string(kind->looks - 1) + ")");
    look = v;
  } else if (!kind->words.empty()) {
    return fail("use " + forms(kindName, *kind));
  } else {
    int v = 0;
    auto r = std::from_chars(form.data(), form.data() + form.size(), v);
    const bool number = r.ec == std::errc() && r.ptr == form.data() + form.size();
    return fail(number ? "this model has no number" : "the only suffix is \":body\"");
  }
  kind->build(look, word, out);
  out.name = std::string(name);
  // Only the wheel parts go; wheelPositions and wheelRadius stay, so the caller can still place
  // its own wheels.
  if (body) std::erase_if(out.parts, [](const ArtPart& p) { return p.role == ArtRole::Wheel; });
  return true;
}

std::vector<std::string> ArtLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, k] : kinds_) {
    if (k.looks > 0) {
      for (int i = 0; i < k.looks; ++i) out.push_back(name + ":" + std::to_string(i));
    } else if (k.bare) {
      out.push_back(name);
    }
    for (const std::string& w : k.words) out.push_back(name + ":" + w);
  }
  return out;
}

}  // namespace cc
