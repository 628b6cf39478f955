/*
 * Turns a path of keys and indices into a line and column by walking the raw JSON text.
 * LocateJsonValue moves a Scanner one step deeper per path element, and Enter passes over the
 * siblings in between with SkipValue. OffsetToPosition then counts lines up to the byte reached.
 * The scanner checks no syntax, so it needs text that has already been parsed without error.
 */
#include "engine/content/JsonLocator.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// A forgiving scanner over text that nlohmann has already accepted.
struct Scanner {
    std::string_view t;
    size_t p = 0;

    void SkipSpace() {
        while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
    }
    // Expects p on the opening quote and leaves it just past the closing one. A backslash takes
    // the next character with it, so an escaped quote does not end the string.
    std::string ReadString() {
        std::string out;
        ++p;  // opening quote
        while (p < t.size() && t[p] != '"') {
            if (t[p] == '\\' && p + 1 < t.size()) {
                out += t[p + 1];
                p += 2;
                continue;
            }
            out += t[p++];
        }
        ++p;
        return out;
    }
    void SkipValue() {
        SkipSpace();
        if (p >= t.size()) return;
        char c = t[p];
        if (c == '"') {
            ReadString();
        } else if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++p;
            SkipSpace();
            while (p < t.size() && t[p] != close) {
                if (c == '{') {
                    SkipSpace();
                    ReadString();
                    SkipSpace();
                    ++p;  // colon
                }
                SkipValue();
                SkipSpace();
                if (p < t.size() && t[p] == ',') ++p;
                SkipSpace();
            }
            ++p;
        } else {
            // A number, true, false or null runs up to the next separator, closing bracket or
            // space.
            while (p < t.size() && t[p] != ',' && t[p] != '}' && t[p] != ']' &&
                   !std::isspace(static_cast<unsigned char>(t[p])))
                ++p;
        }
    }
    // Moves to the member or element named by step inside the value at p; false when absent.
    bool Enter(const std::string& step) {
        SkipSpace();
        if (p >= t.size()) return false;
        if (t[p] == '{') {
            ++p;
            SkipSpace();
            while (p < t.size() && t[p] != '}') {
                std::string key = ReadString();
                SkipSpace();
                ++p;  // colon
                SkipSpace();
                if (key == step) return true;
                SkipValue();
                SkipSpace();
                if (p < t.size() && t[p] == ',') ++p;
                SkipSpace();
            }
            return false;
        }
        if (t[p] == '[') {
            char* end = nullptr;
            long index = std::strtol(step.c_str(), &end, 10);
            // A step that is not wholly a number cannot index an array.
            if (step.empty() || *end) return false;
            ++p;
            // Elements are not indexed, so the ones before are skipped in turn: step "2" in [10,
            // 20, 30] skips 10 and 20 and stops at 30.
            for (long i = 0;; ++i) {
                SkipSpace();
                if (p >= t.size() || t[p] == ']') return false;
                if (i == index) return true;
                SkipValue();
                SkipSpace();
                if (p < t.size() && t[p] == ',') ++p;
            }
        }
        return false;
    }
};

}  // namespace

TextPosition OffsetToPosition(std::string_view text, size_t offset) {
    TextPosition pos;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

TextPosition LocateJsonValue(std::string_view text, const std::vector<std::string>& path) {
    Scanner s{text};
    s.SkipSpace();
    // The start of the deepest value reached so far; a failed step leaves it on the enclosing
    // value.
    size_t best = s.p;
    for (const auto& step : path) {
        size_t before = s.p;
        if (!s.Enter(step)) {
            s.p = before;
            break;
        }
        s.SkipSpace();
        best = s.p;
    }
    return OffsetToPosition(text, best);
}

}  // namespace engine
