/*
 * Stand-in for the game in tests: a process named DORV8QX.EXE that holds
 * the game's fixed address ranges and mailbox words, so the process layer
 * and the attach can run against a real process.
 *
 * Memory: 0x400000..0x9B00000 at its fixed address, without backing until
 * a page is touched. 0x400000..0x8A0000 stands for the loaded image and is
 * read-only and executable; the rest is read-write. The image begins with
 * "MZ". Tests write from 0x480000 up: below it the Windows build keeps its
 * own code and data (see gameRanges). The Linux build maps the range with
 * MAP_NORESERVE and is position-independent, so its own image is not in
 * the way at 0x400000. Of the game's code it holds only the building
 * switch's table (its address at 0x5bb570, five cases at 0x6f0000).
 *
 * Options:
 *   --marker=HEX      VersionMarker at 0x7201958 (default 0079C134)
 *   --no-marker       VersionMarker 0 until the "marker" line writes it
 *                     (a game that has just started)
 *   --not-loaded      DataLoadedFlags (0x720195C, 0x7201960) = (-1, 0) until
 *                     the "load" line; loaded is (0, 1)
 *   --load-after=MS   start not loaded, become loaded after MS milliseconds
 *   --marker-after=MS VersionMarker 0 at start, the --marker value after MS
 *                     milliseconds
 *   --records         a small world in the record tables (see SeedRecords)
 *   --end-with-input  end when the standard input closes
 *   --parent=PID      end when process PID, which must be the one that
 *                     started it, ends (KELM_STANDIN_PARENT from the
 *                     environment does the same, for a stand-in started by
 *                     a program that passes no options)
 *   --timeout=S       end after S seconds whatever happens; 0: no limit
 *                     (default: none when tied to its input or its parent,
 *                     else 3600)
 *   -h, --help        prints these options to the standard output and
 *                     ends, wherever among the others it comes
 *
 * It prints its process id on a line of its own, then answers lines on its
 * standard input: "ping" -> "pong"; "word HEX" -> the 32-bit word there, as
 * eight hex digits; "call HEX" -> runs the code there as int(void) and
 * prints the result the same way; "load" -> "ok" once the data are loaded;
 * "marker" -> "ok" once VersionMarker holds the --marker value. A test
 * starts it tied to its input and to itself, so it lives exactly as long as
 * the test: closing the input ends it, and so does the test's death. Else,
 * when its input closes it goes on as a game does (one started from a
 * desktop or from the tool's game button has none) until it is killed or
 * the timeout runs out, and sets the word at INPUT_ENDED to 1 to say so.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>
#endif

#define IMAGE_BASE 0x400000u
#define IMAGE_END 0x8A0000u
#define FREE_START 0x480000u
#define MAPPED_END 0x9B00000u
#define VERSION_MARKER 0x7201958u
#define DATA_LOADED_FIRST 0x720195Cu
#define DATA_LOADED_SECOND 0x7201960u
#define INPUT_ENDED 0x9AFFFFCu /* the last word of the ranges */

static long loadAfterMs = -1;
static long markerAfterMs = -1;
static uint32_t markerValue = 0x0079C134u;
static long timeoutMs = -1;  /* 0: no limit; -1: the default */

static void SetWord(uint32_t address, uint32_t value) {
  memcpy((void*)(uintptr_t)address, &value, sizeof value);
}

static uint32_t GetWord(uint32_t address) {
  uint32_t value;
  memcpy(&value, (const void*)(uintptr_t)address, sizeof value);
  return value;
}

/* The few bytes of the game's own code that writers read to carry into
 * their blocks: the building switch's table address and its five cases. */
#define BUILDING_SWITCH_OPERAND 0x5bb570u
#define BUILDING_SWITCH_TABLE 0x6f0000u
static void SeedGameCode(void) {
  SetWord(BUILDING_SWITCH_OPERAND, BUILDING_SWITCH_TABLE);
  for (uint32_t i = 0; i < 5; ++i) SetWord(BUILDING_SWITCH_TABLE + 4 * i, 0x5bb580u + 0x10u * i);
}

