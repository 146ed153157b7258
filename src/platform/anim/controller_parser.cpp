/*
 * Turns a JSON document into an AnimationController from the top down: parameters, then layers,
 * their states, and the tracks, events and transitions of those. One Reader is passed through all
 * steps and keeps the first error; a step that fails returns false and its callers stop. Order
 * matters: parameters are read before layers because transitions are checked against them, and a
 * state's length before its tracks and events because it bounds their times. Transition targets
 * become indices once all states of a layer are read.
 */
#include "platform/anim/controller_parser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string_view>

#include "platform/field_io.h"

namespace eng {
namespace {

struct PropertyName {
  std::string_view name;
  AnimProperty property;
};
// ReadTrack searches this table by the name written in the file, so a property without a row here
// is refused as unknown even if ReadValue has a case for it.
constexpr PropertyName kProperties[] = {
    {"position", AnimProperty::LocalPosition}, {"scale", AnimProperty::LocalScale},
    {"color", AnimProperty::Color},            {"alpha", AnimProperty::Alpha},
    {"groupAlpha", AnimProperty::GroupAlpha},  {"anchored", AnimProperty::Anchored},
    {"active", AnimProperty::Active},
};

// Keeps the first error with the place it was found ("layers[0].states[2].length").
class Reader {
 public:
  Reader(const Json& document, const JsonPlaces* places) : document_(document), places_(places) {}

  std::string error;

  // The result is false in both branches, so callers can write `return r.Fail(...)`. Only the
  // first call sets the error; later ones leave it alone, because a non-empty error is also how
  // other steps learn that something has failed. The written place is added only when AtPath finds
  // one.
  bool Fail(const std::string& at, std::string_view message) {
    if (!error.empty()) return false;
    error = at.empty() ? std::string("document") : at;
    if (places_) {
      if (const std::string written = places_->AtPath(document_, at); !written.empty()) error += " (" + written + ")";
    }
    error += ": " + std::string(message);
    return false;
  }

  // An object holding no members beyond `allowed`.
  bool Object(const Json& v, const std::string& at, std::initializer_list<std::string_view> allowed) {
    if (!v.is_object()) return Fail(at, "expected an object");
    for (auto it = v.begin(); it != v.end(); ++it)
      if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
        return Fail(Join(at, it.key()), "unknown member");
    return true;
  }

  // Null has two meanings: a required member is missing, which sets the error, or an optional one
  // is absent, which does not. Callers tell them apart by looking at the error.
  const Json* Member(const Json& object, std::string_view key, const std::string& at, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(Join(at, key), "missing");
      return nullptr;
    }
    return &*it;
  }

  bool Number(const Json& v, const std::string& at, float& out) {
    if (!v.is_number()) return Fail(at, "expected a number");
    double d = v.get<double>();
    // The range is checked on the double, before narrowing: 1e39 is finite as a double but too
    // large for a float.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return Fail(at, "number out of range");
    out = static_cast<float>(d);
    return true;
  }

  // Present members are read; absent optional ones leave `out` as it was.
  bool Number(const Json& object, std::string_view key, const std::string& at, float& out, bool required) {
    const Json* v = Member(object, key, at, required);
    // With no member, an empty error means an optional one was left out, which counts as success;
    // a missing required one has just set the error and gives false.
    return v ? Number(*v, Join(at, key), out) : error.empty();
  }
  bool String(const Json& object, std::string_view key, const std::string& at, std::string& out, bool required) {
    const Json* v = Member(object, key, at, required);
    if (!v) return error.empty();
    if (!v->is_string()) return Fail(Join(at, key), "expected a string");
    out = v->get<std::string>();
    return true;
  }
  bool Bool(const Json& object, std::string_view key, const std::string& at, bool& out, bool required) {
    const Json* v = Member(object, key, at, required);
    if (!v) return error.empty();
    if (!v->is_boolean()) return Fail(Join(at, key), "expected a bool");
    out = v->get<bool>();
    return true;
  }
  // Null stands for an absent list and for one of the wrong type. A caller that skips an optional
  // list on null must look at the error afterwards, as ReadState does in its last line.
  const Json* Array(const Json& object, std::string_view key, const std::string& at, bool required) {
    const Json* v = Member(object, key, at, required);
    if (v && !v->is_array()) {
      Fail(Join(at, key), "expected a list");
      return nullptr;
    }
    return v;
  }

