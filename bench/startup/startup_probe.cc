// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts one program and reports how long it took, for the start-up benchmark
// (run_startup_bench.sh).
//
//   startup_probe window [--linger MS] [--timeout S] -- PROGRAM [ARGS...]
//     The time from the launch to the first top-level window that the program maps on the X
//     server of $DISPLAY, then, MS milliseconds (1000 unless given) after the mapping, the
//     program's peak and current resident memory; then the program is ended with SIGTERM (a
//     program run under valgrind still writes its figures).
//   startup_probe exit [--timeout S] -- PROGRAM [ARGS...]
//     The time from the launch to the program's exit, and its exit status.
//
// Prints one line of "name value" pairs: wall_ms, and hwm_kb rss_kb (window) or status (exit).
// The program's output goes to /dev/null, so that no pipe's speed enters the figure.
//
// The mapping is seen as the X server reports it: the probe selects SubstructureNotify on the
// root window before the launch, so the MapNotify of a new top-level window reaches it as an
// event, at once, without polling the window tree.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
  std::exit(2);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Request {
  bool window = false;
  int lingerMs = 1000;
  int timeoutS = 120;
  std::vector<char*> command;  // null-terminated for execvp
};

Request ParseArguments(int argc, char** argv) {
  Request request;
  if (argc < 2) {
    Fail("usage: startup_probe window|exit [--linger MS] [--timeout S] -- PROGRAM [ARGS...]");
  }
  const std::string_view mode = argv[1];
  if (mode != "window" && mode != "exit") {
    Fail("unknown mode '" + std::string(mode) + "'");
  }
  request.window = mode == "window";
  int i = 2;
  for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) {
      Fail("option " + std::string(option) + " needs a value");
    }
    if (option == "--linger") {
      request.lingerMs = std::atoi(argv[++i]);
    } else if (option == "--timeout") {
      request.timeoutS = std::atoi(argv[++i]);
    } else {
      Fail("unknown option '" + std::string(option) + "'");
    }
  }
  if (i + 1 >= argc) {
    Fail("no program given after --");
  }
  request.command.assign(argv + i + 1, argv + argc);
  request.command.push_back(nullptr);
  return request;
}

pid_t Launch(const std::vector<char*>& command) {
  const pid_t pid = fork();
  if (pid < 0) {
    Fail(std::string("fork: ") + std::strerror(errno));
  }
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execvp(command[0], command.data());
    std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }
  return pid;
}

// The value in kB of a field such as "VmHWM:" of /proc/PID/status; -1 when it is missing.
long StatusField(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size(), field) == 0) {
      return std::strtol(line.c_str() + field.size(), nullptr, 10);
    }
  }
  return -1;
}

// Fails when the program has ended before it mapped a window.
void ExpectRunning(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    Fail(WIFEXITED(status)
             ? "the program ended with status " + std::to_string(WEXITSTATUS(status))
             : "the program was killed by signal " + std::to_string(WTERMSIG(status)));
  }
}

struct XcbConnection {
  xcb_connection_t* connection = nullptr;
  ~XcbConnection() {
    if (connection != nullptr) {
      xcb_disconnect(connection);
    }
  }
};

int MeasureWindow(const Request& request) {
  XcbConnection x;
  int screenNumber = 0;
  x.connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x.connection)) {
    Fail("cannot open the X display (is DISPLAY set?)");
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.connection));
  for (int i = 0; i < screenNumber; ++i) {
    xcb_screen_next(&screens);
  }
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the selection is in force before the program starts.
  xcb_generic_error_t* error = xcb_request_check(
      x.connection,
      xcb_change_window_attributes_checked(x.connection, root, XCB_CW_EVENT_MASK, &mask));
  if (error != nullptr) {
    std::free(error);
    Fail("cannot watch the root window");
  }

  const Clock::time_point start = Clock::now();
  const pid_t pid = Launch(request.command);
  const int fd = xcb_get_file_descriptor(x.connection);
  double wallMs = -1;
  while (wallMs < 0) {
    if (MillisecondsSince(start) > request.timeoutS * 1000.0) {
      kill(pid, SIGKILL);
      Fail("no window was mapped within " + std::to_string(request.timeoutS) + " s");
    }
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.connection)) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      // Menus and tooltips are override-redirect windows; the program's window is not.
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && map->event == root &&
          !map->override_redirect && wallMs < 0) {
        wallMs = MillisecondsSince(start);
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x.connection)) {
      kill(pid, SIGKILL);
      Fail("the X connection broke");
    }
    if (wallMs < 0) {
      ExpectRunning(pid);
    }
  }

  usleep(static_cast<useconds_t>(request.lingerMs) * 1000);
  ExpectRunning(pid);
  const long hwm = StatusField(pid, "VmHWM:");
  const long rss = StatusField(pid, "VmRSS:");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("wall_ms %.3f hwm_kb %ld rss_kb %ld\n", wallMs, hwm, rss);
  return 0;
}

pid_t timedChild = 0;

void KillTimedChild(int) {
  kill(timedChild, SIGKILL);
}

int MeasureExit(const Request& request) {
  // A blocking wait sees the end at once; the alarm bounds it.
  struct sigaction alarmAction {};
  alarmAction.sa_handler = KillTimedChild;
  sigaction(SIGALRM, &alarmAction, nullptr);
  const Clock::time_point start = Clock::now();
  timedChild = Launch(request.command);
  alarm(static_cast<unsigned>(request.timeoutS));
  int status = 0;
  while (waitpid(timedChild, &status, 0) < 0 && errno == EINTR) {
  }
  const double wallMs = MillisecondsSince(start);
  alarm(0);
  if (WIFSIGNALED(status)) {
    Fail("the program was killed by signal " + std::to_string(WTERMSIG(status)) +
         " (the time limit is " + std::to_string(request.timeoutS) + " s)");
  }
  std::printf("wall_ms %.3f status %d\n", wallMs, WEXITSTATUS(status));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Request request = ParseArguments(argc, argv);
  return request.window ? MeasureWindow(request) : MeasureExit(request);
}
