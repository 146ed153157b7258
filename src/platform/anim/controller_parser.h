#pragma once
#include <string>

#include "platform/anim/animation_controller.h"
#include "platform/json/json.h"

namespace eng {

// Reads a controller document strictly: unknown members, wrong types, unknown state or
// parameter names and keys out of order are errors. On failure returns false, leaves `out`
// untouched and puts one line naming the place into `error`: the path, and with `places` (from
// the parse of the document) the line and column where it was written.
//
// {
//   "parameters": {"isOut": false},                     optional bool parameters, defaults
//   "layers": [{
//     "name": "Base",                                   optional
//     "defaultState": "Idle",                           optional; else the first state
//     "states": [{
//       "name": "Idle", "length": 1.5,                  seconds, above 0
//       "loop": false, "speed": 1,                      optional
//       "tracks": [{"path": "Body", "property": "position",
//                   "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.5, "value": [0, 1, 0]}]}],
//       "events": [{"time": 0.5, "call": "MethodName"}],
//       "transitions": [{"to": "Next", "at": "end"}, {"to": "Out", "when": "isOut", "is": true}]
//     }]
//   }]
// }
//
// Track properties and their values: position / scale [x, y, z]; anchored [x, y];
// color [r, g, b(, a)] or "#RRGGBB(AA)"; alpha / groupAlpha a number; active a bool.
bool ParseController(const Json& document, AnimationController& out, std::string& error,
                     const JsonPlaces* places = nullptr);

}  // namespace eng
