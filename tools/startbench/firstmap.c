/* firstmap TITLE PROGRAM [ARGUMENTS...]
 *
 * Starts the program and prints the milliseconds from the moment before it
 * starts to the mapping of its first top-level window whose name is TITLE,
 * then ends the program. Needs an X display without a window manager (Xvfb),
 * where top-level windows are children of the root window. Exits 1 when no
 * such window is mapped within 60 seconds. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int titled(Display *display, Window window, const char *title)
{
    char *name = NULL;
    int match = 0;
    if (XFetchName(display, window, &name) && name) {
        match = strcmp(name, title) == 0;
        XFree(name);
    }
    return match;
}

int main(int argc, char *argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "firstmap: cannot open the display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        perror("firstmap: exec");
        _exit(127);
    }

    int found = 0;
    double elapsed = 0;
    const int fd = ConnectionNumber(display);
    while (!found && now_ms() - start < 60000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titled(display, event.xmap.window, argv[1])) {
                elapsed = now_ms() - start;
                found = 1;
                break;
            }
        }
        if (found)
            break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval wait = {0, 100000};
        select(fd + 1, &set, NULL, NULL, &wait);
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "firstmap: %s ended before showing a window\n", argv[2]);
            return 1;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    if (!found) {
        fprintf(stderr, "firstmap: no window \"%s\" within 60 s\n", argv[1]);
        return 1;
    }
    printf("%.1f\n", elapsed);
    return 0;
}
