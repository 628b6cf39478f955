#pragma once
// Reads the two kinds of ad configuration document, whatever their source (built in or remote):
// a network-order document {"<country>": "a1,a2,...", "default": "...", "local": ""} and the
// interstitial ruler document {"<start level>|<interval>": ["<country>", "default", ...], ...},
// with every fallback of a broken or incomplete document. No engine needed, so that the fuzz target
// can drive it directly; FirebaseWrapper is the game's caller.

#include <functional>
#include <string>

class AdConfigDocument {
  public:
    struct Ruler {
        int startLevel = 0;
        int interval = 0;
    };

    // The order for country (lower case): its own entry, else "default", else defaultConfig.
    // report(remote) is told where the document came from: once after parsing (local when it holds the
    // key "local"), and once more, as local, when the fallback defaultConfig is returned.
    static std::string ReadOrder(const std::string& text, const std::string& country,
                                 const std::string& defaultConfig,
                                 const std::function<void(bool remote)>& report);
    // The ruler for country: the last entry listing it, else the last listing "default", else
    // defaults; a ruler text that does not read as two integers gives defaults too.
    static Ruler ReadRuler(const std::string& text, const std::string& country, Ruler defaults);
    // "3|15" (blanks around either part allowed; further parts ignored); false when it does not read.
    static bool ParseRuler(const std::string& ruler, Ruler& out);
};