/* A small world in the game's record tables, so that the data editor lists
 * every kind: four generals serving two forces, a corps each holding a
 * city, an army in the field, a treasure and two state titles; every other
 * record absent (its references -1). Texts in the game's codes. */
#define SCENARIO_NAME 0x7201A0Au
#define CITIES 0x07201B30u
#define PASSES 0x07207B00u
#define PORTS 0x072080A0u
#define FORCES 0x07209450u
#define CORPS 0x0720CB64u
#define GENERALS 0x0720DA14u
#define TREASURES 0x072790D4u
#define STATE_TITLES 0x07280630u
#define ARMIES 0x0736B088u
#define NONE 0xFFFFFFFFu

static void SetBytes(uint32_t address, const char* bytes, size_t size) {
  memcpy((void*)(uintptr_t)address, bytes, size);
}

static void SeedRecords(void) {
  static const char* const surnames[] = {"\xB1\x69", "\xA7\xF5", "\xA4\xFD", "\xBB\xAF"}; /* 张 李 王 赵 */
  static const char* const givenNames[] = {"\xA5\xD2", "\xA4\x41", "\xA4\xFE", "\xA4\x42"}; /* 甲 乙 丙 丁 */
  static const char* const titles[] = {"\xA5\xD2\xB0\xEA", "\xA4\x41\xB0\xEA"};         /* 甲国 乙国 */
  uint32_t i, k;
  SetBytes(SCENARIO_NAME, "\xA5\xDC\xA8\xD2\xBC\x40\xA5\xBB", 8); /* 示例剧本 */
  SetWord(VERSION_MARKER + 12, 1);    /* month; the number and year are the loaded flags */
  SetWord(VERSION_MARKER + 16, 1);    /* ten-day */
  SetWord(VERSION_MARKER + 20, NONE); /* no emperor */
  for (i = 0; i < 47; ++i) {
    const uint32_t force = FORCES + 300u * i, corps = CORPS + 80u * i;
    const int held = i < 2;
    SetWord(force + 4, held ? i : NONE);  /* ruler */
    SetWord(force + 8, NONE);             /* adviser */
    SetWord(force + 60, 9);               /* rank: none */
    SetWord(force + 64, held ? i : NONE); /* state title */
    SetWord(force + 68, 3 + 4 * i);       /* colour */
    SetWord(force + 72, held ? i : NONE); /* technology series */
    SetWord(force + 96, i == 0 ? 0 : NONE); /* player */
    SetWord(force + 156, NONE);           /* research */
    SetWord(corps + 4, held ? i : NONE);  /* force */
    SetWord(corps + 8, held ? 1 : 0);     /* number */
    SetWord(corps + 12, held ? i : NONE); /* commander */
  }
  for (i = 0; i < 42; ++i) {
    SetWord(CITIES + 584u * i + 52, i < 2 ? i : NONE); /* governor */
    SetWord(CITIES + 584u * i + 56, i < 2 ? i : NONE); /* corps */
  }
  for (i = 0; i < 45; ++i) {
    const uint32_t outpost = i < 10 ? PASSES + 144u * i : PORTS + 144u * (i - 10);
    SetWord(outpost + 32, NONE);  /* corps */
    SetWord(outpost + 100, NONE); /* governor */
  }
  for (i = 0; i < 4; ++i) {
    const uint32_t general = GENERALS + 400u * i;
    SetBytes(general + 4, surnames[i], 2);
    SetBytes(general + 9, givenNames[i], 2);
    for (k = 84; k <= 100; k += 4) SetWord(general + k, NONE);  /* family */
    for (k = 108; k < 148; k += 4) SetWord(general + k, NONE);  /* liked, disliked */
    SetWord(general + 148, i % 2);        /* corps */
    SetWord(general + 152, i % 2);        /* home city */
    SetWord(general + 156, i == 2 ? 87 : i % 2); /* where: general 2 leads army 0 */
    SetWord(general + 160, i < 2 ? 0 : 3);  /* ruler, or a general of the force */
    SetWord(general + 164, i < 2 ? 80 : 36);
    SetWord(general + 168, NONE);
    SetWord(general + 232, NONE);          /* skill */
    SetWord(general + 352, i % 2);         /* own force */
    SetWord(general + 356, NONE);
    memset((void*)(uintptr_t)(general + 172), 80, 1);  /* loyalty */
    for (k = 0; k < 5; ++k) memset((void*)(uintptr_t)(general + 200 + k), (int)(60 + 5 * i + k), 1);
  }
  for (i = 0; i < 1000; ++i) {
    const uint32_t army = ARMIES + 244u * i;
    SetWord(army + 12, i == 0 ? 2 : NONE); /* leader */
    SetWord(army + 16, NONE);
    SetWord(army + 20, NONE);
  }
  SetWord(ARMIES + 24, 3000); /* troops of army 0 */
  for (i = 0; i < 100; ++i) {
    SetWord(TREASURES + 84u * i + 64, i == 0 ? 0 : NONE); /* owner */
    SetWord(TREASURES + 84u * i + 68, i == 0 ? 0 : NONE); /* where */
    memset((void*)(uintptr_t)(TREASURES + 84u * i + 46), 0xFF, 2); /* bonus skill */
  }
  SetBytes(TREASURES + 4, "\xC4\x5F\xBC\x43", 4); /* 宝剑 */
  for (i = 0; i < 2; ++i) SetBytes(STATE_TITLES + 104u * i + 4, titles[i], 4);
}

