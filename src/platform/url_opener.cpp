/*
 * Checks a link strictly, then gives it to the installed opener. OpenUrl is the way in: only a
 * link that passes IsOpenableUrl goes on to the opener's Open, which does not check again. The
 * recording opener stores the link, while the system one starts a program and leaves a detached
 * thread to wait for its exit. From the system opener, true therefore means that the program
 * started, not that the page opened.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/storage/text_safety.h"

extern char** environ;

namespace eng {
namespace {

constexpr size_t kLongestUrl = 2048;

// The prefix must be given in lower case, since only the text is folded before the comparison.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// "example.com:8080" splits into a host and a port of four digits. "user@host" fails on the '@',
// and "user:pw@host" fails because what follows the first colon is not all digits.
bool IsPlainAuthority(std::string_view authority) {
  size_t colon = authority.find(':');
  std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!IsHostCharacter(c)) return false;
  if (colon == std::string_view::npos) return true;
  std::string_view port = authority.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Waits for the opener so it never lingers as a zombie, and reports its failure.
void WatchOpener(pid_t pid, std::string program, std::string url) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended; EINTR then waits again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  LogError("url: " + program + " could not open " + url +
           (WIFEXITED(status) ? " (exit " + std::to_string(WEXITSTATUS(status)) + ")" : " (it was stopped)"));
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.size() > kLongestUrl) return false;
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
  // unsigned, they fail the second.
  for (char c : url)
    if (c <= 0x20 || c >= 0x7F) return false;
  size_t schemeEnd = 0;
  if (StartsWithNoCase(url, "https://")) schemeEnd = 8;
  else if (StartsWithNoCase(url, "http://")) schemeEnd = 7;
  else return false;
  std::string_view rest = url.substr(schemeEnd);
  return IsPlainAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool RecordingUrlOpener::Open(const std::string& url) {
  opened_.push_back(url);
  LogInfo("url: recorded " + url + " (nothing is launched here)");
  return true;
}

bool SystemUrlOpener::Open(const std::string& url) {
  // argv needs writable character pointers, hence the local copies.
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value here, so errno is not consulted.
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    LogError("url: cannot start " + program + " to open " + url + ": " + std::strerror(error));
    return false;
  }
  std::thread(WatchOpener, pid, program, url).detach();
  return true;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    LogError("url: refused \"" + PrintableForLog(url.substr(0, 200)) + "\": only plain http and https links open");
    return false;
  }
  UrlOpener* opener = AppServices().urls.get();
  if (!opener) {
    LogError("url: nothing can open links here");
    return false;
  }
  return opener->Open(std::string(url));
}

std::vector<std::string> RecordedUrls() {
  // With another opener, or none, the cast gives null and the list is empty.
  auto* recorder = dynamic_cast<RecordingUrlOpener*>(AppServices().urls.get());
  return recorder ? recorder->opened() : std::vector<std::string>{};
}

}  // namespace eng
