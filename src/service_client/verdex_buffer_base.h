#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>

#include "service_client/verdex_reader.h"
#include "service_client/verdex_types.h"
#include "service_client/verdex_writer.h"

namespace Orin {

// A record of the Verdex format: its fields in a fixed order, with no header. Encoding and
// decoding report failure as false and never throw.
class VerdexBufferBase {
 public:
  virtual ~VerdexBufferBase() = default;

  // The record's fields in wire order.
  virtual bool WriteTo(VerdexBufferWriter& writer) const = 0;
  virtual bool ReadFrom(VerdexBufferReader& reader) = 0;
  // Run before WriteTo and ReadFrom; nothing in plain records.
  virtual bool BeforeEncode(VerdexBufferWriter&) const { return true; }
  virtual bool BeforeDecode(VerdexBufferReader&) { return true; }

  // The whole encoding in `bytes`; on a failure `bytes` is absent and the result false.
  bool Encode(std::optional<Bytes>& bytes) const;
  // Appends to the writer; false for no writer or a failure (what was appended stays).
  bool Encode(VerdexBufferWriter* writer) const;
  // Decodes from the start of the bytes; bytes after the last field are not looked at. On a
  // failure the fields read before it keep their new values.
  bool Decode(std::span<const std::uint8_t> bytes);
  // Decodes from the reader's position; false for no reader or a failure, with the reader
  // left where the failure happened.
  bool Decode(VerdexBufferReader* reader);

  // Records compare by their fields; the base holds none. Records of two different types never
  // compare.
  bool operator==(const VerdexBufferBase&) const = default;
  template <class A, class B>
    requires std::derived_from<A, VerdexBufferBase> && std::derived_from<B, VerdexBufferBase> &&
             (!std::same_as<A, B>)
  friend bool operator==(const A&, const B&) = delete;

 protected:
  VerdexBufferBase() = default;
  VerdexBufferBase(const VerdexBufferBase&) = default;
  VerdexBufferBase& operator=(const VerdexBufferBase&) = default;
};

// A record whose encoding starts with an int32 action code.
class ActionBufferBase : public VerdexBufferBase {
 public:
  std::int32_t ActionCode() const { return action_; }
  void SetActionCode(std::int32_t action) { action_ = action; }

  bool BeforeEncode(VerdexBufferWriter& writer) const override { return writer.Write(action_); }
  bool BeforeDecode(VerdexBufferReader& reader) override { return reader.Read(action_); }
  bool operator==(const ActionBufferBase&) const = default;

 protected:
  ActionBufferBase() = default;
  explicit ActionBufferBase(std::int32_t action) : action_(action) {}

 private:
  std::int32_t action_ = 0;
};

// Action 0 and no fields: the four bytes 00 00 00 00.
class Action : public ActionBufferBase {
 public:
  bool WriteTo(VerdexBufferWriter&) const override { return true; }
  bool ReadFrom(VerdexBufferReader&) override { return true; }
  bool operator==(const Action&) const = default;
};

}  // namespace Orin
