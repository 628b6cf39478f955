// Feeds arbitrary text to both ad configuration document readers, as a remote server might send it.
// The first byte picks the device's country, so that matches are reached as well as misses.

#include <cstddef>
#include <cstdint>
#include <string>

#include "analytics/AdConfigDocument.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Logger().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* kCountries[] = {"us", "tr", "default", "unknown", "1", "true", "null", ""};
    std::string country = size ? kCountries[data[0] % 8] : "us";
    std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);

    int reports = 0;
    std::string order = AdConfigDocument::ReadOrder(text, country, "a1,a2,f1,f2,u", [&](bool) { ++reports; });
    if (reports < 1 || reports > 2 || (order.empty() && reports == 2)) __builtin_trap();

    AdConfigDocument::Ruler r = AdConfigDocument::ReadRuler(text, country, {3, 15});
    AdConfigDocument::Ruler parsed;
    AdConfigDocument::ParseRuler(text, parsed);
    (void)r;
    return 0;
}
