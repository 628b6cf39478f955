#pragma once
// Finds where a value sits in a JSON text, for error messages: nlohmann's parsed values carry no
// positions, so the text is scanned again along the path of keys and indices.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextPosition {
    int line = 1;
    int column = 1;
};

// The position of the value at path (object keys, or array indices written as numbers); the
// nearest enclosing value found when the path leads nowhere.
TextPosition LocateJsonValue(std::string_view text, const std::vector<std::string>& path);
TextPosition OffsetToPosition(std::string_view text, size_t offset);

}  // namespace engine
