/*
 * Starts each of three executables as a fresh child process and measures each one's start-up.
 * RunToFirstPaint spawns one child with its standard output piped back and its standard error
 * discarded, forces the exit-at-first-paint variable on, and reads the pipe until end of file or a
 * 60-second deadline. It then reaps the child and takes its reported timestamp, CPU time and peak
 * memory. MeasureStartUp does one uncounted start of each child, then rotates the starting order
 * every round and pairs the three results into eight figures.
 */
#include "StartUp.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

// One child's figures, all derived from a single spawn.
struct ChildRun {
  double ms = 0;     // start to the end of the first paint
  double cpuMs = 0;  // user and system time
  double rssMb = 0;  // peak resident memory
};

// The same clock the children print their first-paint time with, so the two readings can be
// subtracted.
long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// For example, {2 s, 500000 µs} gives 2500 ms.
double Ms(const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

ChildRun RunToFirstPaint(const std::string& executable) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the dup2 below gives the child a copy
  // without that flag, as its standard output.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // The variable comes first and any inherited copy is dropped, so the child sees exactly one
  // value; 28 is the length of the prefix, "=" included.
  std::vector<std::string> env{"QUORVIN_EXIT_AT_FIRST_PAINT=1"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QUORVIN_EXIT_AT_FIRST_PAINT=", 28) != 0) env.emplace_back(*e);
  // envp points into env's strings, so env must outlive the spawn.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = executable;
  char* argv[] = {arg0.data(), nullptr};

  pid_t pid = 0;
  // Taken just before the spawn, so the figure includes exec and library loading.
  const long long start = MonotonicNs();
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write end; otherwise read would never see end of file and every run would
  // wait for the deadline.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + executable + ": " + std::strerror(spawned));
  }

  std::string text;
  pollfd p{out[0], POLLIN, 0};
  const long long deadline = start + 60'000'000'000LL;
  bool timedOut = false;
  for (;;) {
    // Milliseconds left, for example 1500 with 1.5 s to go; under 1 ms rounds to 0 and counts as a
    // time-out.
    const long long left = (deadline - MonotonicNs()) / 1'000'000;
    if (left <= 0) {
      timedOut = true;
      break;
    }
    // A poll time-out or interruption loops back to recompute what is left.
    if (poll(&p, 1, int(left)) <= 0) continue;
    char buf[256];
    const ssize_t n = read(out[0], buf, sizeof buf);
    // 0 means the child closed its standard output, normally by exiting.
    if (n <= 0) break;
    text.append(buf, std::size_t(n));
  }
  close(out[0]);
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // Blocks until the child ends, killed or not, and fills usage with that child's CPU time and
  // peak memory.
  wait4(pid, &status, 0, &usage);

  long long painted = 0;
  // "first-paint " is 12 characters; the number follows it.
  const std::size_t at = text.find("first-paint ");
  if (timedOut || at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(executable + " did not end at its first paint");
  painted = std::stoll(text.substr(at + 12));

  ChildRun run;
  // Nanoseconds to milliseconds: a difference of 1,234,000,000 ns gives 1234 ms.
  run.ms = (painted - start) / 1e6;
  run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  // On Linux ru_maxrss is in kilobytes.
  run.rssMb = usage.ru_maxrss / 1024.0;
  return run;
}

}  // namespace

// Every round, the program's values are the "ours" of the first six figures, against the
// comparable window in the first three and the bare window in the next three. The last two compare
// the comparable window against the bare one, with no CPU figure.
std::vector<Figure> MeasureStartUp(int runs, const std::string& program,
                                   const std::string& bareWindow,
                                   const std::string& comparableWindow) {
  Figure time{"start-up to first paint", "ms", {}, {}};
  Figure cpu{"  CPU time of that start-up", "ms", {}, {}};
  Figure rss{"  peak memory (RSS)", "MB", {}, {}};
  Figure bareTime{"start-up, against the bare window", "ms", {}, {}};
  Figure bareCpu{"  CPU time", "ms", {}, {}};
  Figure bareRss{"  peak memory (RSS)", "MB", {}, {}};
  Figure comparableTime{"comparable window", "ms", {}, {}};
  Figure comparableRss{"  peak memory (RSS)", "MB", {}, {}};
  // One start of each, not counted: the libraries and fonts come into the
  // file cache.
  const std::string* children[] = {&program, &bareWindow, &comparableWindow};
  // Results are discarded, but a child that fails here still throws.
  for (const std::string* child : children) RunToFirstPaint(*child);
  for (int i = 0; i < runs; ++i) {
    // Each round starts with the next of the three, so none always follows
    // the same one.
    ChildRun run[3];
    for (int k = 0; k < 3; ++k) {
      // Round 0 runs 0,1,2; round 1 runs 1,2,0; round 2 runs 2,0,1.
      const int which = (i + k) % 3;
      run[which] = RunToFirstPaint(*children[which]);
    }
    // The indices follow children: 0 program, 1 bare, 2 comparable.
    const ChildRun &ours = run[0], &bare = run[1], &comparable = run[2];
    for (Figure* f : {&time, &bareTime}) f->ours.push_back(ours.ms);
    for (Figure* f : {&cpu, &bareCpu}) f->ours.push_back(ours.cpuMs);
    for (Figure* f : {&rss, &bareRss}) f->ours.push_back(ours.rssMb);
    time.reference.push_back(comparable.ms);
    cpu.reference.push_back(comparable.cpuMs);
    rss.reference.push_back(comparable.rssMb);
    bareTime.reference.push_back(bare.ms);
    bareCpu.reference.push_back(bare.cpuMs);
    bareRss.reference.push_back(bare.rssMb);
    comparableTime.ours.push_back(comparable.ms);
    comparableTime.reference.push_back(bare.ms);
    comparableRss.ours.push_back(comparable.rssMb);
    comparableRss.reference.push_back(bare.rssMb);
  }
  return {time, cpu, rss, bareTime, bareCpu, bareRss, comparableTime, comparableRss};
}

}  // namespace bench
