#include "native/standin/control_document.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace standin {
namespace {

std::string Where(std::string_view section, const char* key) {
  return section.empty() ? std::string(key) : std::string(section) + "." + key;
}

}  // namespace

std::optional<ControlDocument> ControlDocument::Load(const std::filesystem::path& file, std::string& error) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return ControlDocument();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::optional<ControlDocument> document = FromText(text.str(), error);
  if (!document) error = file.string() + ": " + error;
  return document;
}

std::optional<ControlDocument> ControlDocument::FromText(std::string_view text, std::string& error) {
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    error = "the control document is not JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    error = "the control document is not a JSON object";
    return std::nullopt;
  }
  return ControlDocument(std::move(parsed));
}

const nlohmann::json* ControlDocument::Member(std::string_view name) const {
  const auto it = document_.find(name);
  return it == document_.end() ? nullptr : &*it;
}

std::string ControlDocument::Account() const {
  const nlohmann::json* account = Member("account");
  if (account && account->is_string() && !account->get_ref<const std::string&>().empty())
    return account->get<std::string>();
  return "player";
}

bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, bool& out,
                std::string& error) {
  const auto it = section.find(key);
  if (it == section.end()) return true;
  if (!it->is_boolean()) {
    error = Where(sectionName, key) + " must be true or false";
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, int& out,
                std::string& error) {
  const auto it = section.find(key);
  if (it == section.end()) return true;
  const bool fits = (it->is_number_integer() && !it->is_number_unsigned() &&
                     it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                     it->get<std::int64_t>() <= std::numeric_limits<int>::max()) ||
                    (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<int>::max());
  if (!fits) {
    error = Where(sectionName, key) + " must be a 32-bit integer";
    return false;
  }
  out = static_cast<int>(it->get<std::int64_t>());
  return true;
}

bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, std::string& out,
                std::string& error) {
  const auto it = section.find(key);
  if (it == section.end()) return true;
  if (!it->is_string()) {
    error = Where(sectionName, key) + " must be a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace standin
