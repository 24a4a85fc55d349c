#pragma once
// Reflection: per component type a factory, its configured fields and its methods callable by
// name. The scene loader, template copies, delayed calls, UI bindings and automation use it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

struct FieldInfo {
  std::string name;
  std::function<Json(const Component&, RefCodec&)> get;
  std::function<std::string(Component&, const Json&, RefCodec&)> set;  // empty set: read-only
  bool configured = true;  // part of scene data and template copies (properties are not)
};

// A method takes no argument or one bool, int, float or string, and may return a value.
struct MethodInfo {
  std::string name;
  enum class Arg { None, Bool, Int, Float, String } arg = Arg::None;
  std::function<Json(Component&, const Json&)> call;  // argument already checked
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<bool(const Component&)> isInstance;
  bool isBehaviour = false;
  bool hasUpdate = false, hasLateUpdate = false, hasFixedUpdate = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Called after the scene loader has set the configured values; returns an error text when the
  // values are impossible (the loader then refuses the file).
  std::function<std::string(const Component&)> validate;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
};

class Registry;

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(Registry& reg, TypeInfo& info) : reg_(reg), info_(info) {}

  template <class V, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& field(std::string name, V C::*member) {
    info_.fields.push_back({std::move(name),
                            [member](const Component& c, RefCodec& codec) { return encodeValue(static_cast<const T&>(c).*member, codec); },
                            [member](Component& c, const Json& j, RefCodec& codec) { return decodeValue(j, static_cast<T&>(c).*member, codec); },
                            true});
    return *this;
  }

  // A value read and written through functions (not part of scene data unless `configured`).
  template <class G, class S>
  TypeBuilder& property(std::string name, G getter, S setter, bool configured = false) {
    FieldInfo f;
    f.name = std::move(name);
    f.configured = configured;
    f.get = [getter](const Component& c, RefCodec& codec) { return encodeValue(std::invoke(getter, static_cast<const T&>(c)), codec); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      f.set = [setter](Component& c, const Json& j, RefCodec& codec) {
        using V = std::remove_cvref_t<decltype(std::invoke(getter, static_cast<const T&>(c)))>;
        V v{};
        if (auto e = decodeValue(j, v, codec); !e.empty()) return e;
        std::invoke(setter, static_cast<T&>(c), v);
        return std::string();
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class G>
  TypeBuilder& readOnly(std::string name, G getter) { return property(std::move(name), getter, nullptr); }

  template <class C, class R>
    requires std::is_base_of_v<C, T>
  TypeBuilder& method(std::string name, R (C::*fn)()) {
    info_.methods.push_back({std::move(name), MethodInfo::Arg::None, [fn](Component& c, const Json&) {
                               return wrapResult([&] { return (static_cast<T&>(c).*fn)(); });
                             }});
    return *this;
  }
  template <class C, class R, class A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& method(std::string name, R (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    MethodInfo m{std::move(name), argKind<Arg>(), {}};
    m.call = [fn](Component& c, const Json& j) {
      Arg a = j.get<Arg>();
      return wrapResult([&] { return (static_cast<T&>(c).*fn)(a); });
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  // Refuses values of the field added last outside lo..hi (each element of a list): counts that
  // allocate or loop, and rates or sizes a frame could not keep up with.
  TypeBuilder& range(double lo, double hi) {
    FieldInfo& f = info_.fields.back();
    if (auto inner = f.set) {
      f.set = [inner, lo, hi](Component& c, const Json& j, RefCodec& codec) {
        if (auto e = jsonWithin(j, lo, hi); !e.empty()) return e;
        return inner(c, j, codec);
      };
    }
    return *this;
  }
  TypeBuilder& validate(std::function<std::string(const T&)> v) {
    info_.validate = [v](const Component& c) { return v(static_cast<const T&>(c)); };
    return *this;
  }
  // Inherits the fields and methods already registered for a base type.
  template <class B>
  TypeBuilder& base();

 private:
  template <class F>
  static Json wrapResult(F&& f) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
      f();
      return Json(nullptr);
    } else if constexpr (std::is_arithmetic_v<R> || std::is_same_v<R, std::string>) {
      return Json(f());
    } else {
      f();
      return Json(nullptr);
    }
  }
  template <class A>
  static constexpr MethodInfo::Arg argKind() {
    if constexpr (std::is_same_v<A, bool>) return MethodInfo::Arg::Bool;
    else if constexpr (std::is_integral_v<A>) return MethodInfo::Arg::Int;
    else if constexpr (std::is_floating_point_v<A>) return MethodInfo::Arg::Float;
    else if constexpr (std::is_same_v<A, std::string>) return MethodInfo::Arg::String;
    else static_assert(sizeof(A) == 0, "method argument must be bool, int, float or std::string");
  }
  Registry& reg_;
  TypeInfo& info_;
};

class Registry {
 public:
  template <class T>
  TypeBuilder<T> add(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      info->isBehaviour = true;
      info->hasUpdate = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
      info->hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
      info->hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
    }
    TypeInfo& ref = *info;
    byName_[name] = info.get();
    byType_[info->type] = info.get();
    types_.push_back(std::move(info));
    return TypeBuilder<T>(*this, ref);
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(const std::type_info& t) const;
  template <class T>
  const TypeInfo* find() const { return find(typeid(T)); }
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  // Calls a method by name with an optional argument, converting numbers as a control would.
  // Returns an error text, or empty with `result` set.
  std::string call(Component& c, std::string_view method, const Json& arg, Json* result = nullptr) const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>);
  if (const TypeInfo* b = reg_.template find<B>()) {
    info_.fields.insert(info_.fields.begin(), b->fields.begin(), b->fields.end());
    for (const auto& m : b->methods) info_.methods.push_back(m);
  }
  return *this;
}

// Registers the core's own component types.
void registerCoreTypes(Registry& reg);

}  // namespace cc
