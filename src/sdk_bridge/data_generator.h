#pragma once
#include <string_view>

#include "sdk_bridge/callback_states.h"
#include "sdk_bridge/tavi_group_records.h"
#include "sdk_bridge/tavi_records.h"

namespace Tavi {

// The desktop simulation's results: one success and one failure sample per kind of SDK
// result, handed out as the settings ask, with the setting's code in the failure's flag. The
// settings are read once, when the generator is made; the samples are made once and changed in
// place by each choice.
class DataGenerator {
 public:
  // The generator over the control document's settings, read at first use; all success
  // when there is none.
  static DataGenerator& Instance();
  explicit DataGenerator(CallbackStates states);

  // The code a setting names: 0 for "" or a text not starting with "eFlag"; a name that is no
  // flag logs a warning and gives 0.
  static int ParseConfig(std::string_view setting);

  const LoginRet& LoginData();
  const RealNameAuthRet& AuthData();
  const ShareRet& ShareData();
  const RelationRet& RelationData();
  // None unless the wake-up setting names a flag.
  const WakeupRet* WakeupData();
  const GroupRet& GroupData();
  const CardRet& CardData();
  const LocationRet& LocationData();
  const RelationRet& nearbyData();
  const RelationRet& cleanLocationData() const { return cleanLocation_; }
  const WebviewRet& openwebviewRet() const { return webview_; }

  const CallbackStates& states() const { return states_; }

 private:
  template <class Record>
  Record& Choose(const std::string& setting, Record& success, Record& failure);

  CallbackStates states_;
  LoginRet loginSuccess_, loginFailure_;
  RealNameAuthRet authSuccess_, authFailure_;
  ShareRet shareSuccess_, shareFailure_;
  RelationRet relationSuccess_, relationFailure_;
  WakeupRet wakeup_;
  GroupRet groupSuccess_, groupFailure_;
  CardRet cardSuccess_, cardFailure_;
  LocationRet locationSuccess_, locationFailure_;
  RelationRet nearbySuccess_, nearbyFailure_;
  RelationRet cleanLocation_;
  WebviewRet webview_;
};

}  // namespace Tavi
