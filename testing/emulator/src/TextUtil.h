#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers shared by the command table, the fault parser and the
// profile reader. Not part of the emulator's interface.
namespace nuvemu::text {

std::string_view trim(std::string_view text);
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);

// Plain decimal digits only (no sign, no blanks), at most `max`.
std::optional<std::uint64_t> decimal(std::string_view text, std::uint64_t max);
// "0x" followed by hexadecimal digits, or plain decimal; at most `max`.
std::optional<std::uint64_t> number(std::string_view text, std::uint64_t max);
// An even number of hexadecimal digits, at least two.
std::optional<std::string> hexBytes(std::string_view text);
std::string toHex(std::string_view bytes);

// "key: value" lines, as the ribbon and counter summaries are written: the
// value of `key` ("" when absent), as a number (0 when absent), and a new value
// (the line is added when absent).
std::string counter(const std::string& lines, std::string_view key);
long long counterValue(const std::string& lines, std::string_view key);
void setCounter(std::string& lines, std::string_view key, long long value);

} // namespace nuvemu::text
