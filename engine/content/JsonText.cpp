/*
 * Parses JSON through nlohmann's SAX interface, so that errors come back as an offset and a
 * message instead of an exception. ParseJsonText hands the text to BoundedDomParser, which builds
 * the value, counts open brackets and stops the parse by returning false. The parser is not told
 * where a bracket sits, so after a depth stop OffsetBeyondDepth scans the text again to find it.
 */
#include "engine/content/JsonText.h"

namespace engine {

namespace {

using json = nlohmann::json;

// nlohmann's own DOM builder, with the depth counted and its errors kept instead of thrown.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<json> {
  public:
    // false turns off the base class's exceptions; errors then reach the caller through
    // parse_error alone.
    explicit BoundedDomParser(json& root) : json_sax_dom_parser(root, false) {}

    // Enter comes first, so a container beyond the limit is refused before the base class builds
    // it.
    bool start_object(std::size_t len) { return Enter() && json_sax_dom_parser::start_object(len); }
    bool end_object() {
        --m_depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t len) { return Enter() && json_sax_dom_parser::start_array(len); }
    bool end_array() {
        --m_depth;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& ex) {
        json_sax_dom_parser::parse_error(position, lastToken, ex);
        JsonTextError e;
        // With position 12 and the token 1e400, five characters long, the offset is 7, where the
        // number begins.
        if (ex.id == 406) {
            // Only out-of-range numbers: position is just past the token.
            e.offset = position >= lastToken.size() ? position - lastToken.size() : 0;
            e.message = "the number " + lastToken + " is beyond the range of a double";
        } else {
            // position counts the bytes read, so the last one read sits one before it.
            e.offset = position > 0 ? position - 1 : 0;
            // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." → the
            // tail.
            std::string msg = ex.what();
            auto colon = msg.find(": ", msg.find("parse error"));
            e.message = colon == std::string::npos ? msg : msg.substr(colon + 2);
        }
        m_error = std::move(e);
        return false;
    }

    bool TooDeep() const { return m_tooDeep; }
    std::optional<JsonTextError>& Error() { return m_error; }

  private:
    bool Enter() {
        if (++m_depth <= kMaxJsonDepth) return true;
        m_tooDeep = true;
        return false;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
    std::optional<JsonTextError> m_error;
};

// Where the first bracket beyond kMaxJsonDepth opens; the text before it is valid JSON.
size_t OffsetBeyondDepth(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets inside strings do not nest, so strings are passed over whole, escaped quotes
        // included.
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return 0;
}

}  // namespace

std::optional<JsonTextError> ParseJsonText(std::string_view text, json& out) {
    BoundedDomParser parser(out);
    if (json::sax_parse(text.begin(), text.end(), &parser)) return std::nullopt;
    // A depth stop makes the parse return false without a parse_error call, so it has a flag of
    // its own.
    if (parser.TooDeep())
        return JsonTextError{OffsetBeyondDepth(text),
                             "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep"};
    if (parser.Error()) return std::move(parser.Error());
    return JsonTextError{0, "not valid JSON"};
}

}  // namespace engine