static void SetLoaded(int loaded) {
  SetWord(DATA_LOADED_FIRST, loaded ? 0u : 0xFFFFFFFFu);
  SetWord(DATA_LOADED_SECOND, loaded ? 1u : 0u);
}

static void SleepMs(long ms) {
#ifdef _WIN32
  Sleep((DWORD)ms);
#else
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
#endif
}

#ifdef _WIN32
/*
 * A 64-bit process under Wine has its heaps and mapped files at the lowest
 * free addresses before main runs, so the ranges are part of this
 * program's image instead: it is linked at 0x400000 (a real image's
 * headers, "MZ" included) and this array fills it up past MAPPED_END. The
 * program's own code and data take the image's first pages, below
 * FREE_START; the array is zero pages that cost nothing until touched.
 */
static unsigned char gameRanges[MAPPED_END - IMAGE_BASE];
#endif

static uintptr_t FreeStart(void) {
#ifdef _WIN32
  return ((uintptr_t)gameRanges + 0xFFF) & ~(uintptr_t)0xFFF;
#else
  return IMAGE_BASE;
#endif
}

static int MapGame(void) {
#ifdef _WIN32
  return GetModuleHandleA(NULL) == (HMODULE)(uintptr_t)IMAGE_BASE && FreeStart() <= FREE_START &&
         (uintptr_t)(gameRanges + sizeof gameRanges) >= MAPPED_END;
#else
  void* at = mmap((void*)(uintptr_t)IMAGE_BASE, MAPPED_END - IMAGE_BASE, PROT_READ | PROT_WRITE,
                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
  if (at != (void*)(uintptr_t)IMAGE_BASE) return 0;
  memcpy(at, "MZ", 2);
  return 1;
#endif
}

/* What holds the range when it cannot be had. */
static void ShowRange(void) {
#ifdef _WIN32
  uintptr_t at = IMAGE_BASE;
  MEMORY_BASIC_INFORMATION info;
  while (at < MAPPED_END && VirtualQuery((void*)at, &info, sizeof info) == sizeof info) {
    fprintf(stderr, "  %p +%lx state %lx protect %lx type %lx\n", info.BaseAddress,
            (unsigned long)info.RegionSize, (unsigned long)info.State, (unsigned long)info.Protect,
            (unsigned long)info.Type);
    at = (uintptr_t)info.BaseAddress + info.RegionSize;
  }
#else
  FILE* maps = fopen("/proc/self/maps", "r");
  char line[512];
  while (maps && fgets(line, sizeof line, maps)) fputs(line, stderr);
  if (maps) fclose(maps);
#endif
}

static int ProtectImage(void) {
  const size_t size = IMAGE_END - FreeStart();
#ifdef _WIN32
  DWORD old;
  return VirtualProtect((void*)FreeStart(), size, PAGE_EXECUTE_READ, &old) != 0;
#else
  return mprotect((void*)FreeStart(), size, PROT_READ | PROT_EXEC) == 0;
#endif
}

/* Writes the marker and makes the data loaded when asked to, in the order
 * of their times, then ends the process at the timeout. */
#ifdef _WIN32
static DWORD WINAPI Clock(LPVOID unused) {
#else
static void* Clock(void* unused) {
#endif
  long elapsed = 0;
  int markerDone = markerAfterMs < 0, loadDone = loadAfterMs < 0;
  (void)unused;
  while (!markerDone || !loadDone) {
    const int markerNext = !markerDone && (loadDone || markerAfterMs <= loadAfterMs);
    const long at = markerNext ? markerAfterMs : loadAfterMs;
    if (at > elapsed) SleepMs(at - elapsed);
    elapsed = at > elapsed ? at : elapsed;
    if (markerNext) {
      SetWord(VERSION_MARKER, markerValue);
      markerDone = 1;
    } else {
      SetLoaded(1);
      loadDone = 1;
    }
  }
  if (timeoutMs == 0) return 0;
  if (timeoutMs > elapsed) SleepMs(timeoutMs - elapsed);
  fprintf(stderr, "DORV8QX.EXE stand-in: timed out\n");
#ifdef _WIN32
  ExitProcess(3);
#else
  _exit(3);
#endif
  return 0;
}

static int StartClock(void) {
#ifdef _WIN32
  return CreateThread(NULL, 0, Clock, NULL, 0, NULL) != NULL;
#else
  pthread_t thread;
  return pthread_create(&thread, NULL, Clock, NULL) == 0;
#endif
}

static unsigned long ProcessId(void) {
#ifdef _WIN32
  return (unsigned long)GetCurrentProcessId();
#else
  return (unsigned long)getpid();
#endif
}

#ifdef _WIN32
static DWORD WINAPI WatchParent(LPVOID parent) {
  WaitForSingleObject((HANDLE)parent, INFINITE);
  ExitProcess(3);
  return 0;
}
#endif

/* Ends this process with `parent`; false when that one has ended already. */
static int TieToParent(unsigned long parent) {
#ifdef _WIN32
  HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, (DWORD)parent);
  return handle != NULL && CreateThread(NULL, 0, WatchParent, handle, 0, NULL) != NULL;
#else
  /* The signal comes when the thread that started this one ends. A parent
   * that ended before the tie has left this one to another. */
  return prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) == 0 && (unsigned long)getppid() == parent;
#endif
}

