#pragma once
#include <optional>
#include <string>
#include <string_view>

// The cloud saves, one file per account under the stand-in root (orin/cloud/<OPENID>.save,
// mode 0600). File names come only from open ids of 32 of [0-9A-F].
namespace orin_standin {

bool SaveCloud(const std::string& openId, std::string_view progress);
std::optional<std::string> LoadCloud(const std::string& openId);

}  // namespace orin_standin
