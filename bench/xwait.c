/* Times a program's start-up from X events: starts it, waits for its top-level window to be
 * mapped and then first painted, reads its resident memory once it has sat idle, and ends it.
 *
 *   xwait [-i IDLE_MS] [-t TIMEOUT_S] [-n WM_NAME] -- PROGRAM [ARG...]
 *
 * Prints one line: "map_ms=… paint_ms=… rss_kib=… hwm_kib=… cpu_ms=…": times from the start of
 * the program, resident and peak memory, and the CPU time its threads used up to then (a figure
 * that other load on the machine disturbs less than the times). The window is the first top-level
 * window mapped whose _NET_WM_PID is the program's (or, without that property, whose WM_NAME is the
 * given name). The first paint is the first DAMAGE report on it after the map: the window has no
 * server-drawn background, so that is the program's first frame. The damage object is made when the
 * window is created, before it can be drawn to. Exit status 0 on success, 1 when the window did not
 * show in time or the program ended, 2 on a usage or display error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 256

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

/* A window may be gone by the time a request about it arrives: ignore such errors. */
static int IgnoreError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

/* The _NET_WM_PID of a window, or -1 when it has none. */
static long WindowPid(Display* display, Window window, Atom pid_atom) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = NULL;
  long pid = -1;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data != NULL) {
    if (type == XA_CARDINAL && format == 32 && items == 1) pid = *(long*)data;
    XFree(data);
  }
  return pid;
}

static int NameIs(Display* display, Window window, const char* name) {
  char* window_name = NULL;
  int same = 0;
  if (name != NULL && XFetchName(display, window, &window_name) && window_name != NULL) {
    same = strcmp(window_name, name) == 0;
    XFree(window_name);
  }
  return same;
}

/* A kernel memory figure of /proc/PID/status in KiB ("VmRSS:", "VmHWM:"), -1 when unreadable. */
static long StatusKib(pid_t pid, const char* key) {
  char path[64];
  char line[256];
  long kib = -1;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (f == NULL) return -1;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strncmp(line, key, strlen(key)) == 0) {
      kib = strtol(line + strlen(key), NULL, 10);
      break;
    }
  }
  fclose(f);
  return kib;
}

/* CPU time of the live threads of a process in ms (first field of each thread's schedstat, in
 * ns), -1 when unreadable. */
static double CpuMs(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  if (tasks == NULL) return -1;
  double ns = 0;
  struct dirent* entry;
  while ((entry = readdir(tasks)) != NULL) {
    if (entry->d_name[0] == '.') continue;
    char file[320];
    snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", (int)pid, entry->d_name);
    FILE* f = fopen(file, "r");
    if (f == NULL) continue;
    unsigned long long run = 0;
    if (fscanf(f, "%llu", &run) == 1) ns += (double)run;
    fclose(f);
  }
  closedir(tasks);
  return ns / 1e6;
}

static void SleepMs(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

/* Ends the program: SIGTERM, then SIGKILL if it has not gone within two seconds. */
static void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, NULL, WNOHANG) == pid) return;
    SleepMs(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

static void Usage(void) {
  fprintf(stderr, "usage: xwait [-i IDLE_MS] [-t TIMEOUT_S] [-n WM_NAME] -- PROGRAM [ARG...]\n");
}

int main(int argc, char** argv) {
  long idle_ms = 300;
  double timeout_ms = 20000;
  const char* name = NULL;
  int opt;
  while ((opt = getopt(argc, argv, "i:t:n:")) != -1) {
    if (opt == 'i') {
      idle_ms = strtol(optarg, NULL, 10);
    } else if (opt == 't') {
      timeout_ms = strtod(optarg, NULL) * 1e3;
    } else if (opt == 'n') {
      name = optarg;
    } else {
      Usage();
      return 2;
    }
  }
  if (optind >= argc) {
    Usage();
    return 2;
  }

  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "xwait: cannot open the display\n");
    return 2;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "xwait: the display has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0) {
    perror("xwait: fork");
    return 2;
  }
  if (pid == 0) {
    execvp(argv[optind], argv + optind);
    perror("xwait: exec");
    _exit(127);
  }

  Window windows[MAX_WINDOWS];
  Damage damages[MAX_WINDOWS];
  int count = 0;
  Window shown = None;
  double map_ms = -1;
  double paint_ms = -1;
  const int fd = ConnectionNumber(display);

  while (paint_ms < 0) {
    if (NowMs() - start > timeout_ms) {
      fprintf(stderr, "xwait: no window shown in time\n");
      Stop(pid);
      return 1;
    }
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      fprintf(stderr, "xwait: the program ended before its window showed\n");
      return 1;
    }
    if (XPending(display) == 0) {
      struct pollfd p = {fd, POLLIN, 0};
      poll(&p, 1, 50);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    const double now = NowMs();
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      if (count < MAX_WINDOWS) {
        windows[count] = event.xcreatewindow.window;
        damages[count] = XDamageCreate(display, windows[count], XDamageReportNonEmpty);
        ++count;
        XFlush(display);
      }
    } else if (event.type == MapNotify && event.xmap.event == root && shown == None) {
      const Window window = event.xmap.window;
      const long window_pid = WindowPid(display, window, pid_atom);
      if (window_pid == (long)pid ||
          (window_pid < 0 && (name == NULL || NameIs(display, window, name)))) {
        shown = window;
        map_ms = now - start;
        int known = 0;
        for (int i = 0; i < count; ++i) known |= windows[i] == window;
        if (!known && count < MAX_WINDOWS) { /* created before we listened: watch it now */
          windows[count] = window;
          damages[count] = XDamageCreate(display, window, XDamageReportNonEmpty);
          ++count;
          XFlush(display);
        }
      }
    } else if (event.type == damage_event + XDamageNotify) {
      const XDamageNotifyEvent* notify = (const XDamageNotifyEvent*)&event;
      if (shown != None && notify->drawable == shown) {
        paint_ms = now - start;
      } else {
        XDamageSubtract(display, notify->damage, None, None); /* report the next one too */
        XFlush(display);
      }
    }
  }

  SleepMs(idle_ms);
  const long rss = StatusKib(pid, "VmRSS:");
  const long hwm = StatusKib(pid, "VmHWM:");
  const double cpu = CpuMs(pid);
  Stop(pid);
  for (int i = 0; i < count; ++i) XDamageDestroy(display, damages[i]);
  XCloseDisplay(display);
  printf("map_ms=%.2f paint_ms=%.2f rss_kib=%ld hwm_kib=%ld cpu_ms=%.2f\n", map_ms, paint_ms, rss,
         hwm, cpu);
  return 0;
}
