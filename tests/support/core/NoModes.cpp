#include "support/core/NoModes.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <future>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <ucontext.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// The call that newer kernels have beside fchmodat; older ones don't know its number, which does no harm.
constexpr unsigned kFchmodat2 = 452;

/// Installs `filter`, which answers each system call of this process from now on; answers what seccomp() does.
int Install(std::vector<sock_filter>& filter, unsigned flags)
{
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return static_cast<int>(::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, flags, &program));
}

/// A filter that gives each of the system calls `numbers` the answer `action`, and lets every other call through.
std::vector<sock_filter> Answering(const std::vector<unsigned>& numbers, unsigned action)
{
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto count = static_cast<unsigned char>(numbers.size());
    for (unsigned char i = 0; i < count; ++i)
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, numbers[i], static_cast<unsigned char>(count - i), 0));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    return filter;
}

/// Each of `numbers` fails with `code`; with 0, it answers that it succeeded and does nothing.
bool Fail(const std::vector<unsigned>& numbers, int code)
{
    std::vector<sock_filter> filter = Answering(numbers, SECCOMP_RET_ERRNO | (unsigned(code) & SECCOMP_RET_DATA));
    return Install(filter, 0) == 0;
}

const std::vector<unsigned> kModeChanges = {__NR_chmod, __NR_fchmod, __NR_fchmodat, kFchmodat2};

dev_t g_lockedDevice = 0;
ino_t g_lockedInode = 0;
void (*g_beforeLock)() = nullptr;

/// Runs in place of a lock that the filter stopped: does what another process would have done just before it, when
/// the lock is of the file that it watches, and answers that the lock was taken.
[[maybe_unused]] void LockAfterAnother(int, siginfo_t*, void* context)
{
#if defined(__x86_64__)
    auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    struct stat status = {};
    if (::fstat(static_cast<int>(registers[REG_RDI]), &status) == 0 && status.st_dev == g_lockedDevice &&
        status.st_ino == g_lockedInode && g_beforeLock)
        std::exchange(g_beforeLock, nullptr)();
    registers[REG_RAX] = 0;
#else
    (void)context;
#endif
}

} // namespace

bool FailModeChanges(int code)
{
    return Fail(kModeChanges, code);
}

bool IgnoreModeChanges()
{
    return Fail(kModeChanges, 0);
}

bool FailHardLinks(int code)
{
    return Fail({__NR_link, __NR_linkat}, code);
}

bool FailRenamesWithoutReplacing()
{
    return Fail({__NR_renameat2}, EINVAL);
}

bool RunAtFirstCall(long number, std::function<void()> meanwhile)
{
    // The thread that answers the calls is made before the filter, so that the filter holds only for the others.
    std::promise<int> listening;
    std::thread([listener = listening.get_future(), meanwhile = std::move(meanwhile)]() mutable {
        const int descriptor = listener.get();
        for (bool ran = false; descriptor >= 0;) {
            seccomp_notif call = {};
            if (::ioctl(descriptor, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
                if (errno == EINTR || errno == ENOENT)
                    continue;
                return;
            }
            if (!std::exchange(ran, true))
                meanwhile();
            seccomp_notif_resp answer = {};
            answer.id = call.id;
            answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(descriptor, SECCOMP_IOCTL_NOTIF_SEND, &answer);
        }
    }).detach();
    std::vector<sock_filter> filter = Answering({static_cast<unsigned>(number)}, SECCOMP_RET_USER_NOTIF);
    const int descriptor = Install(filter, SECCOMP_FILTER_FLAG_NEW_LISTENER);
    listening.set_value(descriptor);
    return descriptor >= 0;
}

bool FailLocks(int code)
{
    return Fail({__NR_flock}, code);
}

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
    std::vector<sock_filter> filter = Answering({__NR_flock}, SECCOMP_RET_TRAP);
    return Install(filter, 0) == 0;
#else
    (void)path;
    (void)act;
    return false;
#endif
}
