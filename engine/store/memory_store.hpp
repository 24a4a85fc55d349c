#pragma once
// The store kept in memory only: the tests' store, and the cache behind the SQLite store.
#include "engine/store/store.hpp"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace cc {

using StoreValue = std::variant<int, float, std::string>;

class MemoryStore : public Store {
public:
  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;

  // Typed access used by the SQLite store to load and re-save values.
  std::optional<StoreValue> value(std::string_view key) const;
  void set(std::string_view key, StoreValue value);
  std::size_t size() const { return values_.size(); }

private:
  std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace cc
