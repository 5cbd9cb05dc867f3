// The benchmark: start-up, strip painting, typing, Save, Open and Print of
// the program, each beside a plain Qt reference measured in the same run.
//   quorvin_bench [--runs N] [--no-start-up]
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "InWindow.h"
#include "StartUp.h"
#include "framework/Application.h"
#include "framework/Seams.h"
#include "framework/Window.h"

namespace {

std::string LoadAverage() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return "unknown";
  const QList<QByteArray> parts = f.readAll().split(' ');
  return parts.size() >= 3 ? (parts[0] + " " + parts[1] + " " + parts[2]).toStdString() : "unknown";
}

std::string ExecutableFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string p(path, std::size_t(n));
  return p.substr(0, p.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  bool startUp = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--no-start-up")) startUp = false;
    else {
      std::fprintf(stderr, "usage: %s [--runs N] [--no-start-up]\n", argv[0]);
      return 2;
    }
  }

  std::printf("Quorvin benchmark, %s, display %s\n",
              QDateTime::currentDateTime().toString(Qt::ISODate).toStdString().c_str(),
              std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(none)");
  std::printf("%d runs of each, the program's and the reference's in turn; load average %s\n\n",
              runs, LoadAverage().c_str());
  bench::PrintHeader();

  // Made before the children start, so that this process keeps its own
  // connection to the display (an X server that resets when its last client
  // leaves would refuse the next one meanwhile); its windows come after.
  fw::Application application(argc, argv);
  fw::Application::setApplicationName(QStringLiteral("Quorvin"));

  // The children start before this process makes its own windows.
  if (startUp) {
    const std::string folder = ExecutableFolder();
    try {
      for (const bench::Figure& f :
           bench::MeasureStartUp(runs, folder + "/quorvin", folder + "/quorvin_bench_bare",
                                 folder + "/quorvin_bench_comparable"))
        bench::Print(f);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench: %s\n", e.what());
      return 1;
    }
  }

  // Dialogs are answered by the benchmark; one it did not expect ends it.
  fw::Seams::Activate([](const QString& what) {
    std::fprintf(stderr, "bench: unexpected %s\n", qPrintable(what));
    std::_Exit(1);
  });
  const bool ok = bench::MeasureInWindow(runs);
  std::printf("\nload average at the end: %s\n", LoadAverage().c_str());
  fw::Window::DiscardImplicitWindows();
  return ok ? 0 : 1;
}
