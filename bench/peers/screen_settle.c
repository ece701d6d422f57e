/* Waits until the drawing on the X screen ($DISPLAY) settles and prints when it did.
 * Usage: screen_settle LAUNCH_NS QUIET_MS MAX_MS PID_FILE
 * Grabs the root window every 50 ms (through shared memory) and hashes it. A picture not seen
 * before is a change; pictures seen before (a blinking caret going back and forth) are not.
 * Ends when no change came for QUIET_MS after something was drawn on the empty screen, and the
 * program (its process id in PID_FILE) was not busy meanwhile (under 10 % of a core over any
 * half second: a window still empty while the program reads a file has not settled), or at
 * MAX_MS after the launch; prints the time of the
 * last change in ms since LAUNCH_NS (CLOCK_REALTIME nanoseconds, e.g. `date +%s%N`), and
 * "timeout" after it when MAX_MS was reached first. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* CPU time of the process so far, in ms; -1 when it cannot be read. */
static double cpu_ms(const char* pid_file) {
  char path[64], buf[1024];
  FILE* f = fopen(pid_file, "r");
  int pid = 0;
  if (!f) return -1;
  if (fscanf(f, "%d", &pid) != 1) pid = 0;
  fclose(f);
  if (pid <= 0) return -1;
  snprintf(path, sizeof path, "/proc/%d/stat", pid);
  f = fopen(path, "r");
  if (!f) return -1;
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  char* p = strrchr(buf, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  /* after ")": state, then fields 4..13, utime is field 14, stime 15 */
  if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
    return -1;
  return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

static uint64_t hash(const unsigned char* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: screen_settle LAUNCH_NS QUIET_MS MAX_MS PID_FILE\n");
    return 2;
  }
  const double launch = strtod(argv[1], NULL) / 1e6;
  const double quiet = atof(argv[2]), max = atof(argv[3]);
  Display* d = XOpenDisplay(NULL);
  if (!d) { fprintf(stderr, "screen_settle: no display\n"); return 2; }
  const int s = DefaultScreen(d);
  const int w = DisplayWidth(d, s), h = DisplayHeight(d, s);
  XShmSegmentInfo shm;
  XImage* img = XShmCreateImage(d, DefaultVisual(d, s), DefaultDepth(d, s), ZPixmap, NULL, &shm, w, h);
  shm.shmid = shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * h, IPC_CREAT | 0600);
  shm.shmaddr = img->data = shmat(shm.shmid, NULL, 0);
  shm.readOnly = False;
  XShmAttach(d, &shm);
  shmctl(shm.shmid, IPC_RMID, NULL);
  uint64_t seen[4096];
  int count = 0;
  double last = now_ms(), busy = last;
  /* CPU time half a second ago, from a ring of the samples */
  enum { kRing = 10 };
  double ring[kRing];
  int samples = 0;
  int timedOut = 0;
  for (;;) {
    XShmGetImage(d, RootWindow(d, s), img, 0, 0, AllPlanes);
    const uint64_t v = hash((unsigned char*)img->data, (size_t)img->bytes_per_line * h);
    const double t = now_ms();
    int known = 0;
    for (int i = 0; i < count; ++i) known |= seen[i] == v;
    if (!known) {
      if (count < 4096) seen[count++] = v;
      last = t;
      if (getenv("SETTLE_VERBOSE")) fprintf(stderr, "new picture at %.0f ms\n", t - launch);
    }
    const double cpu = cpu_ms(argv[4]);
    if (cpu >= 0) {
      if (samples >= kRing && cpu - ring[samples % kRing] >= 50) busy = t;
      ring[samples % kRing] = cpu;
      ++samples;
    }
    /* The empty screen first; the program's window makes the second picture. */
    if (count >= 2 && t - last >= quiet && t - busy >= quiet) break;
    if (t - launch >= max) { timedOut = 1; break; }
    struct timespec pause = {0, 50 * 1000000};
    nanosleep(&pause, NULL);
  }
  printf("%.0f%s\n", last - launch, timedOut ? " timeout" : "");
  XShmDetach(d, &shm);
  shmdt(shm.shmaddr);
  XCloseDisplay(d);
  return 0;
}
