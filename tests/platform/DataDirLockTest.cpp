// One game per data folder: the folder's lock refuses a second holder with a message that names the
// folder and the holder, and is free again once the first lets go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/DataDir.h"
#include "platform/DataDirLock.h"

namespace {

namespace fs = std::filesystem;

class DataDirLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("gamenight_lock_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        platform::DataDir::Close();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_F(DataDirLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    {
        platform::DataDirLock first(m_dir);
        try {
            platform::DataDirLock second(m_dir);
            FAIL() << "a second lock on one folder";
        } catch (const platform::DataDirInUse& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find(m_dir.string()), std::string::npos) << msg;
            EXPECT_NE(msg.find("process " + std::to_string(::getpid())), std::string::npos) << msg;
        }
    }
    platform::DataDirLock again(m_dir);
    SUCCEED();
}

TEST_F(DataDirLockTest, TheDataDirHoldsTheLockWhileOpenAndReopeningItKeepsIt) {
    platform::DataDir::Open(m_dir);
    platform::DataDir::Open(m_dir);  // the same folder again: still this run's
    EXPECT_THROW(platform::DataDirLock other(m_dir), platform::DataDirInUse);
    platform::DataDir::Close();
    platform::DataDirLock other(m_dir);
    EXPECT_THROW(platform::DataDir::Open(m_dir), platform::DataDirInUse);
    EXPECT_FALSE(platform::DataDir::IsOpen());
}

}  // namespace