  // The document itself has the empty path, so Join("", "layers") gives "layers" with no leading
  // dot, while Join("layers[0]", "name") gives "layers[0].name".
  static std::string Join(const std::string& at, std::string_view key) {
    return at.empty() ? std::string(key) : at + "." + std::string(key);
  }
  static std::string Index(const std::string& at, size_t i) { return at + "[" + std::to_string(i) + "]"; }

 private:
  // Both the document and the places are borrowed and must outlive the reader.
  const Json& document_;
  const JsonPlaces* places_;
};

// The property decides the JSON form and how many slots of the key's value are filled: three for
// position and scale, two for anchored, four for color, one for the alphas and active. Slots that
// a property does not use stay as the key was created.
bool ReadValue(Reader& r, const Json& v, const std::string& at, AnimProperty property, AnimKey& key) {
  switch (property) {
    case AnimProperty::LocalPosition:
    case AnimProperty::LocalScale:
    case AnimProperty::Anchored: {
      size_t count = property == AnimProperty::Anchored ? 2 : 3;
      if (!v.is_array() || v.size() != count)
        return r.Fail(at, count == 2 ? "expected [x, y]" : "expected [x, y, z]");
      for (size_t i = 0; i < count; ++i)
        if (!r.Number(v[i], Reader::Index(at, i), key.value[i])) return false;
      return true;
    }
    case AnimProperty::Color: {
      Color c;
      std::string why;
      // Color has its own field reader, which accepts more than one form; its message is passed on
      // under this key's place.
      if (!ReadField(v, c, FieldContext{}, why)) return r.Fail(at, why);
      key.value = {c.r, c.g, c.b, c.a};
      return true;
    }
    case AnimProperty::Alpha:
    case AnimProperty::GroupAlpha: return r.Number(v, at, key.value[0]);
    case AnimProperty::Active:
      if (!v.is_boolean()) return r.Fail(at, "expected a bool");
      key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
      return true;
  }
  return r.Fail(at, "unknown property");
}

// The property is read before the keys because it decides how each value is read. A track that
// passes has at least one key, with strictly rising times from 0 to the length. SampleTrack
// depends on this: it takes the first and last key unchecked and divides by the gap between
// neighbours.
bool ReadTrack(Reader& r, const Json& v, const std::string& at, float length, AnimTrack& track) {
  if (!r.Object(v, at, {"path", "property", "keys"})) return false;
  std::string property;
  if (!r.String(v, "path", at, track.path, false) || !r.String(v, "property", at, property, true)) return false;
  auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                            [&](const PropertyName& p) { return p.name == property; });
  if (known == std::end(kProperties)) return r.Fail(Reader::Join(at, "property"), "unknown property \"" + property + "\"");
  track.property = known->property;
  const Json* keys = r.Array(v, "keys", at, true);
  if (!keys) return false;
  if (keys->empty()) return r.Fail(Reader::Join(at, "keys"), "needs at least one key");
  for (size_t i = 0; i < keys->size(); ++i) {
    std::string kat = Reader::Index(Reader::Join(at, "keys"), i);
    const Json& k = (*keys)[i];
    AnimKey key;
    if (!r.Object(k, kat, {"time", "value"}) || !r.Number(k, "time", kat, key.time, true)) return false;
    const Json* value = r.Member(k, "value", kat, true);
    if (!value || !ReadValue(r, *value, Reader::Join(kat, "value"), track.property, key)) return false;
    // Both ends are allowed: with a length of 1.5 a key at 1.5 passes and one at 1.6 does not.
    if (key.time < 0 || key.time > length) return r.Fail(Reader::Join(kat, "time"), "outside the state's length");
    // Equal times are refused as well, so keys at 0, 0.5 and 0.5 fail at keys[2].
    if (!track.keys.empty() && key.time <= track.keys.back().time)
      return r.Fail(Reader::Join(kat, "time"), "key times must rise");
    track.keys.push_back(key);
  }
  return true;
}

// The time may lie on either end of the state. Of the method name only emptiness is checked, so a
// misspelled one passes the parser.
bool ReadEvent(Reader& r, const Json& v, const std::string& at, float length, AnimEvent& event) {
  if (!r.Object(v, at, {"time", "call"}) || !r.Number(v, "time", at, event.time, true) ||
      !r.String(v, "call", at, event.method, true))
    return false;
  if (event.time < 0 || event.time > length) return r.Fail(Reader::Join(at, "time"), "outside the state's length");
  if (event.method.empty()) return r.Fail(Reader::Join(at, "call"), "empty method name");
  return true;
}

