#pragma once
// Where the stand-ins keep the files a phone's services would keep for themselves:
// "<dataDir>/analytics.jsonl" (every analytics event sent) and "<dataDir>/notifications.json" (the
// scheduled local notifications). The app opens it on the player's data directory at start-up,
// before anything else touches the folder: opening takes the folder's lock (DataDirLock) for the
// rest of the run, so a second game on the same folder refuses to start. Until then (and after
// Close) the stand-ins write no files.

#include <filesystem>

namespace platform {

class DataDir {
  public:
    // Creates the folder when needed and locks it; throws DataDirInUse when another game holds it
    // and std::runtime_error when it cannot be made or locked. Opening the folder already open
    // keeps its lock.
    static void Open(const std::filesystem::path& dir);
    // Closes the files the stand-ins hold open and releases the lock.
    static void Close();
    static bool IsOpen();
    // Empty when not open.
    static const std::filesystem::path& Path();
};

}  // namespace platform
