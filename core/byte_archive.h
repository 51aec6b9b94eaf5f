// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps values as bytes and reads them back, for bytes this program writes and
// reads itself in the same process: numbers as they lie in memory, a text as
// its length then its bytes, an optional value as a flag byte then the value.
//
// One list of fields serves both ways: `archive(a, b, c)` writes them with a
// ByteWriter and fills them with a ByteReader. A struct is kept through a
// function `Fields(archive, value)` found by argument-dependent lookup, whose
// `value` is const when writing (see FieldsOf).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarnwick {

// `Self` is `Struct`, const when it is being written.
template <class Self, class Struct>
concept FieldsOf = std::same_as<std::remove_const_t<Self>, Struct>;

class ByteWriter {
 public:
  explicit ByteWriter(std::string& bytes) : bytes_(bytes) {}

  template <class... Values>
  void operator()(const Values&... values) {
    (Put(values), ...);
  }

 private:
  template <std::integral Number>
  void Put(Number value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes_.append(raw, sizeof raw);
  }

  void Put(std::string_view text) {
    Put(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }

  template <class Value>
  void Put(const std::optional<Value>& value) {
    Put(value.has_value());
    if (value) Put(*value);
  }

  template <class Struct>
  requires requires(ByteWriter& writer, const Struct& value) { Fields(writer, value); }
  void Put(const Struct& value) { Fields(*this, value); }

  std::string& bytes_;
};

// Reads from `bytes` at `at`, moving `at` on. Views it gives stay valid as long
// as `bytes`. The bytes are a ByteWriter's, so they are not checked.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::size_t& at) : bytes_(bytes), at_(at) {}

  template <class... Values>
  void operator()(Values&... values) {
    (Get(values), ...);
  }

 private:
  template <std::integral Number>
  void Get(Number& value) {
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
  }

  void Get(std::string_view& text) {
    std::uint32_t size = 0;
    Get(size);
    text = bytes_.substr(at_, size);
    at_ += size;
  }

  void Get(std::string& text) {
    std::string_view view;
    Get(view);
    text.assign(view);
  }

  template <class Value>
  void Get(std::optional<Value>& value) {
    bool present = false;
    Get(present);
    if (present) {
      Get(value.emplace());
    } else {
      value.reset();
    }
  }

  template <class Struct>
  requires requires(ByteReader& reader, Struct& value) { Fields(reader, value); }
  void Get(Struct& value) { Fields(*this, value); }

  std::string_view bytes_;
  std::size_t& at_;
};

}  // namespace tarnwick
