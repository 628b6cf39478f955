#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The holder writes its process id into the file, so that the refusal can say who holds it.
std::string HolderOf(int fd) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid = n > 0 ? std::string(buf, size_t(n)) : "";
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

}  // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dir) : m_dir(dir) {
    const std::filesystem::path file = dir / FileName;
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        throw std::runtime_error("cannot create the lock file " + file.string() + " (" +
                                 std::strerror(errno) + ")");
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        std::string holder = err == EWOULDBLOCK ? HolderOf(m_fd) : "";
        ::close(m_fd);
        m_fd = -1;
        if (err != EWOULDBLOCK)
            throw std::runtime_error("cannot lock " + file.string() + " (" + std::strerror(err) + ")");
        throw DataDirInUse("the data directory " + dir.string() + " is in use by another gamenight" +
                           (holder.empty() ? "" : " (process " + holder + ")") +
                           "; close it first, or give this one another --data-dir");
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_fd, 0) == 0) (void)!::pwrite(m_fd, pid.data(), pid.size(), 0);
}

DataDirLock::~DataDirLock() {
    // Closing the last descriptor drops the lock; the file stays for the next run.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace platform
