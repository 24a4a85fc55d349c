/*
 * Chooses a JSON form for each value from its static type, at compile time, and recurses through
 * vectors, arrays and records. A record's describe() fills a RecordFields table once, whose
 * closures lead back into encodeValue and decodeValue for each field. Decoding returns an error
 * text, empty on success, and outer levels put their index or field name in front, as in "points:
 * [2]: expected an array of numbers, got null". Object lookups and component type names are left
 * to the RefCodec passed along.
 */
#pragma once
// Conversion of configured values to and from JSON, used by scene files, template copies and the
// automation protocol. References go through a RefCodec so that each user decides what a
// reference looks like (a scene path, an id inside a copied template...).
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace cc {

using Json = nlohmann::json;

class RefCodec {
 public:
  virtual ~RefCodec() = default;
  // Must accept nullptr: an empty object reference is passed straight through by encodeValue.
  virtual Json encodeObject(const Object* o) = 0;
  // Sets `out` (nullptr for a JSON null); returns an error text when the value names nothing.
  virtual std::string decodeObject(const Json& v, Object*& out) = 0;
  // The registered type name of a component, used when writing component references.
  virtual std::string componentTypeName(const Component& c) = 0;
  // Finds a component by registered type name on an object.
  virtual Component* findComponent(Object& o, std::string_view typeName) = 0;
};

// Records (plain structs of configured values) list their fields through describe().
template <class R>
class RecordFields;

// Satisfied by a static describe() that takes the type's own RecordFields; nothing has to be
// registered elsewhere.
template <class T>
concept DescribedRecord = requires(RecordFields<T>& f) { T::describe(f); };

// Enums may give names through an ADL function `enumNames(E)` returning a span of names;
// otherwise they travel as integers.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { enumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

// These traits recognise a template whatever its arguments, which a plain is_same test cannot do.
// IsRef also exposes the referenced type.
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

// Declared ahead because the closures in RecordFields::add call them, while their bodies in turn
// use the field tables.
template <class T>
Json encodeValue(const T& v, RefCodec& codec);
template <class T>
std::string decodeValue(const Json& j, T& out, RefCodec& codec);

template <class R>
class RecordFields {
 public:
  // Hides the field's own type behind two functions, so fields of different types fit in one list.
  struct Entry {
    std::string name;
    std::function<Json(const R&, RefCodec&)> get;
    std::function<std::string(const Json&, R&, RefCodec&)> set;
  };
  // The member pointer fixes V, and with it the branch that encodes and decodes the field.
  // Returning the table lets describe() chain its calls.
  template <class V>
  RecordFields& add(std::string name, V R::*member) {
    entries.push_back({std::move(name), [member](const R& r, RefCodec& c) { return encodeValue(r.*member, c); },
                       [member](const Json& j, R& r, RefCodec& c) { return decodeValue(j, r.*member, c); }});
    return *this;
  }
  std::vector<Entry> entries;
};

template <class R>
const RecordFields<R>& recordFields() {
  // Built on first use and shared by all later calls, so describe() must not depend on state that
  // changes at run time.
  static const RecordFields<R> fields = [] {
    RecordFields<R> f;
    R::describe(f);
    return f;
  }();
  return fields;
}

namespace detail {
inline std::string expected(const char* what, const Json& j) {
  return std::string("expected ") + what + ", got " + (j.is_null() ? "null" : j.type_name());
}
// Accepts minCount to N numbers. Elements that are not given keep what the caller put into out,
// which is how defaults work; callers pass a scratch buffer, so a failure halfway leaves the real
// value untouched.
template <std::size_t N>
std::string decodeFloats(const Json& j, float* out, std::size_t minCount) {
  if (!j.is_array() || j.size() < minCount || j.size() > N) return expected("an array of numbers", j) + (j.is_array() ? " of size " + std::to_string(j.size()) : "");
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (auto e = jsonFinite(j[i], out[i]); !e.empty()) return "element " + std::to_string(i) + ": " + e;
  }
  return {};
}
}  // namespace detail

template <class T>
Json encodeValue(const T& v, RefCodec& codec) {
  // Exact type matches, not categories: a short or an unsigned int fits no branch and stops at the
  // static_assert.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t> ||
                std::is_same_v<T, Json>) {
    (void)codec;
    return Json(v);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return Json::array({v.x, v.y});
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return Json::array({v.x, v.y, v.z});
  } else if constexpr (std::is_same_v<T, Color>) {
    return Json::array({v.r, v.g, v.b, v.a});
  } else if constexpr (std::is_same_v<T, Quat>) {
    // Rotations travel as three Euler angles and are rebuilt with Quat::euler, so the four
    // quaternion components do not appear in the JSON.
    Vec3 e = v.eulerAngles();
    return Json::array({e.x, e.y, e.z});
  } else if constexpr (NamedEnum<T>) {
    auto names = enumNames(v);
    // Names are looked up by numeric value, so a named enum must count up from 0 in the order of
    // its names. A negative value turns into a huge index and is written as a plain integer, like
    // any other value without a name.
    auto i = static_cast<std::size_t>(v);
    return i < names.size() ? Json(std::string(names[i])) : Json(static_cast<int>(v));
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int>(v));
  } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(encodeValue(e, codec));
    return a;
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    auto* p = v.get();
    if constexpr (std::is_same_v<Target, Object>) {
      return codec.encodeObject(p);
    } else {
      // Checked here because the object of an empty component reference cannot be asked for.
      if (!p) return Json(nullptr);
      return Json{{"path", codec.encodeObject(&p->object())}, {"component", codec.componentTypeName(*p)}};
    }
  } else if constexpr (DescribedRecord<T>) {
    Json o = Json::object();
    for (const auto& e : recordFields<T>().entries) o[e.name] = e.get(v, codec);
    return o;
  } else {
    // The condition depends on T, so it fails only when an unsupported type really reaches this
    // branch.
    static_assert(sizeof(T) == 0, "type cannot be a configured value");
  }
}

