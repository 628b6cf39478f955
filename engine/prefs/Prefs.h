#pragma once
// The current preference store of the run, for game code: the driver opens it on the data directory at
// start-up, the persistent values of the game read and write through Get(). Tests open a store of
// their own (a scratch folder or memory) before building anything that touches preferences.

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
  public:
    // Replaces the current store with "<dataDir>/prefs.sqlite3"; throws std::runtime_error when it
    // cannot be opened (the previous store is then closed).
    static PreferenceStore& Open(const std::filesystem::path& dataDir,
                                 PreferenceStore::Sync sync = PreferenceStore::Sync::Full);
    static PreferenceStore& OpenInMemory();
    // The current store; throws std::logic_error when none is open, since silently keeping progress
    // in memory would lose it at exit.
    static PreferenceStore& Get();
    static bool IsOpen();
    // The end of a frame: the current store, if any, hands its frame of writes to its writer.
    static void EndFrame();
    static void Close();
};

}  // namespace engine
