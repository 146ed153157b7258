// Loaded into a program by bench/measure_startup (LD_PRELOAD), the game and an empty LOVE window
// alike: notes how many shared libraries were loaded before main, when the first picture was
// presented and the peak memory then, when the last one was, and when the process ended. Times
// are wall-clock seconds, to compare with the moment the script launched the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long PeakKb(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  while (status && fgets(line, sizeof line, status))
    if (strncmp(line, "VmHWM:", 6) == 0) sscanf(line + 6, "%ld", &kb);
  if (status) fclose(status);
  return kb;
}

struct Loaded {
  int libraries;
  int libav;
};

static int Count(struct dl_phdr_info* info, size_t size, void* data) {
  (void)size;
  struct Loaded* loaded = data;
  const char* name = info->dlpi_name;
  if (!name || !strstr(name, ".so") || strstr(name, "first_frame_probe")) return 0;
  ++loaded->libraries;
  if (strstr(name, "libavcodec") || strstr(name, "libavformat")) loaded->libav = 1;
  return 0;
}

static double lastPresent;

__attribute__((constructor)) static void BeforeMain(void) {
  struct Loaded loaded = {0, 0};
  dl_iterate_phdr(Count, &loaded);
  fprintf(stderr, "probe: main %.6f libraries %d libav %d\n", Now(), loaded.libraries, loaded.libav);
}

__attribute__((destructor)) static void AtExit(void) { fprintf(stderr, "probe: exit %.6f last %.6f\n", Now(), lastPresent); }

static void Presented(void) {
  static int seen;
  lastPresent = Now();
  if (!seen++) fprintf(stderr, "probe: first %.6f peak %ld\n", lastPresent, PeakKb());
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  Presented();
  real(renderer);
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  Presented();
  real(window);
}
