/* Lets libserialport open a pseudo-terminal as a serial port, for the serial
 * tests alone (CTest preloads it for them). The library looks a port up under
 * /sys/class/tty/<name> and reads and sets its modem lines; a pty has neither.
 * The shim answers the lookup of a "/dev/pts/N" port, takes the modem-line
 * calls a pty refuses, and keeps the control flags last asked of a port, since
 * a pty keeps 8 data bits whatever it is asked (and so a second configuration
 * for 7 bits on the same pty fails in the library, which a serial port does
 * not). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

static const char ptsEntry[] = "/sys/class/tty/pts/";
static const char ptsDevice[] = "../../devices/virtual/tty/pts";

static int isPtsEntry(const char *path) { return path && strncmp(path, ptsEntry, sizeof ptsEntry - 1) == 0; }

static tcflag_t lastControlFlags;

/* For the tests: the c_cflag of the last tcsetattr, as asked. */
unsigned long pty_shim_last_cflag(void) { return (unsigned long)lastControlFlags; }

int __lxstat(int version, const char *path, struct stat *st)
{
    static int (*real)(int, const char *, struct stat *);
    if (isPtsEntry(path)) {
        memset(st, 0, sizeof *st);
        st->st_mode = S_IFLNK | 0777;
        return 0;
    }
    if (!real) real = (int (*)(int, const char *, struct stat *))dlsym(RTLD_NEXT, "__lxstat");
    return real(version, path, st);
}

ssize_t readlink(const char *path, char *buffer, size_t size)
{
    static ssize_t (*real)(const char *, char *, size_t);
    if (isPtsEntry(path)) {
        size_t length = sizeof ptsDevice - 1;
        if (length > size) length = size;
        memcpy(buffer, ptsDevice, length);
        return (ssize_t)length;
    }
    if (!real) real = (ssize_t (*)(const char *, char *, size_t))dlsym(RTLD_NEXT, "readlink");
    return real(path, buffer, size);
}

int tcsetattr(int fd, int actions, const struct termios *settings)
{
    static int (*real)(int, int, const struct termios *);
    if (!real) real = (int (*)(int, int, const struct termios *))dlsym(RTLD_NEXT, "tcsetattr");
    if (settings) lastControlFlags = settings->c_cflag;
    return real(fd, actions, settings);
}

int ioctl(int fd, unsigned long request, ...)
{
    static int (*real)(int, unsigned long, ...);
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    if (!real) real = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    const int result = real(fd, request, argument);
    const int modemLines = request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC;
    if (result == -1 && modemLines && (errno == EINVAL || errno == ENOTTY) && isatty(fd)) {
        if (request == TIOCMGET) *(int *)argument = TIOCM_DTR | TIOCM_RTS;
        return 0;
    }
    return result;
}