// Transition targets are names until every state of the layer is known.
struct PendingTransition {
  std::string target;
  // Place of the "to" member, kept so that an unknown target found later can still be reported
  // where it was written.
  std::string at;
};

// Fills everything except the target index: the target's name goes into `pending` and ReadLayer
// looks it up later.
bool ReadTransition(Reader& r, const Json& v, const std::string& at, const AnimationController& controller,
                    AnimTransition& transition, PendingTransition& pending) {
  if (!r.Object(v, at, {"to", "at", "when", "is"}) || !r.String(v, "to", at, pending.target, true)) return false;
  pending.at = Reader::Join(at, "to");
  bool hasEnd = v.contains("at"), hasWhen = v.contains("when");
  // Equal flags mean that both members or neither are given. Exactly one is accepted, so {"to":
  // "Out"} alone fails here.
  if (hasEnd == hasWhen) return r.Fail(at, "needs either \"at\": \"end\" or \"when\": a bool parameter");
  if (hasEnd) {
    std::string when;
    if (!r.String(v, "at", at, when, true)) return false;
    if (when != "end") return r.Fail(Reader::Join(at, "at"), "only \"end\" is known");
    if (v.contains("is")) return r.Fail(Reader::Join(at, "is"), "belongs to a \"when\" transition");
    transition.atEnd = true;
    return true;
  }
  // When "is" is left out, the wanted value stays at the default of AnimTransition.
  if (!r.String(v, "when", at, transition.parameter, true) || !r.Bool(v, "is", at, transition.value, false))
    return false;
  // ParseController has read all parameters before the first layer, so a name not found here is
  // not declared anywhere in the document.
  if (!controller.parameters.count(transition.parameter))
    return r.Fail(Reader::Join(at, "when"), "no parameter named \"" + transition.parameter + "\"");
  return true;
}

