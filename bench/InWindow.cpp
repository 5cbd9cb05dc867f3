#include "InWindow.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "TextLog.h"
#include "document/TrackedValuesTable.h"
#include "framework/FileDialogs.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/PrintDialog.h"
#include "framework/PrinterSetup.h"
#include "framework/ProgramFolder.h"
#include "framework/TextArea.h"
#include "mainwindow/MainEditingWindow.h"
#include "mergegrid/ListboxMergable.h"
#include "printing/PrintMetrics.h"

namespace bench {

namespace {

// A 10-character label for cell n: "Label 0001".
QString Label(int n) { return QStringLiteral("Label %1").arg(n, 4, 10, QLatin1Char('0')); }

// The font a drawing state stands for on a device, made as the program's
// surfaces make it (devicePerUnit: device pixels per drawing unit).
QFont FontOf(const fw::DrawState& s, const QPaintDevice& device, double devicePerUnit = 1) {
  QFont f;
  if (s.textFont != QLatin1String("System") && s.textFont != QLatin1String("SmallSystem") &&
      !s.textFont.isEmpty())
    f.setFamily(s.textFont);
  const double dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72.0;
  f.setPointSizeF(std::max(0.5, fw::EffectiveTextSize(s) * devicePerUnit * 72.0 / dpi));
  if (devicePerUnit != 1) f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(s.bold);
  f.setItalic(s.italic);
  f.setUnderline(s.underline);
  return f;
}

// Counts the paint events of the widgets in one window.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == window_)
      ++count;
    return false;
  }

 private:
  QWidget* window_;
};

void Settle(int ms = 50) { QTest::qWait(ms); }

// Runs the event loop until the window has painted (at most a second);
// the milliseconds since start.
double UntilPainted(PaintCounter& counter, Clock::time_point start) {
  while (counter.count == 0 && MsSince(start) < 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  return MsSince(start);
}

// ---- The strips' reference: a plain widget that draws the same labels,
// shortened with QFontMetricsF::elidedText, in the same rectangles.

struct CellText {
  QRect clip;
  QPointF at;
  QString label;  // whole, as typed
  int font;
};

class ElidedTexts : public QWidget {
 public:
  ElidedTexts(QWidget* parent, std::vector<QFont> fonts, std::vector<CellText> texts)
      : QWidget(parent), fonts_(std::move(fonts)), texts_(std::move(texts)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QStringList drawn;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    std::vector<QFontMetricsF> metrics;
    for (const QFont& f : fonts_) metrics.emplace_back(f, this);
    drawn.clear();
    for (const CellText& t : texts_) {
      const double room = t.clip.x() + t.clip.width() - t.at.x();
      const QString text =
          metrics[std::size_t(t.font)].elidedText(t.label, Qt::ElideRight, room);
      p.setFont(fonts_[std::size_t(t.font)]);
      p.setClipRect(t.clip);
      p.drawText(t.at, text);
      drawn << text;
    }
  }

 private:
  std::vector<QFont> fonts_;
  std::vector<CellText> texts_;
};

// The texts one paint pass of the strip draws, with the whole label of the
// cell each lies in.
std::vector<TextLog::Text> TextsOf(ListboxMergable& strip) {
  QImage image(strip.Width(), strip.Height(), QImage::Format_ARGB32_Premultiplied);
  const double dpm = strip.Widget()->logicalDpiY() / 0.0254;
  image.setDotsPerMeterX(int(dpm));
  image.setDotsPerMeterY(int(dpm));
  QPainter painter(&image);
  auto log = std::make_shared<TextLog>(fw::Graphics(
      std::make_shared<fw::PainterSurface>(&painter), strip.Width(), strip.Height()));
  fw::Graphics g(log, strip.Width(), strip.Height());
  strip.Paint(g);
  return log->Texts();
}

bool Fail(const char* what) {
  std::fprintf(stderr, "bench: %s\n", what);
  return false;
}

}  // namespace

