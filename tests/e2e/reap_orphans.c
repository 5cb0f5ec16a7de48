/* Runs a command as a subreaper: a process below it whose parent ends first (a screensaver's
 * display mode, whose daemon is killed with it) becomes its child, and how it ended is written
 * to LOG, one line each: "PID NAME exit N" or "PID NAME signal N". SIGTERM and SIGINT go on to
 * the command. Ends once the command and every process left to it have ended, with the
 * command's exit status.
 *   reap_orphans LOG COMMAND [ARGUMENT...] */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile pid_t g_command;

static void PassOn(int signal_number) {
    if (g_command > 0)
        kill(g_command, signal_number);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s LOG COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    FILE* log = fopen(argv[1], "a");
    if (!log || prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        perror(argv[0]);
        return 1;
    }
    setvbuf(log, NULL, _IOLBF, 0);
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = PassOn;
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);
    g_command = fork();
    if (g_command == 0) {
        execvp(argv[2], argv + 2);
        perror(argv[2]);
        _exit(127);
    }
    int command_status = 1;
    for (;;) {
        /* The name is read while the ended process is still there to read it from. */
        siginfo_t info;
        memset(&info, 0, sizeof info);
        if (waitid(P_ALL, 0, &info, WEXITED | WNOWAIT) != 0)
            break;
        char path[64], name[64] = "?";
        snprintf(path, sizeof path, "/proc/%d/comm", (int)info.si_pid);
        FILE* comm = fopen(path, "r");
        if (comm) {
            if (fgets(name, sizeof name, comm))
                name[strcspn(name, "\n")] = '\0';
            fclose(comm);
        }
        int status;
        if (waitpid(info.si_pid, &status, 0) != info.si_pid)
            continue;
        if (info.si_pid == g_command)
            command_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (WIFEXITED(status))
            fprintf(log, "%d %s exit %d\n", (int)info.si_pid, name, WEXITSTATUS(status));
        else
            fprintf(log, "%d %s signal %d\n", (int)info.si_pid, name, WTERMSIG(status));
    }
    return command_status;
}
