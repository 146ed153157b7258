/*
 * Replaces a label's authored text with its translation from a shared text table. The first frame
 * stores the authored text, which stays the lookup key for each later pass; a language change
 * repeats the lookup only after that has happened.
 */
#include "ui/load_csv_dara_debug.h"

#include <chrono>
#include <memory>

#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/ui/ui_text.h"
#include "ui/load_csv_data.h"

namespace game {

void LoadCSVDara_debug::OnFirstFrame() {
  if (eng::Platform() == eng::PlatformId::IPhone) return;
  auto* label = object().GetComponent<eng::UiText>();
  if (!label) return;
  authored_ = label->text;
  translated_ = true;
  LoadCSVData_debug();
}

void LoadCSVDara_debug::FollowLanguage() {
  if (translated_) LoadCSVData_debug();
}

void LoadCSVDara_debug::LoadCSVData_debug() {
  const auto begun = std::chrono::steady_clock::now();
  eng::LogDebug("开始读取数据");
  auto* loader = object().GetComponent<LoadCSVData>();
  if (!loader) loader = object().AddComponent<LoadCSVData>();
  std::shared_ptr<const CaptionDictionary> dictionary;
  // The loader calls back before it returns, so the local captured by reference is still alive and
  // already filled when the label is written.
  loader->LoadCSV_toDirectory(kTextTableName, [&dictionary](std::shared_ptr<const CaptionDictionary> table) {
    dictionary = std::move(table);
  });
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
  eng::LogDebug("读取技能表花费:" + std::to_string(spent.count()) + "ms");
  auto* label = object().GetComponent<eng::UiText>();
  if (!label || !dictionary) return;
  // The key is the authored text, since the label may already hold a translation that matches no
  // row.
  label->text = LoadCSVData::DebugOutputGrid(authored_, *dictionary).value_or(authored_);
}

RS_REGISTER_COMPONENT(LoadCSVDara_debug, "LoadCSVDara_debug") {}

}  // namespace game
