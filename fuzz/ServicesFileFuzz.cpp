// Feeds arbitrary text to the services file reader. A broken file must end in a ContentError (file,
// position, member); any other exception or a crash is a finding. What it accepts, the ad
// mediation stand-in must read too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "platform/ServicesConfig.h"
#include "platform/ads/AdSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Logger().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::ServicesConfig c = platform::ServicesConfig::Parse(text, "services.json");
        platform::AdSettings::Parse(c.ads);
    } catch (const engine::ContentError& e) {
        if (e.line < 1 || e.column < 1) __builtin_trap();
    }
    return 0;
}
