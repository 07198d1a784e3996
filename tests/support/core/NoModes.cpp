#include "support/core/NoModes.h"

#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <utility>

namespace {

/// The call that newer kernels have beside fchmodat; older ones don't know its number, which does no harm.
constexpr unsigned kFchmodat2 = 452;

/// Installs `filter`, which answers each system call of this process from now on.
bool Install(sock_filter* filter, unsigned short length)
{
    const sock_fprog program{length, filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

unsigned Refusal(int code)
{
    return SECCOMP_RET_ERRNO | (unsigned(code) & SECCOMP_RET_DATA);
}

} // namespace

bool FailModeChanges(int code)
{
    const unsigned refusal = Refusal(code);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_chmod, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmodat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kFchmodat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, refusal),
    };
    return Install(filter, sizeof(filter) / sizeof(filter[0]));
}

bool FailHardLinks(int code)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, Refusal(code)),
    };
    return Install(filter, sizeof(filter) / sizeof(filter[0]));
}

bool FailLocks(int code)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, Refusal(code)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return Install(filter, sizeof(filter) / sizeof(filter[0]));
}

namespace {

dev_t g_lockedDevice = 0;
ino_t g_lockedInode = 0;
void (*g_beforeLock)() = nullptr;

/// Runs in place of a lock that the filter stopped: does what another process would have done just before it, when
/// the lock is of the file that it watches, and answers that the lock was taken.
void LockAfterAnother(int, siginfo_t*, void* context)
{
    auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    struct stat status = {};
    if (::fstat(static_cast<int>(registers[REG_RDI]), &status) == 0 && status.st_dev == g_lockedDevice &&
        status.st_ino == g_lockedInode && g_beforeLock)
        std::exchange(g_beforeLock, nullptr)();
    registers[REG_RAX] = 0;
}

} // namespace

bool ActBeforeLocking(const char* path, void (*act)())
{
#if defined(__x86_64__)
    struct stat status = {};
    if (::stat(path, &status) != 0)
        return false;
    g_lockedDevice = status.st_dev;
    g_lockedInode = status.st_ino;
    g_beforeLock = act;
    struct sigaction action = {};
    action.sa_sigaction = LockAfterAnother;
    action.sa_flags = SA_SIGINFO;
    if (::sigaction(SIGSYS, &action, nullptr) != 0)
        return false;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return Install(filter, sizeof(filter) / sizeof(filter[0]));
#else
    (void)path;
    (void)act;
    return false;
#endif
}
