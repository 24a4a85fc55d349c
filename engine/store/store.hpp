#pragma once
// Persistent key-value store of the game's progress and settings. Each key holds one value of
// one type, the type of its last write; a read with another type answers the fallback, so a
// key is never silently reinterpreted.
#include <string>
#include <string_view>

namespace cc {

class Store {
public:
  virtual ~Store() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;

  // False while the key's latest value is held in memory only, because saving it failed (a full
  // disk, a read-only store); stores that never save anywhere answer true.
  virtual bool isSaved(std::string_view key) const {
    (void)key;
    return true;
  }

  // A hint, called at scene loads: a good moment for slow housekeeping.
  virtual void checkpoint() {}
};

}  // namespace cc
