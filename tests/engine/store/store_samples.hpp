/*
 * Gives the store tests one shared set of values and the two halves of a round trip. writeSamples
 * puts the set into a store and expectSamples checks it, either on the same store or on one
 * reopened from its file. Both walk the table from storeSamples, so a new row is written and
 * checked without further changes.
 */
#pragma once
// A table of values that stress a store: extremes of each type, awkward keys and texts.
#include "engine/store/memory_store.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace cc::test {

struct StoreSample {
  std::string key;
  StoreValue value;
};

// Keys must be unique: a repeated key would be overwritten by its later row, and the check of the
// earlier row would fail.
inline std::vector<StoreSample> storeSamples() {
  using namespace std::string_literals;
  const float inf = std::numeric_limits<float>::infinity();
  // The s suffix keeps characters after a zero byte: "a\0b"s has three, where a plain literal
  // would be cut to one.
  return {
      {"Level", 3},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"Volume", 0.75f},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"negativeZero", -0.0f},
      {"infinite", -inf},
      {"notANumber", std::numeric_limits<float>::quiet_NaN()},
      {"name", "Driver"s},
      {"emptyText", ""s},
      {"unicode", "Fahrer \xC3\xBC \xE2\x82\xAC \xF0\x9F\x9A\x9A"s},
      {"textWithNul", "a\0b"s},
      {"k'); DROP TABLE prefs; --\"", "v' OR '1'='1; \"quoted\""s},
      {"key\0nul"s, 5},
      {"", 9},
  };
}

inline void writeSamples(Store& store) {
  for (const StoreSample& s : storeSamples()) {
    // Picks the setter by the type held in the variant; whatever is neither int nor float goes to
    // setString.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) store.setInt(s.key, v);
          else if constexpr (std::is_same_v<T, float>) store.setFloat(s.key, v);
          else store.setString(s.key, v);
        },
        s.value);
  }
}

// Every sample reads back exactly with its own type and as the fallback with the others.
inline void expectSamples(const Store& store) {
  for (const StoreSample& s : storeSamples()) {
    SCOPED_TRACE("key \"" + s.key + "\"");
    EXPECT_TRUE(store.hasKey(s.key));
    if (const int* i = std::get_if<int>(&s.value)) {
      // The fallbacks -7, 4.5 and "fallback" appear nowhere in the table, so a fallback cannot be
      // mistaken for a stored value.
      EXPECT_EQ(store.getInt(s.key, -7), *i);
      EXPECT_EQ(store.getFloat(s.key, 4.5f), 4.5f);
      EXPECT_EQ(store.getString(s.key, "fallback"), "fallback");
    } else if (const float* f = std::get_if<float>(&s.value)) {
      const float got = store.getFloat(s.key, 4.5f);
      // NaN compares unequal even to itself, so it needs its own check.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(got));
      } else {
        // Comparing bits catches a lost sign, since -0.0f == 0.0f is true.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(*f)) << got;
      }
      EXPECT_EQ(store.getInt(s.key, -7), -7);
      EXPECT_EQ(store.getString(s.key, "fallback"), "fallback");
    } else {
      EXPECT_EQ(store.getString(s.key, "fallback"), std::get<std::string>(s.value));
      EXPECT_EQ(store.getInt(s.key, -7), -7);
      EXPECT_EQ(store.getFloat(s.key, 4.5f), 4.5f);
    }
  }
}

}  // namespace cc::test
