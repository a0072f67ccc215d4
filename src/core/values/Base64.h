#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Base64 (RFC 4648). The decoder accepts the standard and URL-safe alphabets
// mixed, and missing padding; a character of neither alphabet throws
// std::runtime_error("Input is not valid base64-encoded data.").
std::string base64_encode(const unsigned char* data, size_t len, bool url = false);
std::string base64_encode(const std::string& s, bool url = false);
std::string base64_encode(std::string_view s, bool url = false);
std::string base64_encode_pem(const std::string& s);
std::string base64_encode_pem(std::string_view s);
std::string base64_encode_mime(const std::string& s);
std::string base64_encode_mime(std::string_view s);
std::string base64_decode(const std::string& s, bool remove_linebreaks = false);
std::string base64_decode(std::string_view s, bool remove_linebreaks = false);