bool MeasureInWindow(int runs) {
  QTemporaryDir dir;
  if (!dir.isValid()) return Fail("no temporary folder");
  // A program folder of its own, with the starter user.bay.
  QFile::copy(fw::ProgramFolder::ExecutableFolder() + QStringLiteral("/user.bay"),
              dir.filePath(QStringLiteral("user.bay")));
  fw::ProgramFolder::Override(dir.path());

  MainEditingWindow& w = MainEditingWindow::Instance();
  QWidget* top = w.TopWidget();
  if (!QTest::qWaitForWindowExposed(top)) return Fail("the main window was not shown");
  Settle(200);
  if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up at start");

  // A full document: a label in every cell of both strips.
  ListboxMergable* strips[] = {w.GridList(), w.GridList2()};
  std::map<ListboxMergable*, std::map<std::pair<int, int>, QString>> labels;
  int n = 0;
  for (ListboxMergable* s : strips)
    for (int row = 0; row < s->ListCount(); ++row)
      for (int c = 0; c < s->ColumnCount(); ++c) {
        const QString label = Label(++n);
        s->Cell(row, c, label);
        labels[s][{row, c}] = label;
      }
  Settle();

  // ---- Full repaint of both strips.
  {
    QWidget reference;
    reference.resize(top->size());
    std::vector<ElidedTexts*> cells;
    QStringList programTexts;
    for (ListboxMergable* s : strips) {
      std::vector<QFont> fonts;
      std::map<std::tuple<QString, double, bool, bool, bool>, int> fontIndex;
      std::vector<CellText> texts;
      for (const TextLog::Text& t : TextsOf(*s)) {
        const auto key = std::make_tuple(t.state.textFont, fw::EffectiveTextSize(t.state),
                                         t.state.bold, t.state.italic, t.state.underline);
        if (!fontIndex.count(key)) {
          fontIndex[key] = int(fonts.size());
          fonts.push_back(FontOf(t.state, *s->Widget()));
        }
        const QPoint centre = t.clip.center();
        const int row = s->RowFromXY(centre.x(), centre.y());
        const int column = s->ColumnFromXY(centre.x(), centre.y());
        texts.push_back({t.clip, t.at, labels[s][{row, column}], fontIndex[key]});
        programTexts << t.text;
      }
      auto* widget = new ElidedTexts(&reference, std::move(fonts), std::move(texts));
      widget->setGeometry(QRect(s->Widget()->mapTo(top, QPoint(0, 0)), s->Widget()->size()));
      cells.push_back(widget);
    }
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference)) return Fail("the reference was not shown");
    Settle();

    PaintCounter painted(top);
    Figure f = Alternate(
        "full repaint of both strips", runs,
        [&] {
          const auto start = Clock::now();
          for (ListboxMergable* s : strips) s->Widget()->repaint();
          return MsSince(start);
        },
        [&] {
          const auto start = Clock::now();
          for (ElidedTexts* c : cells) c->repaint();
          return MsSince(start);
        });
    if (painted.count == 0) return Fail("the strips did not repaint");
    Print(f);
    QStringList referenceTexts;
    for (ElidedTexts* c : cells) referenceTexts << c->drawn;
    int same = 0;
    for (int i = 0; i < std::min(programTexts.size(), referenceTexts.size()); ++i)
      same += programTexts[i] == referenceTexts[i];
    std::printf("  %lld cell texts drawn (\"%s\", the reference \"%s\"), %d of them the same\n",
                static_cast<long long>(programTexts.size()),
                programTexts.isEmpty() ? "" : qPrintable(programTexts.first()),
                referenceTexts.isEmpty() ? "" : qPrintable(referenceTexts.first()), same);
  }
  Settle();

  // ---- One typed character in a cell's editor, to the end of its repaint.
  {
    ListboxMergable* s = strips[0];
    const QPoint cell = s->CellRect(0, 5).center();
    QTest::mouseClick(s->Widget(), Qt::LeftButton, {}, cell);
    Settle();
    QTest::mouseDClick(s->Widget(), Qt::LeftButton, {}, cell);
    Settle();
    fw::TextArea* editor = s->ActiveCell();
    if (!editor || !editor->Visible()) return Fail("no editor opened on the cell");
    QTextEdit* edit = editor->Editor();
    QTest::keyClick(edit, Qt::Key_End);
    Settle();

    QWidget reference;
    reference.resize(400, 200);
    auto* plain = new QTextEdit(&reference);
    plain->setGeometry(0, 0, edit->width(), edit->height());
    plain->setFont(edit->font());
    plain->setLineWrapMode(QTextEdit::NoWrap);
    plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain->setPlainText(edit->toPlainText());
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference)) return Fail("the reference was not shown");
    plain->moveCursor(QTextCursor::End);
    Settle();

    const auto typeOne = [](QWidget* window, QTextEdit* target) {
      PaintCounter painted(window);
      const auto start = Clock::now();
      QTest::keyClick(target, 'x');
      const double ms = UntilPainted(painted, start);
      // Back to the label as it was, not counted.
      QTest::keyClick(target, Qt::Key_Backspace);
      Settle(5);
      return ms;
    };
    const QString before = edit->toPlainText();
    Figure f = Alternate(
        "typed character to its repaint", runs, [&] { return typeOne(top, edit); },
        [&] { return typeOne(&reference, plain); });
    Print(f);
    if (edit->toPlainText() != before) return Fail("the typed characters did not come out");
    w.CommitPendingEdits();
    Settle();
  }

  // ---- SavingFiles and OpeningFiles of the full document.
  {
    const QString path = dir.filePath(QStringLiteral("full.lbl"));
    fw::FileDialogs::Script().Push(path);
    w.SavingFiles();
    Settle();
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly)) return Fail("the document was not saved");
    const QByteArray bytes = saved.readAll();
    saved.close();

    const QString copy = dir.filePath(QStringLiteral("reference.lbl"));
    Figure save = Alternate(
        "SavingFiles", runs,
        [&] {
          const auto start = Clock::now();
          w.SavingFiles();
          const double ms = MsSince(start);
          QCoreApplication::processEvents();
          return ms;
        },
        [&] {
          const auto start = Clock::now();
          QSaveFile out(copy);
          if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes);
            out.commit();
          }
          return MsSince(start);
        });
    Print(save);

    QStringList lines;
    Figure open = Alternate(
        "OpeningFiles", runs,
        [&] {
          fw::FileDialogs::Script().Push(path);
          const auto start = Clock::now();
          w.OpeningFiles();
          const double ms = MsSince(start);
          QCoreApplication::processEvents();
          return ms;
        },
        [&] {
          const auto start = Clock::now();
          QFile in(copy);
          lines.clear();
          if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream stream(&in);
            while (!stream.atEnd()) lines << stream.readLine();
          }
          return MsSince(start);
        });
    Print(open);
    std::printf("  the file: %lld bytes, %lld lines\n", static_cast<long long>(bytes.size()),
                static_cast<long long>(lines.size()));
    if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on Save or Open");
    if (strips[1]->Cell(1, 48) != labels[strips[1]][{1, 48}])
      return Fail("the opened document lost its labels");
  }
  Settle();

  // ---- One print to PDF.
  {
    // The texts the print draws, from one print onto a PDF page that keeps
    // them.
    std::vector<TextLog::Text> texts;
    {
      fw::PrinterSetup setup;
      setup.Landscape(true);
      fw::Graphics page =
          fw::PrintDialog::PdfPage(dir.filePath(QStringLiteral("texts.pdf")), &setup,
                                   PrintUnitsPerMm);
      auto log = std::make_shared<TextLog>(page);
      fw::PrintDialog::Script().Push(fw::Graphics(log, page.Width(), page.Height()));
      w.PrintFiles();
      texts = log->Texts();
    }
    Settle();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPageLayout layout = printer.pageLayout();
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    const int resolution = printer.resolution();
    const double scale = resolution / 25.4 / PrintUnitsPerMm;

    const QString ours = dir.filePath(QStringLiteral("print.pdf"));
    const QString theirs = dir.filePath(QStringLiteral("reference.pdf"));
    Figure f = Alternate(
        "print to PDF", runs,
        [&] {
          fw::PrintDialog::PrintToFileScript().Push(ours);
          const auto start = Clock::now();
          w.PrintFiles();
          const double ms = MsSince(start);
          QCoreApplication::processEvents();
          fw::PrintDialog::Shown().clear();
          fw::PrintDialog::ShownLandscape().clear();
          return ms;
        },
        [&] {
          const auto start = Clock::now();
          QPdfWriter pdf(theirs);
          pdf.setPageLayout(layout);
          pdf.setResolution(resolution);
          QPainter p(&pdf);
          for (const TextLog::Text& t : texts) {
            p.setFont(FontOf(t.state, pdf, scale));
            p.drawText(t.at * scale, t.text);
          }
          p.end();
          return MsSince(start);
        });
    Print(f);
    std::printf("  %lld texts printed; PDF %lld bytes, reference %lld bytes\n",
                static_cast<long long>(texts.size()), QFile(ours).size(), QFile(theirs).size());
    if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on Print");
  }
  return true;
}

}  // namespace bench