/* The options, one a line, to standard output. */
static void PrintHelp(void) {
  fputs("usage: DORV8QX.EXE [option...]\n"
        "\n"
        "The stand-in game: holds the game's address ranges, prints its process id\n"
        "and answers lines on its input (ping, word HEX, call HEX, load, marker).\n"
        "\n"
        "  --marker=HEX       the version marker it holds (default 0079C134)\n"
        "  --no-marker        its version marker is 0 until the \"marker\" line\n"
        "  --not-loaded       its data are not loaded until the \"load\" line\n"
        "  --load-after=MS    its data load MS milliseconds after the start\n"
        "  --marker-after=MS  its version marker is 0 for the first MS milliseconds\n"
        "  --records          a small world in the record tables\n"
        "  --end-with-input   end when its input closes (else it runs on)\n"
        "  --parent=PID       end when process PID, the one that started it, ends\n"
        "  --timeout=S        end after S seconds; 0: no limit (default 3600, see below)\n"
        "  -h, --help         this text\n"
        "\n"
        "KELM_STANDIN_PARENT=PID in the environment does as --parent=PID. With\n"
        "--end-with-input or a parent, the timeout is 0 unless given.\n",
        stdout);
}

int main(int argc, char** argv) {
  uint32_t marker = 0x0079C134u;
  int loaded = 1;
  int markerWritten = 1;
  int records = 0;
  int endWithInput = 0;
  unsigned long parent = 0;
  char line[256];
  int i;
  const char* parentText = getenv("KELM_STANDIN_PARENT");
  if (parentText && *parentText) parent = strtoul(parentText, NULL, 10);
  /* Before the others, so that help comes even after an unknown option. */
  for (i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
      PrintHelp();
      return 0;
    }
  }
  for (i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (strncmp(arg, "--marker=", 9) == 0) {
      marker = (uint32_t)strtoul(arg + 9, NULL, 16);
    } else if (strcmp(arg, "--no-marker") == 0) {
      markerWritten = 0;
    } else if (strcmp(arg, "--not-loaded") == 0) {
      loaded = 0;
    } else if (strncmp(arg, "--load-after=", 13) == 0) {
      loadAfterMs = strtol(arg + 13, NULL, 10);
      loaded = 0;
    } else if (strncmp(arg, "--marker-after=", 15) == 0) {
      markerAfterMs = strtol(arg + 15, NULL, 10);
      markerWritten = 0;
    } else if (strcmp(arg, "--records") == 0) {
      records = 1;
    } else if (strcmp(arg, "--end-with-input") == 0) {
      endWithInput = 1;
    } else if (strncmp(arg, "--parent=", 9) == 0) {
      parent = strtoul(arg + 9, NULL, 10);
    } else if (strncmp(arg, "--timeout=", 10) == 0) {
      timeoutMs = strtol(arg + 10, NULL, 10) * 1000L;
    } else {
      fprintf(stderr, "DORV8QX.EXE stand-in: unknown option %s\n", arg);
      return 2;
    }
  }
  if (timeoutMs < 0) timeoutMs = endWithInput || parent != 0 ? 0 : 3600 * 1000L;
  if (parent != 0 && !TieToParent(parent)) return 3;
  if (!MapGame()) {
    fprintf(stderr, "DORV8QX.EXE stand-in: cannot map 0x%X..0x%X\n", IMAGE_BASE, MAPPED_END);
    ShowRange();
    return 2;
  }