template <class T>
std::string decodeValue(const Json& j, T& out, RefCodec& codec) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return detail::expected("a bool", j);
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    return jsonInteger(j, out);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return jsonFinite(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return detail::expected("a string", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    float f[2] = {0, 0};
    if (auto e = detail::decodeFloats<2>(j, f, 2); !e.empty()) return e;
    out = {f[0], f[1]};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    float f[3] = {0, 0, 0};
    if (auto e = detail::decodeFloats<3>(j, f, 3); !e.empty()) return e;
    out = {f[0], f[1], f[2]};
  } else if constexpr (std::is_same_v<T, Color>) {
    // Alpha is optional: [1, 0, 0] is read as opaque red, with the preset 1 as its fourth value.
    float f[4] = {1, 1, 1, 1};
    if (auto e = detail::decodeFloats<4>(j, f, 3); !e.empty()) return e;
    out = {f[0], f[1], f[2], f[3]};
  } else if constexpr (std::is_same_v<T, Quat>) {
    float f[3] = {0, 0, 0};
    if (auto e = detail::decodeFloats<3>(j, f, 3); !e.empty()) return e;
    out = Quat::euler(f[0], f[1], f[2]);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (j.is_string()) {
        // The argument only selects the overload, so enumNames must return the same list for every
        // value of the enum.
        auto names = enumNames(T{});
        for (std::size_t i = 0; i < names.size(); ++i) {
          // The match is exact, including case, and the position becomes the value: with names
          // {"A", "B"}, "B" gives 1.
          if (names[i] == j.get<std::string>()) {
            out = static_cast<T>(i);
            return {};
          }
        }
        return "unknown name \"" + j.get<std::string>() + "\"";
      }
    }
    // A string for an enum without names also ends here, as does a number with a fraction part
    // such as 1.0.
    if (!j.is_number_integer()) return detail::expected("an enum name or integer", j);
    int v = 0;
    if (auto e = jsonInteger(j, v); !e.empty()) return e;
    if constexpr (NamedEnum<T>) {
      // Only the named values exist: another number would be a value the code never handles.
      if (v < 0 || static_cast<std::size_t>(v) >= enumNames(T{}).size()) return "no value " + std::to_string(v) + " (0 to " + std::to_string(enumNames(T{}).size() - 1) + ")";
    }
    out = static_cast<T>(v);
  } else if constexpr (IsStdVector<T>::value) {
    if (!j.is_array()) return detail::expected("an array", j);
    // Filled aside and moved in at the end, so an error in one element leaves the old vector
    // whole. The new elements start from their defaults, not from the old contents.
    T tmp(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (auto e = decodeValue(j[i], tmp[i], codec); !e.empty()) return "[" + std::to_string(i) + "]: " + e;
    }
    out = std::move(tmp);
  } else if constexpr (IsStdArray<T>::value) {
    if (!j.is_array()) return detail::expected("an array", j);
    if (j.size() > out.size()) return "expected at most " + std::to_string(out.size()) + " elements";
    // Starts from the current contents, so a shorter JSON array changes only the front: {1, 2, 3}
    // read from [9] becomes {9, 2, 3}.
    T tmp = out;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (auto e = decodeValue(j[i], tmp[i], codec); !e.empty()) return "[" + std::to_string(i) + "]: " + e;
    }
    out = tmp;
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    if (j.is_null()) {
      out = nullptr;
      return {};
    }
    if constexpr (std::is_same_v<Target, Object>) {
      Object* o = nullptr;
      if (auto e = codec.decodeObject(j, o); !e.empty()) return e;
      out = o;
    } else {
      // A component reference: {"path": ..., "component": "Type"} or just the object's path, in
      // which case the first component of the field's type is taken.
      const Json& pathPart = (j.is_object() && j.contains("path")) ? j["path"] : j;
      Object* o = nullptr;
      if (auto e = codec.decodeObject(pathPart, o); !e.empty()) return e;
      // A null path clears the reference even when a component name is given.
      if (!o) {
        out = nullptr;
        return {};
      }
      Target* found = nullptr;
      if (j.is_object() && j.contains("component")) {
        if (!j["component"].is_string()) return detail::expected("a component type name", j["component"]);
        Component* c = codec.findComponent(*o, j["component"].get<std::string>());
        // The cast yields null both for a missing component and for one of another class, so the
        // two cases share one message.
        found = dynamic_cast<Target*>(c);
        if (!found) return "object \"" + o->name() + "\" has no component " + j["component"].get<std::string>() + " of the field's type";
      } else {
        // Without a component name the field's own type decides, so no registered name is needed.
        found = o->getComponent<Target>();
        if (!found) return "object \"" + o->name() + "\" has no component of the field's type";
      }
      out = found;
    }
  } else if constexpr (DescribedRecord<T>) {
    if (!j.is_object()) return detail::expected("an object", j);
    const auto& fields = recordFields<T>().entries;
    // Walks the JSON keys, not the fields: fields that are absent keep their current values, and a
    // misspelt key is reported instead of being ignored. Values are written directly into out, so
    // an error leaves the fields handled before it already changed.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const auto& e : fields) {
        if (e.name == it.key()) {
          known = true;
          if (auto err = e.set(it.value(), out, codec); !err.empty()) return it.key() + ": " + err;
        }
      }
      if (!known) return "unknown field \"" + it.key() + "\"";
    }
  } else {
    static_assert(sizeof(T) == 0, "type cannot be a configured value");
  }
  return {};
}

}  // namespace cc
