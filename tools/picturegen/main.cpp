// Draws every picture the program shows and writes them to a folder; the
// build compiles them into the program's resources.
//
//   picturegen <folder> <file>...   write the pictures; the files named must
//                                   be exactly those of the picture table
//   picturegen --sheet <folder>     write contact-sheet.png and window
//                                   previews for a look at them
#include <QDir>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "ContactSheet.h"
#include "PictureTable.h"
#include "framework/Application.h"

namespace {

PictureSet DrawAll() {
  PictureSet out;
  for (const auto& entry : PictureTable()) {
    Sketch s(entry.width, entry.height, entry.scale);
    entry.draw(s);
    out[entry.name] = s.Finish();
  }
  return out;
}

// A picture of no more than 256 colours is written with a colour table:
// the same pixels in a quarter of the data, which the program reads faster.
bool SaveWithColourTable(const fw::Picture& picture, const QString& path) {
  if (!path.endsWith(QLatin1String(".png"))) return false;
  const QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(line[x]);
      if (colours.size() > 256) return false;
    }
  }
  QList<QRgb> table(colours.begin(), colours.end());
  std::sort(table.begin(), table.end());
  const QImage indexed =
      image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
  if (indexed.convertToFormat(QImage::Format_ARGB32) != image) return false;  // not exact
  return indexed.save(path, "PNG");
}

bool Save(const fw::Picture& picture, const QString& path) {
  if (SaveWithColourTable(picture, path) || picture.Save(path)) return true;
  std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  fw::Application app(argc, argv);
  const QStringList args = fw::Application::arguments().mid(1);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: picturegen <folder> <file>... | --sheet <folder>\n");
    return 2;
  }

  if (args[0] == QLatin1String("--sheet")) {
    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) return 1;
    const PictureSet pictures = DrawAll();
    // The starting dimensions, and the tallest, widest-pitched bay without a gap.
    const LabelLayout start{7, 7, 48, 10}, video{8, 12.2, 24, 0}, tall{14, 7, 48, 10};
    const bool ok =
        Save(*ContactSheet(pictures), dir.filePath(QStringLiteral("contact-sheet.png"))) &&
        Save(*WindowPreview(pictures, start), dir.filePath(QStringLiteral("window-preview.png"))) &&
        Save(*WindowPreview(pictures, video),
             dir.filePath(QStringLiteral("window-preview-24-points.png"))) &&
        Save(*WindowPreview(pictures, tall),
             dir.filePath(QStringLiteral("window-preview-14-mm.png")));
    return ok ? 0 : 1;
  }

  // The build lists the files it expects; both lists must agree.
  QSet<QString> expected(args.begin() + 1, args.end()), drawn;
  for (const auto& entry : PictureTable()) drawn.insert(QString::fromLatin1(entry.file));
  if (expected != drawn) {
    for (const auto& f : expected - drawn)
      std::fprintf(stderr, "picturegen: no picture is drawn for %s\n", qPrintable(f));
    for (const auto& f : drawn - expected)
      std::fprintf(stderr, "picturegen: the build does not list %s\n", qPrintable(f));
    return 1;
  }

  const QDir dir(args[0]);
  if (!QDir().mkpath(dir.path())) return 1;
  const PictureSet pictures = DrawAll();
  for (const auto& entry : PictureTable())
    if (!Save(*pictures.at(entry.name), dir.filePath(QString::fromLatin1(entry.file)))) return 1;
  return 0;
}
