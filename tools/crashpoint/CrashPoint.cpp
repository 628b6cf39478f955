// Preloaded into gamenight (LD_PRELOAD) by the crash-point test: counts the commits of every SQLite
// connection the process opens and, when asked, kills the process with SIGKILL just before or just
// after the N-th one, as the OS's task killer or a power cut would. Nothing of the game is changed:
// the library only wraps the three SQLite calls the store makes.
//
//   GAMENIGHT_CRASH_AT=before:N   killed inside the N-th commit, before it reaches the disk
//   GAMENIGHT_CRASH_AT=after:N    killed as soon as the call that made the N-th commit returns,
//                                 before the game runs another instruction of its own
//   GAMENIGHT_CRASH_COUNT=FILE    FILE holds the number of commits made so far
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Plan {
    long target = 0;  // 0: never kill
    bool before = false;
    int countFd = -1;
};

const Plan& GetPlan() {
    static const Plan plan = [] {
        Plan p;
        if (const char* at = std::getenv("GAMENIGHT_CRASH_AT")) {
            p.before = std::strncmp(at, "before:", 7) == 0;
            const char* colon = std::strchr(at, ':');
            p.target = colon ? std::atol(colon + 1) : 0;
        }
        if (const char* file = std::getenv("GAMENIGHT_CRASH_COUNT"))
            p.countFd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return p;
    }();
    return plan;
}

long g_commits = 0;

[[noreturn]] void Die() {
    ::kill(::getpid(), SIGKILL);
    for (;;) ::pause();
}

int OnCommit(void*) {
    const Plan& plan = GetPlan();
    ++g_commits;
    if (plan.countFd >= 0) {
        char buf[32];
        int n = std::snprintf(buf, sizeof buf, "%ld\n", g_commits);
        if (::ftruncate(plan.countFd, 0) == 0) (void)!::pwrite(plan.countFd, buf, size_t(n), 0);
    }
    if (plan.before && g_commits == plan.target) Die();
    return 0;
}

void AfterCall(long commitsBefore) {
    const Plan& plan = GetPlan();
    if (!plan.before && plan.target > 0 && commitsBefore < plan.target && g_commits >= plan.target) Die();
}

template <typename Fn>
Fn Real(const char* name) {
    void* fn = ::dlsym(RTLD_NEXT, name);
    if (!fn) {
        std::fprintf(stderr, "crashpoint: no %s to wrap\n", name);
        std::abort();
    }
    return reinterpret_cast<Fn>(fn);
}

}  // namespace

extern "C" {

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
    static auto real = Real<int (*)(const char*, sqlite3**, int, const char*)>("sqlite3_open_v2");
    int rc = real(filename, db, flags, vfs);
    if (db && *db) sqlite3_commit_hook(*db, OnCommit, nullptr);
    return rc;
}

int sqlite3_step(sqlite3_stmt* stmt) {
    static auto real = Real<int (*)(sqlite3_stmt*)>("sqlite3_step");
    long before = g_commits;
    int rc = real(stmt);
    AfterCall(before);
    return rc;
}

int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* arg,
                 char** errmsg) {
    static auto real =
        Real<int (*)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**)>(
            "sqlite3_exec");
    long before = g_commits;
    int rc = real(db, sql, callback, arg, errmsg);
    AfterCall(before);
    return rc;
}

}  // extern "C"
