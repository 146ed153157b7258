#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Only web links leave the game: http or https, a plain host name (letters, digits, '-', '.')
// with an optional port, no user name or password before the host, printable ASCII only (other
// characters percent-encoded), at most 2048 characters.
bool IsOpenableUrl(std::string_view url);

// Where links go. The window hands them to the desktop; headless runs and tests only record
// them.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // The URL has been checked already.
  virtual bool Open(const std::string& url) = 0;
};

// Keeps every link it is given, in order, and says so in the log.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Starts the desktop's opener (xdg-open) with the URL as its only argument, through
// posix_spawn: no shell ever reads the URL. A launch that fails, or an opener that exits
// with an error, is logged in one line.
class SystemUrlOpener : public UrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& url) override;

 private:
  std::string program_;
};

// Checks the URL and hands it to the installed services' opener; false (one log line) when
// it is refused or cannot be opened.
bool OpenUrl(std::string_view url);
// The links a recording opener has kept; empty when the installed opener launches them.
std::vector<std::string> RecordedUrls();

}  // namespace eng
