/*
 * Keeps the run's single store in a function-local static pointer, which Open and OpenInMemory
 * fill, Close empties and the other calls look up. A reference returned here dies at the next open
 * or Close, so it must not be kept across one.
 */
#include "engine/prefs/Prefs.h"

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& Prefs::Open(const std::filesystem::path& dataDir, PreferenceStore::Sync sync) {
    // Close first: reopening the same folder must not find the old connection still holding it.
    Current().reset();
    // If OpenDir throws, the assignment never happens and the pointer stays null.
    Current() = std::make_unique<PreferenceStore>(PreferenceStore::OpenDir(dataDir, sync));
    return *Current();
}

PreferenceStore& Prefs::OpenInMemory() {
    Current().reset();
    Current() = std::make_unique<PreferenceStore>(PreferenceStore::InMemory());
    return *Current();
}

PreferenceStore& Prefs::Get() {
    if (!Current())
        throw std::logic_error(
            "no preference store is open: call engine::Prefs::Open(dataDir) or OpenInMemory()");
    return *Current();
}

bool Prefs::IsOpen() {
    return Current() != nullptr;
}

void Prefs::EndFrame() {
    if (Current()) Current()->EndFrame();
}

void Prefs::Close() {
    Current().reset();
}

}  // namespace engine
