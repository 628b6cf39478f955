#pragma once
// Parses the JSON text of a content or settings file. A syntax error, a number beyond the range of
// a double (1e400) and nesting deeper than kMaxJsonDepth are reported with the byte offset where
// they sit, so that the caller can name the file and the position; nothing is thrown by the JSON
// library itself and nothing in the parse recurses with the nesting.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 256;

struct JsonTextError {
    size_t offset = 0;  // byte offset of the offending token
    std::string message;
};

// The parsed value in out, or what is wrong and where (out is then unspecified).
std::optional<JsonTextError> ParseJsonText(std::string_view text, nlohmann::json& out);

}  // namespace engine
