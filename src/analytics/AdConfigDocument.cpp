/*
 * Turns ad configuration JSON into a network order or an interstitial ruler for one country. Parse
 * errors, wrong types and missing entries end in a logged or silent fallback to the caller's
 * defaults, not in an exception from the JSON library. The functions keep no state between calls.
 */
#include "analytics/AdConfigDocument.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// from_chars accepts a minus but no plus, so a leading plus is skipped by hand. The end check
// rejects "12x", yet out may already hold 12 then, so callers must ignore out on false.
bool ParseInt(const std::string& text, int& out) {
    std::string t = Trim(text);
    size_t b = (!t.empty() && t[0] == '+') ? 1 : 0;
    if (b == t.size()) return false;
    auto [p, ec] = std::from_chars(t.data() + b, t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

// Array elements are compared as text. Only scalars have a short text; an array or object element
// can never be a country code, and leaving it out keeps a deeply nested remote document from costing
// a deep recursive dump.
bool TextEquals(const nlohmann::ordered_json& element, const std::string& text) {
    // Strings are compared directly because dump would put quotes around them; a number such as 86
    // is compared as "86".
    if (element.is_string()) return element.get_ref<const std::string&>() == text;
    if (element.is_structured()) return false;
    return element.dump() == text;
}

}  // namespace

std::string AdConfigDocument::ReadOrder(const std::string& text, const std::string& country,
                                        const std::string& defaultConfig,
                                        const std::function<void(bool remote)>& report) {
    try {
        auto doc = nlohmann::ordered_json::parse(text);
        if (!doc.is_object()) throw std::runtime_error("the order document is not a JSON object");
        // Reported before the lookup, so a document that parses but has no usable entry is
        // reported a second time below.
        report(!doc.contains("local"));
        // A value that is not a string throws here and leads straight to defaultConfig, without
        // trying "default".
        if (auto it = doc.find(country); it != doc.end()) return it->get<std::string>();
        if (auto it = doc.find("default"); it != doc.end()) return it->get<std::string>();
    } catch (const std::exception& e) {
        engine::Log::Warn("GetConfigStr error: {}", e.what());
    }
    report(false);
    return defaultConfig;
}

bool AdConfigDocument::ParseRuler(const std::string& ruler, Ruler& out) {
    std::string t = Trim(ruler);
    size_t bar = t.find('|');
    if (bar == std::string::npos) return false;
    size_t next = t.find('|', bar + 1);
    // For "3|15|9" the bars are at 1 and 4, so two characters from position 2 give "15".
    std::string second = t.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    // Parsing into a local leaves out untouched when either half fails.
    Ruler r;
    if (!ParseInt(t.substr(0, bar), r.startLevel) || !ParseInt(second, r.interval)) return false;
    out = r;
    return true;
}

AdConfigDocument::Ruler AdConfigDocument::ReadRuler(const std::string& text, const std::string& country,
                                                    Ruler defaults) {
    // Declared outside the try, so matches found before a bad entry still count.
    std::string countryMatch, defaultMatch;
    try {
        auto doc = nlohmann::ordered_json::parse(text);
        if (!doc.is_object()) throw std::runtime_error("the ruler document is not a JSON object");
        // ordered_json keeps the document's order, which is what makes the last match win. With
        // "3|15" listing "us" and "5|20" listing "default", "us" gets 3 and 15, and "fr" gets 5
        // and 20.
        for (auto& [key, value] : doc.items()) {
            if (!value.is_array()) throw std::runtime_error("the value of \"" + key + "\" is not an array");
            for (auto& element : value) {
                if (TextEquals(element, country)) countryMatch = key;
                if (TextEquals(element, "default")) defaultMatch = key;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warn("GetInterstitialRuler error: {}", e.what());
    }
    std::string ruler = !Trim(countryMatch).empty() ? countryMatch : defaultMatch;
    if (Trim(ruler).empty()) {
        engine::Log::Info("ruler:null");
        return defaults;
    }
    Ruler r;
    if (!ParseRuler(ruler, r)) {
        engine::Log::Warn("GetInterstitialRuler error: the ruler \"{}\" is not <start level>|<interval>",
                          ruler);
        return defaults;
    }
    return r;
}
