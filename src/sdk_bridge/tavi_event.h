#pragma once
#include <cstdint>
#include <utility>

#include "sdk_bridge/multicast.h"
#include "sdk_bridge/tavi_group_records.h"
#include "sdk_bridge/tavi_records.h"
#include "sdk_bridge/tavi_text.h"

namespace Tavi {

#define TAVI_UNPAREN(...) __VA_ARGS__

// The events of the hub, in declaration order: X(event, handler type, raiser, (arguments)).
// The crash-report queries (8 and 9 of the forty) answer and stand apart below. Arguments of
// the member events, in order: feedback (flag, desc); check update (newApkSize, newFeature,
// patchSize, status, updateDownloadUrl, updateMethod); app download progress (receiveDataLen,
// totalDataLen); app download state (state, errorCode, errorMsg); dax download progress (url,
// receiveDataLen, totalDataLen); dax download state (url, state, errorCode, errorMsg); js
// callback (jsParams); web progress (url, progress).
#define TAVI_EVENTS(X)                                                                                   \
  X(LoginEvent, LoginDelegate, HandleLoginNotify, (const LoginRet&))                                     \
  X(WakeupEvent, WakeupDelegate, HandleWakeupNofify, (const WakeupRet&))                                 \
  X(ShareEvent, ShareDelegate, HandleShareNofify, (const ShareRet&))                                     \
  X(RelationEvent, RelationDelegate, HandleRelationNofify, (const RelationRet&))                         \
  X(NearbyEvent, NearbyDelegate, HandleLocationNotify, (const RelationRet&))                             \
  X(LocateEvent, LocateDelegate, HandleLocationGotNotify, (const LocationRet&))                          \
  X(FeedbackEvent, FeedbackDelegate, HandleFeedbackNotify, (int, const Text&))                           \
  X(ShowADEvent, ShowADDelegate, HandleShowADNotify, (const ADRet&))                                     \
  X(QueryGroupEvent, QueryGroupDelegate, HandleQueryGroupInfoNotify, (const GroupRet&))                  \
  X(CreateYxGroupEvent, CreateYxGroupDelegate, HandleCreateYxGroupNotify, (const GroupRet&))             \
  X(JoinYxGroupEvent, JoinYxGroupDelegate, HandleJoinYxGroupNotify, (const GroupRet&))                   \
  X(RealNameAuthEvent, RealNameAuthDelegate, HandleRealNameAuthNotify, (const RealNameAuthRet&))         \
  X(JoinKestoGroupEvent, JoinKestoGroupDelegate, HandleJoinKestoGroupNotify, (const GroupRet&))          \
  X(WebviewEvent, WebviewDelegate, HandleWebviewNotify, (const WebviewRet&))                             \
  X(QueryYxGroupStatusEvent, QueryYxGroupStatusDelegate, HandleQueryYxGroupStatusNotify, (const GroupRet&)) \
  X(AddYxCardEvent, AddYxCardDelegate, HandleAddYxCardNotify, (const CardRet&))                          \
  X(ADBackPressedEvent, ADBackPressedDelegate, HandleADBackPressedNotify, (const ADRet&))                \
  X(BindGroupEvent, BindGroupDelegate, HandleBindGroupNotify, (const GroupRet&))                         \
  X(UnbindGroupEvent, UnbindGroupDelegate, HandleUnbindGroupNotify, (const GroupRet&))                   \
  X(QueryKestoGroupKeyEvent, QueryKestoGroupKeyDelegate, HandleQueryGroupKeyNotify, (const GroupRet&))   \
  X(OnCreateGroupV2Event, OnCreateGroupV2Delegate, HandleCreateGroupV2Notify, (const GroupRet&))         \
  X(OnJoinGroupV2Event, OnJoinGroupV2Delegate, HandleJoinGroupV2Notify, (const GroupRet&))               \
  X(QueryGroupInfoV2Event, OnQueryGroupInfoV2Delegate, HandleQueryGroupInfoV2Notify, (const GroupRet&))  \
  X(UnbindGroupV2Event, OnUnbindGroupV2Delegate, HandleUnbindGroupV2Notify, (const GroupRet&))           \
  X(GetGroupCodeV2Event, OnGetGroupCodeV2Delegate, HandleGetGroupCodeV2Notify, (const GroupRet&))        \
  X(QueryBindGuildV2Event, OnQueryBindGuildV2Delegate, HandleQueryBindGuildV2Notify, (const GroupRet&))  \
  X(BindExistGroupV2Event, OnBindExistGroupV2Delegate, HandleBindExistGroupV2Notify, (const GroupRet&))  \
  X(GetGroupListV2Event, OnGetGroupListV2Delegate, HandleGetGroupListV2Notify, (const GroupRet&))        \
  X(RemindGuildLeaderV2Event, OnRemindGuildLeaderV2Delegate, HandleRemindGuildLeaderV2Notify, (const GroupRet&)) \
  X(CheckUpdateEvent, CheckUpdateDelegate, HandleCheckNeedUpdateInfo,                                    \
    (std::int64_t, const Text&, std::int64_t, int, const Text&, int))                                    \
  X(DownloadAppProgressEvent, DownloadAppProgressDelegate, HandleDownloadAppProgressChanged,             \
    (std::int64_t, std::int64_t))                                                                        \
  X(DownloadAppStateEvent, DownloadAppStateDelegate, HandleDownloadAppStateChanged,                      \
    (int, int, const Text&))                                                                             \
  X(DownloadDaxProgressEvent, DownloadDaxProgressDelegate, HandleDownloadDaxProgressChanged,             \
    (const Text&, std::int64_t, std::int64_t))                                                           \
  X(DownloadDaxStateEvent, DownloadDaxStateDelegate, HandleDownloadDaxStateChanged,                      \
    (const Text&, int, int, const Text&))                                                                \
  X(OnJsCallbackEvent, OnJsCallbackDelegate, HandleJsCallbackEvent, (const Text&))              \
  X(OnWebProgressChangedEvent, OnWebProgressChangedDelegate, HandleWebProgressChanged,                   \
    (const Text&, float))                                                                                \
  X(OnWebCloseEvent, OnWebCloseDelegate, HandleWebClose, ())                                             \
  X(OnLocationGotCountryFromIPEvent, OnLocationGotCountryFromIPDelegate, HandleLocationGotCountryFromIP, \
    (const CountryFromIPRet&))

#define TAVI_EVENT_DELEGATE(event, delegate, raiser, args) using delegate = std::function<void args>;
TAVI_EVENTS(TAVI_EVENT_DELEGATE)
#undef TAVI_EVENT_DELEGATE
using CrashReportMessageDelegate = std::function<Text()>;
using CrashReportDataDelegate = std::function<Bytes()>;

// The SDK event hub: one event per kind of result message, raised on the main thread when a
// message of that kind is dispatched (the two crash-report queries answer on the adapter's
// thread instead). A handler that throws is logged and ends that raise. Made on first use and
// kept for the whole run.
class TaviEvent {
 public:
  static TaviEvent& Instance();

#define TAVI_EVENT_MEMBER(event, delegate, raiser, args)                  \
  Multicast<TAVI_UNPAREN args> event{#event, AfterHandlerFailure::SkipTheRest}; \
  template <class... A>                                                   \
  void raiser(A&&... a) const {                                           \
    event.Raise(std::forward<A>(a)...);                                   \
  }
  TAVI_EVENTS(TAVI_EVENT_MEMBER)
#undef TAVI_EVENT_MEMBER

  // What the crash-report queries answer: the last handler's answer; "" (and no bytes) when
  // nothing subscribes or a handler fails.
  Query<Text> CrashReportMessageEvent{"CrashReportMessageEvent", Text("")};
  Query<Bytes> CrashReportDataEvent{"CrashReportDataEvent", Bytes()};
  Text HandleCrashMessageNotify() const { return CrashReportMessageEvent.Ask(); }
  Bytes HandleCrashDataNotify() const { return CrashReportDataEvent.Ask(); }

 private:
  TaviEvent() = default;
};

}  // namespace Tavi
