/*
 * Cuts one JSON object into its top-level members, in document order, without parsing the values.
 * A single cursor, at_, moves through the text: each step expects it at the start of its token and
 * leaves it just past what it took, so the order of calls in Split is the grammar. Names are
 * decoded through ParseJson, while values are only delimited.
 */
#include "platform/json/member_split.h"

namespace eng {
namespace {

class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  bool Split(std::vector<MemberText>& out, JsonFault& fault) {
    // A UTF-8 byte order mark is stepped over, yet offsets still count from the start of the text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    SkipSpace();
    if (!Take('{')) return Fail(fault, "expected '{'");
    SkipSpace();
    if (!Take('}')) {
      do {
        MemberText member;
        SkipSpace();
        // A comma must be followed by another name, so {"a":1,} fails here.
        if (!Name(member, fault)) return false;
        SkipSpace();
        if (!Take(':')) return Fail(fault, "expected ':' after a member name");
        SkipSpace();
        if (!Value(member)) return Fail(fault, "expected a value");
        out.push_back(std::move(member));
        SkipSpace();
      } while (Take(','));
      if (!Take('}')) return Fail(fault, "expected ',' or '}'");
    }
    SkipSpace();
    if (at_ != text_.size()) return Fail(fault, "unexpected text after the object");
    return true;
  }

 private:
  bool Fail(JsonFault& fault, const char* what) const {
    fault = {at_, what};
    return false;
  }

  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Past a string whose opening quote is at `at_`; false when it never closes.
  bool SkipString() {
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == '"') {
        ++at_;
        return true;
      }
    }
    return false;
  }

  bool Name(MemberText& member, JsonFault& fault) {
    member.nameOffset = at_;
    if (at_ >= text_.size() || text_[at_] != '"' || !SkipString()) return Fail(fault, "expected a member name");
    Json name;
    JsonFault nameFault;
    const std::string_view quoted = text_.substr(member.nameOffset, at_ - member.nameOffset);
    if (!ParseJson(quoted, name, nameFault) || !name.is_string()) {
      // The name was parsed on its own, so its fault counts from the opening quote: a name at 10
      // with a fault at 3 gives 13.
      fault = {member.nameOffset + nameFault.offset, nameFault.what};
      return false;
    }
    member.name = name.get<std::string>();
    return true;
  }

  // Finds where the value ends; its own parse judges what lies in between.
  bool Value(MemberText& member) {
    member.valueOffset = at_;
    if (at_ >= text_.size()) return false;
    const char first = text_[at_];
    if (first == '"') {
      if (!SkipString()) return false;
    } else if (first == '[' || first == '{') {
      std::size_t depth = 0;
      do {
        const char c = text_[at_];
        if (c == '"') {
          if (!SkipString()) return false;
          // This goes on to the loop condition, which holds because the opening bracket already
          // made depth at least 1.
          continue;
        }
        if (c == '[' || c == '{') ++depth;
        // Both kinds of bracket share one count, so [} ends a value here too.
        if (c == ']' || c == '}') --depth;
        ++at_;
      } while (depth > 0 && at_ < text_.size());
      if (depth > 0) return false;
    } else {
      // Numbers and literals run to the next delimiter; in {"a":,} that is at once, and the empty
      // value is refused below.
      while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' && text_[at_] != ' ' &&
             text_[at_] != '\t' && text_[at_] != '\n' && text_[at_] != '\r')
        ++at_;
    }
    member.value = text_.substr(member.valueOffset, at_ - member.valueOffset);
    return !member.value.empty();
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

bool SplitObjectMembers(std::string_view text, std::vector<MemberText>& out, JsonFault& fault) {
  // Members gather in a local list, so a failure leaves `out` as it was.
  std::vector<MemberText> members;
  if (!Splitter(text).Split(members, fault)) return false;
  out = std::move(members);
  return true;
}

}  // namespace eng