#ifdef PR_SET_PTRACER
  /* Where the kernel lets a program open only its own descendants (Yama's
   * ptrace scope 1), the tool may still open this one, however it was
   * started; the real game has no such grant. */
  prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
#endif
  markerValue = marker;
  SetWord(VERSION_MARKER, markerWritten ? marker : 0u);
  SetLoaded(loaded);
  SeedGameCode();
  if (records) SeedRecords();
  if (!ProtectImage() || !StartClock()) {
    fprintf(stderr, "DORV8QX.EXE stand-in: setup failed\n");
    return 2;
  }
  printf("%lu\n", ProcessId());
  fflush(stdout);
  while (fgets(line, sizeof line, stdin)) {
    unsigned long address = 0;
    if (strncmp(line, "ping", 4) == 0) {
      printf("pong\n");
    } else if (strncmp(line, "load", 4) == 0) {
      SetLoaded(1);
      printf("ok\n");
    } else if (strncmp(line, "marker", 6) == 0) {
      SetWord(VERSION_MARKER, markerValue);
      printf("ok\n");
    } else if (sscanf(line, "word %lx", &address) == 1) {
      printf("%08lX\n", (unsigned long)GetWord((uint32_t)address));
    } else if (sscanf(line, "call %lx", &address) == 1) {
      int (*code)(void) = (int (*)(void))(uintptr_t)address;
      printf("%08lX\n", (unsigned long)(uint32_t)code());
    } else {
      printf("?\n");
    }
    fflush(stdout);
  }
  if (endWithInput) return 0;
  /* No more input: run on until killed or timed out. */
  SetWord(INPUT_ENDED, 1);
  for (;;) SleepMs(60 * 1000L);
}