// Adds one entry to `pending` for each transition, at the same index as in state.transitions, so
// that ReadLayer can pair them.
bool ReadState(Reader& r, const Json& v, const std::string& at, const AnimationController& controller,
               AnimState& state, std::vector<PendingTransition>& pending) {
  if (!r.Object(v, at, {"name", "length", "loop", "speed", "tracks", "events", "transitions"})) return false;
  if (!r.String(v, "name", at, state.name, true) || !r.Number(v, "length", at, state.length, true) ||
      !r.Bool(v, "loop", at, state.loop, false) || !r.Number(v, "speed", at, state.speed, false))
    return false;
  if (state.name.empty()) return r.Fail(Reader::Join(at, "name"), "empty state name");
  // Zero is refused too, since StateSampleTime takes a looping state's time modulo this length.
  if (!(state.length > 0)) return r.Fail(Reader::Join(at, "length"), "must be above 0");
  if (state.speed < 0) return r.Fail(Reader::Join(at, "speed"), "must not be negative");
  if (const Json* tracks = r.Array(v, "tracks", at, false)) {
    for (size_t i = 0; i < tracks->size(); ++i) {
      AnimTrack track;
      if (!ReadTrack(r, (*tracks)[i], Reader::Index(Reader::Join(at, "tracks"), i), state.length, track)) return false;
      state.tracks.push_back(std::move(track));
    }
  }
  if (const Json* events = r.Array(v, "events", at, false)) {
    for (size_t i = 0; i < events->size(); ++i) {
      AnimEvent event;
      if (!ReadEvent(r, (*events)[i], Reader::Index(Reader::Join(at, "events"), i), state.length, event)) return false;
      state.events.push_back(std::move(event));
    }
    // Events, unlike keys, may be written in any order. The sort is stable, so events at the same
    // time keep their written order: times 0.5, 0.2, 0.5 become 0.2, then the two at 0.5 as they
    // stood.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }
  if (const Json* transitions = r.Array(v, "transitions", at, false)) {
    for (size_t i = 0; i < transitions->size(); ++i) {
      std::string tat = Reader::Index(Reader::Join(at, "transitions"), i);
      AnimTransition transition;
      PendingTransition p;
      if (!ReadTransition(r, (*transitions)[i], tat, controller, transition, p)) return false;
      if (transition.atEnd) {
        // endTransition is negative until an end transition has been met, so a second one is
        // noticed here.
        if (state.endTransition >= 0) return r.Fail(tat, "a state has at most one transition at its end");
        // Taken before the push_back below, so the size is the index this transition is about to
        // get.
        state.endTransition = static_cast<int>(state.transitions.size());
      }
      state.transitions.push_back(transition);
      pending.push_back(std::move(p));
    }
  }
  // A list of the wrong type skipped its block above just as an absent one does; only the error
  // tells them apart.
  return r.error.empty();
}

// Works in two passes: first it reads every state, then it turns target names into indices, so a
// transition may lead to a state written further down. pending[s][t] belongs to
// states[s].transitions[t].
bool ReadLayer(Reader& r, const Json& v, const std::string& at, const AnimationController& controller, AnimLayer& layer) {
  if (!r.Object(v, at, {"name", "defaultState", "states"})) return false;
  std::string entry;
  if (!r.String(v, "name", at, layer.name, false) || !r.String(v, "defaultState", at, entry, false)) return false;
  const Json* states = r.Array(v, "states", at, true);
  if (!states) return false;
  if (states->empty()) return r.Fail(Reader::Join(at, "states"), "needs at least one state");
  std::vector<std::vector<PendingTransition>> pending(states->size());
  for (size_t i = 0; i < states->size(); ++i) {
    std::string sat = Reader::Index(Reader::Join(at, "states"), i);
    AnimState state;
    if (!ReadState(r, (*states)[i], sat, controller, state, pending[i])) return false;
    // Checked before the state is added, so the search sees only earlier states and the error
    // names the later of the two.
    if (layer.FindState(state.name) >= 0) return r.Fail(Reader::Join(sat, "name"), "state \"" + state.name + "\" twice");
    layer.states.push_back(std::move(state));
  }
  for (size_t s = 0; s < layer.states.size(); ++s) {
    auto& transitions = layer.states[s].transitions;
    for (size_t t = 0; t < transitions.size(); ++t) {
      const PendingTransition& p = pending[s][t];
      // With the states Idle and Out, the target "Out" becomes index 1; an unknown name gives a
      // negative index.
      transitions[t].target = layer.FindState(p.target);
      if (transitions[t].target < 0) return r.Fail(p.at, "no state \"" + p.target + "\" in this layer");
      // It would restart the state on every frame while the parameter holds.
      if (!transitions[t].atEnd && transitions[t].target == static_cast<int>(s))
        return r.Fail(p.at, "a bool transition may not lead back to its own state");
    }
  }
  // An empty name counts as absent, and entryState then stays as AnimLayer sets it.
  if (!entry.empty()) {
    layer.entryState = layer.FindState(entry);
    if (layer.entryState < 0) return r.Fail(Reader::Join(at, "defaultState"), "no state \"" + entry + "\" in this layer");
  }
  return true;
}

}  // namespace

// Everything is read into a local controller, which is moved into `out` as the last step. The
// steps before leave their errors in the reader, and one test ahead of the move covers them.
bool ParseController(const Json& document, AnimationController& out, std::string& error, const JsonPlaces* places) {
  Reader r(document, places);
  AnimationController controller;
  if (!r.Object(document, "", {"parameters", "layers"})) {
    error = r.error;
    return false;
  }
  if (const Json* params = r.Member(document, "parameters", "", false)) {
    if (!params->is_object()) r.Fail("parameters", "expected an object of bools");
    // The error test keeps the loop from running when "parameters" is not an object, and ends it
    // after the first member that is not a bool.
    for (auto it = params->begin(); r.error.empty() && it != params->end(); ++it) {
      if (!it.value().is_boolean()) r.Fail(Reader::Join("parameters", it.key()), "expected a bool");
      else controller.parameters[it.key()] = it.value().get<bool>();
    }
  }
  const Json* layers = r.error.empty() ? r.Array(document, "layers", "", true) : nullptr;
  if (layers && layers->empty()) r.Fail("layers", "needs at least one layer");
  for (size_t i = 0; layers && r.error.empty() && i < layers->size(); ++i) {
    AnimLayer layer;
    // A false result needs no handling here: ReadLayer has left an error, which ends the loop.
    if (ReadLayer(r, (*layers)[i], Reader::Index("layers", i), controller, layer)) controller.layers.push_back(std::move(layer));
  }
  if (!r.error.empty()) {
    error = r.error;
    return false;
  }
  out = std::move(controller);
  return true;
}

}  // namespace eng
