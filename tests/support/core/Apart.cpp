/*
 * Forks a child for the work and waits for it to end.
 */
#include "support/core/Apart.h"

#include <sys/wait.h>
#include <unistd.h>

int RunApart(const std::function<int()>& work, unsigned seconds)
{
    const pid_t process = fork();
    if (process == 0) {
        alarm(seconds);
        // _exit() runs no exit handlers and flushes no stdio buffers copied from the parent.
        _exit(work());
    }
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
