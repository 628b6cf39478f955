#pragma once
// Where the stand-ins keep the files a phone's services would keep for themselves:
// "<dataDir>/analytics.jsonl" (every analytics event sent) and "<dataDir>/notifications.json" (the
// scheduled local notifications). The app opens it on the player's data directory at start-up;
// until then (and after Close) the stand-ins write no files.

#include <filesystem>

namespace platform {

class DataDir {
  public:
    // Creates the folder when needed; throws std::runtime_error when it cannot.
    static void Open(const std::filesystem::path& dir);
    // Closes the files the stand-ins hold open.
    static void Close();
    static bool IsOpen();
    // Empty when not open.
    static const std::filesystem::path& Path();
};

}  // namespace platform
