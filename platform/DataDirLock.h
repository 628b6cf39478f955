#pragma once
// One running game per data directory: an exclusive lock on "<dataDir>/gamenight.lock", held while
// this object lives. The operating system drops it when the process ends in any way (exit, crash,
// kill -9), so a stale lock file never keeps the game out. Two games on one folder would each keep
// their own copy of the coins in memory and overwrite each other's progress.

#include <filesystem>
#include <stdexcept>

namespace platform {

class DataDirInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataDirLock {
  public:
    static constexpr const char* FileName = "gamenight.lock";

    // Throws DataDirInUse when another process (or another lock in this one) holds the folder, and
    // std::runtime_error when the lock file cannot be made.
    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

  private:
    std::filesystem::path m_dir;
    int m_fd = -1;
};

}  // namespace platform
