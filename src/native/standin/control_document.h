#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The stand-ins' control document: one JSON object whose members each library reads for
// itself ("tavi" for the SDK adapter; "orin", "account" and "cloudSeed" for the service
// client). Absent members keep the library's defaults.
class ControlDocument {
 public:
  ControlDocument() = default;

  // A missing file is an empty document. A file that is not a JSON object gives nothing and
  // one line in `error`.
  static std::optional<ControlDocument> Load(const std::filesystem::path& file, std::string& error);
  // Text handed to a control entry.
  static std::optional<ControlDocument> FromText(std::string_view text, std::string& error);

  // The member, or null when absent.
  const nlohmann::json* Member(std::string_view name) const;
  // "account" when it is a non-empty text, else "player". The open ids of both libraries
  // derive from it, so a test switches accounts by changing it.
  std::string Account() const;

 private:
  explicit ControlDocument(nlohmann::json document) : document_(std::move(document)) {}
  nlohmann::json document_ = nlohmann::json::object();
};

// Strict reads of one section's members: an absent member leaves `out` alone; a member of
// another type sets `error` (naming section and member) and returns false.
bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, bool& out,
                std::string& error);
bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, int& out,
                std::string& error);
bool ReadMember(const nlohmann::json& section, std::string_view sectionName, const char* key, std::string& out,
                std::string& error);

}  // namespace standin
