// Runs a fuzz target over files as ordinary tests do: every file named, and
// every file in the folders named. Fails when there is none, so a moved
// corpus does not pass unnoticed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "FuzzTarget.h"

int main(int argc, char** argv) {
  int inputs = 0;
  const auto run = [&inputs](const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
      std::exit(2);
    }
    const QByteArray bytes = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           std::size_t(bytes.size()));
    ++inputs;
  };
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (QFileInfo(arg).isDir()) {
      for (const QFileInfo& file : QDir(arg).entryInfoList(QDir::Files, QDir::Name))
        run(file.filePath());
    } else if (QFileInfo::exists(arg)) {
      run(arg);
    }
  }
  std::printf("%d inputs replayed\n", inputs);
  return inputs > 0 ? 0 : 1;
}
