/*
 * Builds the JSON that goes out with an operation's parameters. Records with a Fields() list are
 * converted by walking that list, while message types and buttons name their members by hand in
 * ToJson() and share Typed() for the common "type" member. Both ways turn texts into JSON through
 * Value(), so an absent text becomes null and an empty one stays an empty string.
 */
#include "sdk_bridge/tavi_params.h"

#include <type_traits>

namespace Tavi {
namespace {

eng::Json Value(const Text& text) { return text ? eng::Json(*text) : eng::Json(nullptr); }

// Covers bool, integers, floating-point numbers and enumerations. A record field of another kind,
// such as a list, needs its own overload before FieldsJson can take it.
template <class T>
eng::Json Value(const T& number) requires std::is_arithmetic_v<T> || std::is_enum_v<T> {
  if constexpr (std::is_enum_v<T>) {
    // The cast sends an enumeration as its number: eIDType_IDCards goes out as its integer value,
    // not as a name.
    return static_cast<std::int32_t>(number);
  } else {
    return number;
  }
}

// Writes each listed field under its first name, defaults included, so a receiver gets the same
// set of members whatever the caller has set.
template <class T>
eng::Json FieldsJson(const T& record) {
  eng::Json object = eng::Json::object();
  std::apply([&](const auto&... field) { ((object[field.name] = Value(record.*field.member)), ...); }, T::Fields());
  return object;
}

// The members are written after "type", so one that is itself named "type" would replace it.
eng::Json Typed(const Text& type, std::initializer_list<std::pair<const char*, eng::Json>> members) {
  eng::Json object = eng::Json::object();
  object["type"] = Value(type);
  for (const auto& [name, value] : members) object[name] = value;
  return object;
}

}  // namespace

eng::Json ParamsJson(const RealNameAuthInfo& info) { return FieldsJson(info); }
eng::Json ParamsJson(const LocalMessageAndroid& message) { return FieldsJson(message); }

// Also serves TypeInfoText, which does not override it and so yields only its type.
eng::Json YxMessageTypeInfo::ToJson() const { return Typed(type, {}); }
eng::Json TypeInfoImage::ToJson() const {
  return Typed(type, {{"pictureUrl", Value(pictureUrl)}, {"height", height}, {"width", width}});
}
eng::Json TypeInfoVideo::ToJson() const {
  return Typed(
      type, {{"pictureUrl", Value(pictureUrl)}, {"height", height}, {"width", width}, {"mediaUrl", Value(mediaUrl)}});
}
eng::Json TypeInfoLink::ToJson() const {
  return Typed(type, {{"pictureUrl", Value(pictureUrl)}, {"targetUrl", Value(targetUrl)}});
}

eng::Json YxMessageButton::ToJson() const { return Typed(type, {}); }
eng::Json ButtonApp::ToJson() const { return Typed(type, {{"name", Value(name)}, {"messageExt", Value(messageExt)}}); }
eng::Json ButtonWebview::ToJson() const {
  return Typed(type, {{"name", Value(name)}, {"webViewUrl", Value(webViewUrl)}});
}
eng::Json ButtonRankView::ToJson() const {
  return Typed(type, {{"name", Value(name)},
                      {"title", Value(title)},
                      {"rankViewButtonName", Value(rankViewButtonName)},
                      {"messageExt", Value(messageExt)}});
}

}  // namespace Tavi
