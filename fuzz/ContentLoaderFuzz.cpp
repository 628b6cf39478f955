// Feeds arbitrary text to the content loader as a template, a data asset or a scene, beside a valid
// template it may instantiate. A broken file must end in a ContentError (file, position, field) and
// leave nothing behind; any other exception or a crash is a finding. The first byte picks the kind.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path g_dir;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Logger().set_level(spdlog::level::off);
    g_dir = fs::temp_directory_path() / ("gamenight_content_fuzz_" + std::to_string(::getpid()));
    Write(g_dir / "Fuzz/Part.json", R"({"name": "Part", "layer": 3,
        "components": [{"type": "Renderer", "Shape": "Sphere", "Color": "#40e040"}],
        "children": [{"name": "Body", "scale": 0.5, "components": [{"type": "BoxCollider"}]}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kind = size ? data[0] % 3 : 0;
    std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
    const char* paths[] = {"Fuzz/Input.json", "Fuzz/Asset.json", "Scenes/Input.json"};
    Write(g_dir / paths[kind], text);

    engine::Engine engine(g_dir.string());
    engine::Content& content = engine.GetContent();
    try {
        if (kind == 0)
            content.LoadTemplate("Fuzz/Input");
        else if (kind == 1)
            content.LoadAsset("Fuzz/Asset");
        else
            content.LoadScenePrototype("Input");
    } catch (const engine::ContentError& e) {
        if (e.line < 1 || e.column < 1 || e.file.empty()) __builtin_trap();
    }
    fs::remove(g_dir / paths[kind]);
    return 0;
}
