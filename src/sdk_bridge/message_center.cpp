/*
 * Carries SDK messages from the adapter's threads to handlers on the main thread. Consume parses a
 * message and either answers a crash query on the spot or queues the message under its handler's
 * name. Step calls DispatchNext, which pops one entry, finds its handler and runs it. The queue is
 * the state shared by the two sides, so refusals are queued too and get logged on the main thread.
 * The component itself only has to exist in the world for dispatching to go on.
 */
#include "sdk_bridge/message_center.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/component_type.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/storage/text_safety.h"
#include "platform/world.h"
#include "sdk_bridge/data_generator.h"
#include "sdk_bridge/message_handlers.h"
#include "sdk_bridge/message_queue.h"
#include "sdk_bridge/safe_reader_error.h"
#include "sdk_bridge/tavi_event.h"
#include "sdk_bridge/tavi_util.h"

namespace Tavi {
namespace {

constexpr const char* kBridgeObject = "TAVICallbackBridge";

char* CopyAnswer(const Text& answer) {
  if (!answer) return nullptr;
  // The extra byte holds the terminator, so an empty answer is still a one-byte buffer and differs
  // from null, which stands for no answer or a failed allocation.
  char* buffer = static_cast<char*>(std::malloc(answer->size() + 1));
  if (buffer) std::memcpy(buffer, answer->c_str(), answer->size() + 1);
  return buffer;
}

// The crash data as text; "" when there is none or it is not UTF-8.
Text Utf8Text(const Bytes& bytes) {
  if (!bytes) return std::string();
  std::string text(bytes->begin(), bytes->end());
  // An embedded NUL is refused because the answer leaves as a C string and would be cut off there.
  return eng::IsValidUtf8(text) && text.find('\0') == std::string::npos ? text : std::string();
}

// The handler name and, when present, the flag: what may be logged of a message.
std::string Summary(const QueuedMessage& queued) {
  std::string summary = queued.method;
  const auto flag = queued.message.find("flag");
  if (flag != queued.message.end() && flag->is_number_integer()) summary += " flag " + flag->dump();
  return summary;
}

}  // namespace

char* MessageCenter::MessageConsumer(const char* message) {
  return CopyAnswer(Consume(message ? std::string_view(message) : std::string_view()));
}

Text MessageCenter::Consume(std::string_view text) {
  MessageQueue& queue = MessageQueue::Shared();
  try {
    // Empty text, JSON that is not an object, and a missing or empty TaviMethod are ignored
    // without a log line. Broken JSON and a TaviMethod of another type are queued as refusals.
    if (text.empty()) return std::string();
    QueuedMessage queued;
    std::string error;
    if (!eng::ParseJson(text, queued.message, error)) {
      queue.Push({"", {}, "a message that is not JSON (" + SafeReaderError(error) + ")"});
      return std::string();
    }
    if (!queued.message.is_object()) return std::string();
    const auto method = queued.message.find("TaviMethod");
    if (method == queued.message.end()) return std::string();
    if (!method->is_string()) {
      queue.Push({"", {}, "a message whose TaviMethod is not a text"});
      return std::string();
    }
    queued.method = method->get<std::string>();
    if (queued.method.empty()) return std::string();
    // The crash queries need their answer in this very return, so they run on the calling thread
    // and never wait for a frame. Their handlers must not count on being on the main thread.
    if (queued.method == "OnCrashExtMessageNotify") return TaviEvent::Instance().HandleCrashMessageNotify();
    if (queued.method == "OnCrashExtDataNotify") return Utf8Text(TaviEvent::Instance().HandleCrashDataNotify());
    queue.Push(std::move(queued));
  } catch (const std::exception& e) {
    // Turns a standard exception into a logged refusal, so that it does not travel out through the
    // C callback into the adapter.
    queue.Push({"", {}, std::string("a message the callback could not take (") + e.what() + ")"});
  }
  return std::string();
}

// True means an entry was taken, even if it was dropped, so a loop that runs until false empties
// the queue.
bool MessageCenter::DispatchNext() {
  std::optional<QueuedMessage> next = MessageQueue::Shared().Pop();
  if (!next) return false;
  // Tested before the handler lookup, because a refused entry has an empty method and would
  // otherwise be reported as an unknown handler, losing its reason.
  if (!next->refusal.empty()) {
    eng::LogWarning("MessageCenter dropped " + next->refusal);
    return true;
  }
  const MessageHandler* handler = FindHandler(next->method);
  if (!handler) {
    eng::LogWarning("MessageCenter dropped a message for no known handler: " + eng::PrintableForLog(next->method));
    return true;
  }
  TaviUtil::Log("MessageCenter receive : " + Summary(*next));
  try {
    handler->handle(next->message);
  } catch (const std::exception& e) {
    // A handler that throws costs only its own message; the next frame goes on with the one after
    // it.
    eng::LogError("update json parse exception: " + next->method + ": " + e.what());
  }
  return true;
}

MessageCenter& MessageCenter::Instance(eng::World& world) {
  // The cached handle saves the search by name. When it is empty, an existing bridge object and
  // component are reused before new ones are made, which avoids a second dispatcher.
  if (MessageCenter* existing = instance_.get()) return *existing;
  eng::GameObject* bridge = world.FindByName(kBridgeObject, true);
  if (!bridge) bridge = world.CreateObject(kBridgeObject);
  bridge->MarkSurviveLoads();
  MessageCenter* center = bridge->GetComponent<MessageCenter>();
  if (!center) center = bridge->AddComponent<MessageCenter>();
  instance_ = center;
  return *center;
}

void MessageCenter::Init() { TaviUtil::Log("Init TAVICallbackBridge"); }

void MessageCenter::OnDestroyed() { TaviUtil::Log(object().name() + " OnDestroy"); }

void MessageCenter::NotifyLogin() { TaviEvent::Instance().HandleLoginNotify(DataGenerator::Instance().LoginData()); }

void MessageCenter::NotifyWakeup() {
  // No wake-up result is simulated unless the setting names one: then nothing is raised.
  if (const WakeupRet* wakeup = DataGenerator::Instance().WakeupData()) {
    TaviEvent::Instance().HandleWakeupNofify(*wakeup);
  } else {
    TaviUtil::Log("NotifyWakeup: the simulation has no wake-up result");
  }
}

}  // namespace Tavi

RS_REGISTER_COMPONENT(Tavi::MessageCenter, "Tavi.MessageCenter") {}
