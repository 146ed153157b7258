/*
 * Links C++ field types to the JSON that fills them: FieldTraits gives a type its FieldKind at
 * compile time, and a ReadField overload converts the value at run time. Registering a field uses
 * both, so a new field type needs an entry in each or the registration does not compile. The
 * templates for component handles and lists build on the readers for object paths and for single
 * elements.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/handle.h"
#include "platform/json/json.h"
#include "platform/math.h"

namespace eng {

// Names of shared content, kept apart from free strings so the data lint can resolve them.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};
// Has the same shape as TemplateRef but is a type of its own, so overloads and traits can tell a
// clip name from a template name.
struct ClipRef {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const ClipRef&, const ClipRef&) = default;
};
struct ControllerRef {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const ControllerRef&, const ControllerRef&) = default;
};

// Float stands for both float and double. Object is a reference to a game object, ComponentOf a
// handle to a component found on one. List says nothing about its element type.
enum class FieldKind { Int, Float, Bool, String, Vec2, Vec3, Color, Object, ComponentOf, Template, Clip, Controller, List };

// Resolves an object path written in the same data file: the first segment names one of the
// file's root objects ("Canvas/PanelGame/Title").
struct FieldContext {
  // May be empty, in which case no path resolves. It returns null for an unknown path, and must
  // not keep the view, which points into a string local to the reader.
  std::function<GameObject*(std::string_view path)> resolve;
};

// Declared without a body, so a field of an unlisted type stops the build instead of failing when
// data is read. The second parameter gives the Handle specialisation a place for its condition.
template <class M, class = void>
struct FieldTraits;
template <> struct FieldTraits<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldTraits<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<double> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldTraits<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldTraits<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldTraits<TemplateRef> { static constexpr FieldKind kind = FieldKind::Template; };
template <> struct FieldTraits<ClipRef> { static constexpr FieldKind kind = FieldKind::Clip; };
template <> struct FieldTraits<ControllerRef> { static constexpr FieldKind kind = FieldKind::Controller; };
template <> struct FieldTraits<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
// Objects are not components; the short circuit keeps GameObject from being asked while it is
// still an incomplete type.
template <class T>
inline constexpr bool kIsComponentType =
    std::conjunction_v<std::negation<std::is_same<T, GameObject>>, std::is_base_of<Component, T>>;

// Applies only when T derives from Component; testing that needs the full definition of T wherever
// such a field is registered.
template <class T>
struct FieldTraits<Handle<T>, std::enable_if_t<kIsComponentType<T>>> {
  static constexpr FieldKind kind = FieldKind::ComponentOf;
};
// Matches any element type, even one with no reader; the missing reader stops the build once the
// list's own ReadField is used.
template <class T>
struct FieldTraits<std::vector<T>> { static constexpr FieldKind kind = FieldKind::List; };

using FieldJson = Json;

// These share one signature so that generic code can call whichever fits the type of `out`. Of the
// plain overloads, only the one for ObjectRef uses the context.
bool ReadField(const FieldJson& v, int& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, float& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, double& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, bool& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, std::string& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, Vec2& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, Vec3& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, Color& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, TemplateRef& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, ClipRef& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, ControllerRef& out, const FieldContext&, std::string& error);
bool ReadField(const FieldJson& v, ObjectRef& out, const FieldContext& ctx, std::string& error);

// Finds the first component of T on the object; declared here, defined with GameObject.
template <class T>
T* FirstComponentOf(GameObject& object);

// Reads an object path first, then replaces the object with its first component of type T. Null
// clears the handle, but an object without such a component is an error. When an object holds
// several, data can reach only the first.
template <class T, class = std::enable_if_t<kIsComponentType<T>>>
bool ReadField(const FieldJson& v, Handle<T>& out, const FieldContext& ctx, std::string& error) {
  ObjectRef ref;
  if (!ReadField(v, ref, ctx, error)) return false;
  if (!ref) {
    out = nullptr;
    return true;
  }
  T* component = FirstComponentOf<T>(*ref.get());
  if (!component) {
    // By now v can only be a string, so dump() prints the path quoted and escaped.
    error = "the object at " + v.dump() + " has no component of the field's type";
    return false;
  }
  out = component;
  return true;
}

// Reads the whole list or changes nothing: items collect in a separate vector that replaces `out`
// only after the last one succeeds. An empty list is valid and empties the field. T must be
// default-constructible.
template <class T>
bool ReadField(const FieldJson& v, std::vector<T>& out, const FieldContext& ctx, std::string& error) {
  if (!v.is_array()) {
    error = "expected a list";
    return false;
  }
  std::vector<T> items(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (!ReadField(v[i], items[i], ctx, error)) {
      // Nested lists stack their prefixes: a bad item 2 inside list 1 is reported as "[1]: [2]:
      // expected ...".
      error = "[" + std::to_string(i) + "]: " + error;
      return false;
    }
  }
  out = std::move(items);
  return true;
}

}  // namespace eng
