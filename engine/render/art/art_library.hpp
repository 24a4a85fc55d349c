#pragma once
// Procedural models built by name. The library is a catalogue of kinds, each with a builder; the
// render service holds one per engine, and the game registers its models at start. Names:
//   kind          the kind's first look (or its only form)
//   kind:N        look N of a kind with `looks` > 0 (0..looks-1)
//   kind:word     a word form the kind lists ("gate:finish", "wheel:truck")
//   ...:body      for vehicle kinds: the model without its wheels (the vehicle turns its own)
// The engine registers only what its own components draw (map_arrow, the mini-map's marker).
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/render/art/art_model.hpp"

namespace cc {

class ArtLibrary {
 public:
  // Look number (-1 for a word form or an unnumbered kind) and the word ("" unless a word form).
  using Builder = std::function<void(int look, std::string_view word, ArtModel& out)>;
  struct Kind {
    Kind(Builder b, int n = 0, std::vector<std::string> w = {}, bool plain = true, bool isVehicle = false)
        : build(std::move(b)), looks(n), words(std::move(w)), bare(plain), vehicle(isVehicle) {}
    Builder build;
    int looks = 0;                   // numbered looks; 0: the kind takes no number
    std::vector<std::string> words;  // word forms after the colon
    bool bare = true;                // the plain kind name is a model (look 0 when numbered)
    bool vehicle = false;            // takes ":body"
  };

  ArtLibrary();  // with the engine's own kinds
  // Adds or replaces a kind (the part of a name before the first colon).
  void add(std::string kind, Kind spec);
  bool contains(std::string_view kind) const;

  // False with a one-line reason for an unknown name, number or form.
  bool build(std::string_view name, ArtModel& out, std::string* error = nullptr) const;
  // Every buildable name (each look and form once, without ":body"), in the order kinds were added.
  std::vector<std::string> names() const;

 private:
  std::vector<std::pair<std::string, Kind>> kinds_;
  const Kind* find(std::string_view kind) const;
};

}  // namespace cc
