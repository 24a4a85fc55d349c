/*
 * Keeps values in an ordered map from key to a variant whose active member is the type last
 * written. Typed getters look for exactly that member and otherwise give the fallback, while the
 * setters all end in set().
 */
#include "engine/store/memory_store.hpp"

namespace cc {

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemoryStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // No number conversion happens: after setFloat("x", 3.0f), getInt("x", 7) gives 7.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float MemoryStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string MemoryStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(fallback);
}

void MemoryStore::setInt(std::string_view key, int value) { set(key, value); }
void MemoryStore::setFloat(std::string_view key, float value) { set(key, value); }
void MemoryStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

// Hands out a copy with its type intact; an empty optional means the key is absent.
std::optional<StoreValue> MemoryStore::value(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // Lookups compare the view directly, so a key string is built only for a new entry.
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

}  // namespace cc
