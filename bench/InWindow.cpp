#include "InWindow.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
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
#include <limits>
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
#include "framework/TextField.h"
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

// Runs the event loop until what a command queued is done: the window has
// painted (when it must, at most two seconds) and one more pass of the loop
// paints nothing more; the milliseconds since start.
double UntilSettled(PaintCounter& counter, Clock::time_point start, bool mustPaint) {
  for (;;) {
    const int before = counter.count;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (mustPaint && counter.count == 0 && MsSince(start) < 2000) continue;
    if (counter.count == before) break;
  }
  return MsSince(start);
}

// One character typed into target, until its window has painted; the
// milliseconds. A Backspace then takes it back, not counted.
double TypeOneCharacter(QWidget* window, QWidget* target) {
  PaintCounter painted(window);
  const auto start = Clock::now();
  QTest::keyClick(target, 'x');
  const double ms = UntilPainted(painted, start);
  QTest::keyClick(target, Qt::Key_Backspace);
  Settle(5);
  return ms;
}

// Labels in the scripts a user may type, of a length in code units, new
// for every cell and round.
enum class Script { Latin, Chinese, Combining, Emoji };

const char* ScriptName(Script script) {
  switch (script) {
    case Script::Latin: return "Latin";
    case Script::Chinese: return "Chinese";
    case Script::Combining: return "combining accents";
    case Script::Emoji: return "emoji";
  }
  return "";
}

QString ScriptLabel(Script script, int length, int cell, int round) {
  static const char* const words[] = {"Kick",   "Snare", "Overheads", "Tom",  "Bass", "DI",
                                      "Guitar", "amp",   "Vocal",     "Room", "left", "right"};
  QString s;
  for (int i = 0; s.size() < length; ++i) {
    const int n = cell * 131 + round * 977 + i * 7;
    switch (script) {
      case Script::Latin:
        if (i == 0) s += QString::number(round * 10000 + cell, 36) + QLatin1Char(' ');
        s += QLatin1String(words[n % 12]) + QLatin1Char(' ');
        break;
      case Script::Chinese: s += QChar(0x4E00 + n % 20000); break;
      case Script::Combining:
        s += QChar('a' + n % 26);
        s += QChar(0x0300 + n % 0x30);
        break;
      case Script::Emoji: {
        const char32_t c = U'\U0001F600' + char32_t(n % 80);
        s += QString::fromUcs4(&c, 1);
        break;
      }
    }
  }
  return s.left(length);
}

// ---- The strips' reference: a plain widget that draws the same labels,
// shortened with QFontMetricsF::elidedText, in the same rectangles.

struct CellText {
  QRect clip;
  QPointF at;
  QString label;  // whole, as typed
  int font;
  int row, column;  // the cell of the strip
};

class ElidedTexts : public QWidget {
 public:
  ElidedTexts(QWidget* parent, std::vector<QFont> fonts, std::vector<CellText> texts)
      : QWidget(parent), texts(std::move(texts)), fonts_(std::move(fonts)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QStringList drawn;
  std::vector<CellText> texts;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    std::vector<QFontMetricsF> metrics;
    for (const QFont& f : fonts_) metrics.emplace_back(f, this);
    drawn.clear();
    for (const CellText& t : texts) {
      const double room = t.clip.x() + t.clip.width() - t.at.x();
      const QString text = metrics[std::size_t(t.font)].elidedText(t.label, Qt::ElideRight, room);
      p.setFont(fonts_[std::size_t(t.font)]);
      p.setClipRect(t.clip);
      p.drawText(t.at, text);
      drawn << text;
    }
  }

 private:
  std::vector<QFont> fonts_;
};

// The texts one paint pass of the strip draws, with the whole label of the
// cell each lies in.
std::vector<TextLog::Text> TextsOf(ListboxMergable& strip) {
  QImage image(strip.Width(), strip.Height(), QImage::Format_ARGB32_Premultiplied);
  const double dpm = strip.Widget()->logicalDpiY() / 0.0254;
  image.setDotsPerMeterX(int(dpm));
  image.setDotsPerMeterY(int(dpm));
  QPainter painter(&image);
  auto log = std::make_shared<TextLog>(
      fw::Graphics(std::make_shared<fw::PainterSurface>(&painter), strip.Width(), strip.Height()));
  fw::Graphics g(log, strip.Width(), strip.Height());
  strip.Paint(g);
  return log->Texts();
}

bool Fail(const char* what) {
  std::fprintf(stderr, "bench: %s\n", what);
  return false;
}

// A label of 300,000 characters in strip 1's bottom cell 5, edited once
// before, as a user who pasted it there: a click on its cell, opening its
// editor (the second click on the selected line), one typed character and
// closing the editor (a click on another cell), each to the end of its
// repaint; the cell gets back the label `restore` afterwards.
bool MeasureLongLabel(ListboxMergable& s, QWidget* top, const QString& restore, int runs) {
  const int row = 1, column = 5;
  const QString text = ScriptLabel(Script::Latin, 300000, column, 0);
  s.Cell(row, column, text);
  const QPoint cell = s.CellRect(row, column).center();
  const QPoint elsewhere = s.CellRect(0, 20).center();
  const auto click = [&](QPoint at) {
    QTest::mouseClick(s.Widget(), Qt::LeftButton, {}, at);
    Settle(5);
  };
  const auto timed = [&](QWidget* window, const std::function<void()>& action) {
    PaintCounter painted(window);
    const auto start = Clock::now();
    action();
    return UntilPainted(painted, start);
  };
  const auto timedClick = [&](QPoint at) {
    return timed(top, [&] { QTest::mouseClick(s.Widget(), Qt::LeftButton, {}, at); });
  };
  const auto editor = [&]() -> QTextEdit* {
    fw::TextArea* e = s.ActiveCell();
    return e && e->Visible() ? e->Editor() : nullptr;
  };
  // Edited once (Return opens the editor), so that a click opens it.
  click(cell);
  QTest::keyClick(s.Widget(), Qt::Key_Return);
  Settle();
  if (!editor()) return Fail("no editor opened on the long label");
  click(elsewhere);

  // The reference: a plain QTextEdit of the editor's size, given the label
  // and shown, and typed into.
  QWidget reference;
  reference.resize(400, 200);
  auto* plain = new QTextEdit(&reference);
  plain->setGeometry(QRect(QPoint(0, 0), s.CellRect(row, column).size()));
  plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain->hide();
  reference.show();
  if (!QTest::qWaitForWindowExposed(&reference)) return Fail("the reference was not shown");
  Settle();

  Print(Alternate(
      "300,000 characters: click on it", runs,
      [&] {
        const double ms = timedClick(cell);
        click(elsewhere);
        return ms;
      },
      nullptr));
  Print(Alternate(
      "  opening its editor", runs,
      [&] {
        click(cell);
        const double ms = timedClick(cell);
        if (!editor()) return 1e9;
        click(elsewhere);
        return ms;
      },
      [&] {
        plain->hide();
        plain->clear();
        Settle(5);
        return timed(&reference, [&] {
          plain->setPlainText(text);
          plain->show();
        });
      }));

  click(cell);
  click(cell);
  QTextEdit* edit = editor();
  if (!edit) return Fail("no editor opened on the long label");
  QTest::keyClick(edit, Qt::Key_End);
  plain->moveCursor(QTextCursor::End);
  Settle();
  const auto typeOne = [&](QWidget* window, QTextEdit* target) {
    const double ms = timed(window, [&] { QTest::keyClick(target, 'x'); });
    // Back to the label as it was, not counted.
    QTest::keyClick(target, Qt::Key_Backspace);
    Settle(5);
    return ms;
  };
  Print(Alternate(
      "  a typed character", runs, [&] { return typeOne(top, edit); },
      [&] { return typeOne(&reference, plain); }));
  if (edit->toPlainText() != text) return Fail("the typed characters did not come out");
  click(elsewhere);

  Print(Alternate(
      "  closing its editor", runs,
      [&] {
        click(cell);
        click(cell);
        if (!editor()) return 1e9;
        return timedClick(elsewhere);
      },
      nullptr));
  if (s.Cell(row, column) != text) return Fail("the long label did not stay");
  if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on the long label");
  s.Cell(row, column, restore);
  Settle();
  return true;
}

}  // namespace

bool MeasureInWindow(int runs) {
  QTemporaryDir dir;
  if (!dir.isValid()) return Fail("no temporary folder");
  // A program folder of its own, with the starter user.bay.
  QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/user.bay"),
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

  // ---- Full repaints of both strips, against the same labels drawn by a
  // plain widget. Each cell's rectangle and the point its text starts at
  // are taken from one paint of the 10-character labels.
  {
    QWidget reference;
    reference.resize(top->size());
    std::vector<ElidedTexts*> cells;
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
        texts.push_back({t.clip, t.at, labels[s][{row, column}], fontIndex[key], row, column});
      }
      auto* widget = new ElidedTexts(&reference, std::move(fonts), std::move(texts));
      widget->setGeometry(QRect(s->Widget()->mapTo(top, QPoint(0, 0)), s->Widget()->size()));
      cells.push_back(widget);
    }
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference)) return Fail("the reference was not shown");
    Settle();

    // Every cell of both strips gets label(strip, row, column), in the
    // program and in the reference.
    const auto setLabels = [&](const std::function<QString(int, int, int)>& label) {
      for (int k = 0; k < 2; ++k) {
        ListboxMergable* s = strips[k];
        for (int row = 0; row < s->ListCount(); ++row)
          for (int c = 0; c < s->ColumnCount(); ++c) s->Cell(row, c, label(k, row, c));
        for (CellText& t : cells[std::size_t(k)]->texts) t.label = label(k, t.row, t.column);
      }
    };
    const auto repaintStrips = [&] {
      const auto start = Clock::now();
      for (ListboxMergable* s : strips) s->Widget()->repaint();
      return MsSince(start);
    };
    const auto repaintReference = [&] {
      const auto start = Clock::now();
      for (ElidedTexts* c : cells) c->repaint();
      return MsSince(start);
    };
    // How many of the texts the program draws are the reference's.
    const auto sameTexts = [&] {
      QStringList ours, theirs;
      for (ListboxMergable* s : strips)
        for (const TextLog::Text& t : TextsOf(*s)) ours << t.text;
      for (ElidedTexts* c : cells) {
        c->repaint();
        theirs << c->drawn;
      }
      int same = 0;
      for (int i = 0; i < std::min(ours.size(), theirs.size()); ++i) same += ours[i] == theirs[i];
      return std::make_pair(same, int(ours.size()));
    };

    PaintCounter painted(top);
    struct Kind {
      Script script;
      int length;
    };
    const Kind kinds[] = {{Script::Latin, 10},     {Script::Latin, 1000},
                          {Script::Chinese, 10},   {Script::Chinese, 1000},
                          {Script::Combining, 10}, {Script::Combining, 1000},
                          {Script::Emoji, 10},     {Script::Emoji, 1000}};
    int round = 0;
    for (const Kind& kind : kinds) {
      const std::string name =
          std::string(ScriptName(kind.script)) + ", " + std::to_string(kind.length) + " characters";
      // Cold: labels never drawn before, new in every run.
      const auto fresh = [&] {
        ++round;
        setLabels([&](int k, int row, int c) {
          return ScriptLabel(kind.script, kind.length, k * 1000 + row * 100 + c, round);
        });
      };
      Figure cold = Alternate(
          "repaint, new labels: " + name, runs,
          [&] {
            fresh();
            return repaintStrips();
          },
          [&] { return repaintReference(); });
      Print(cold);
      Figure warm = Alternate("  the same labels again", runs, repaintStrips, repaintReference);
      Print(warm);
      const auto [same, drawn] = sameTexts();
      std::printf("  %d cell texts drawn, %d of them the same as the reference's\n", drawn, same);
    }
    if (painted.count == 0) return Fail("the strips did not repaint");

    // One cell, strip 1 top cell 5, of 10,000 Chinese characters, the
    // others with their 10-character labels; strip 1 alone repaints.
    setLabels([&](int k, int row, int c) { return labels[strips[k]][{row, c}]; });
    const auto longCell = [&] {
      ++round;
      const QString text = ScriptLabel(Script::Chinese, 10000, 5, round);
      strips[0]->Cell(0, 5, text);
      for (CellText& t : cells[0]->texts)
        if (t.row == 0 && t.column == 5) t.label = text;
    };
    const auto repaintFirst = [&] {
      const auto start = Clock::now();
      strips[0]->Widget()->repaint();
      return MsSince(start);
    };
    const auto repaintFirstReference = [&] {
      const auto start = Clock::now();
      cells[0]->repaint();
      return MsSince(start);
    };
    Print(Alternate(
        "one cell of 10,000 Chinese, new", runs,
        [&] {
          longCell();
          return repaintFirst();
        },
        repaintFirstReference));
    Print(Alternate("  the same cell again", runs, repaintFirst, repaintFirstReference));
    setLabels([&](int k, int row, int c) { return labels[strips[k]][{row, c}]; });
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

    const QString before = edit->toPlainText();
    Figure f = Alternate(
        "typed character to its repaint", runs, [&] { return TypeOneCharacter(top, edit); },
        [&] { return TypeOneCharacter(&reference, plain); });
    Print(f);
    if (edit->toPlainText() != before) return Fail("the typed characters did not come out");
    w.CommitPendingEdits();
    Settle();
  }

  // ---- A label of 300,000 characters.
  if (!MeasureLongLabel(*strips[0], top, labels[strips[0]][{1, 5}], runs)) return false;
  Settle();

  // ---- SavingFiles and OpeningFiles of the full document, each until the
  // window has repainted after it.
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
        "SavingFiles, to its repaint", runs,
        [&] {
          PaintCounter painted(top);
          const auto start = Clock::now();
          w.SavingFiles();
          return UntilSettled(painted, start, false);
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
    const auto readLines = [&](const QString& file) {
      const auto start = Clock::now();
      QFile in(file);
      lines.clear();
      if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&in);
        while (!stream.atEnd()) lines << stream.readLine();
      }
      return MsSince(start);
    };
    const auto open = [&](const QString& file) {
      fw::FileDialogs::Script().Push(file);
      PaintCounter painted(top);
      const auto start = Clock::now();
      w.OpeningFiles();
      return UntilSettled(painted, start, true);
    };
    Print(Alternate(
        "OpeningFiles, to its repaint", runs, [&] { return open(path); },
        [&] { return readLines(copy); }));
    std::printf("  the file: %lld bytes, %lld lines\n", static_cast<long long>(bytes.size()),
                static_cast<long long>(lines.size()));
    if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on Save or Open");
    if (strips[1]->Cell(1, 48) != labels[strips[1]][{1, 48}])
      return Fail("the opened document lost its labels");

    // The same document with 10,000 Chinese characters in strip 1 top cell 5.
    const QString longPath = dir.filePath(QStringLiteral("long.lbl"));
    const QString longText = ScriptLabel(Script::Chinese, 10000, 5, 0);
    strips[0]->Cell(0, 5, longText);
    fw::FileDialogs::Script().Push(longPath);
    w.SavingAsFiles();
    Settle();
    Print(Alternate(
        "  with 10,000 Chinese in one cell", runs, [&] { return open(longPath); },
        [&] { return readLines(longPath); }));
    if (strips[0]->Cell(0, 5) != longText) return Fail("the long label was not opened");
    fw::FileDialogs::Script().Push(path);
    w.OpeningFiles();
    Settle();
    if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on Save or Open");
  }
  Settle();

  // ---- Cell commands, each until the window has repainted after it.
  {
    ListboxMergable* s = strips[0];
    const auto click = [&](int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QTest::mouseClick(s->Widget(), Qt::LeftButton, mods, s->CellRect(row, column).center());
      QCoreApplication::processEvents();
    };
    const auto timed = [&](const std::function<void()>& command) {
      PaintCounter painted(top);
      const auto start = Clock::now();
      command();
      return UntilSettled(painted, start, true);
    };
    Print(Alternate(
        "Merge, to its repaint", runs,
        [&] {
          click(0, 10);
          click(0, 11, Qt::ShiftModifier);
          const double ms = timed([&] { w.CenterMerge(); });
          w.UnCenterMerge();
          Settle(5);
          return ms;
        },
        nullptr));
    Print(Alternate(
        "Paste of 6 cells, to its repaint", runs,
        [&] {
          click(1, 0);
          click(1, 5, Qt::ShiftModifier);
          w.Copy();
          click(1, 20);
          return timed([&] { w.Paste(); });
        },
        nullptr));
    int applied = 0;
    Print(Alternate(
        "Apply of new dimensions, to its repaint", runs,
        [&] {
          w.TextFieldWidth()->Text(++applied % 2 ? QStringLiteral("6.5") : QStringLiteral("7"));
          return timed([&] { w.GreenCheckButton_Action(w.GreenCheckButton()); });
        },
        nullptr));
    if (!fw::MessageBox::Log().isEmpty()) return Fail("a message box came up on a cell command");
    w.TextFieldWidth()->Text(QStringLiteral("7"));
    w.GreenCheckButton_Action(w.GreenCheckButton());
    Settle();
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
      fw::Graphics page = fw::PrintDialog::PdfPage(dir.filePath(QStringLiteral("texts.pdf")),
                                                   &setup, PrintUnitsPerMm);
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

  // ---- One typed character in the client project name field holding a
  // name of 1 MiB, to the end of its repaint, against a plain QLineEdit
  // without a cap holding the same name. Last, so that the figures before
  // it are taken as they always were. The typed character is taken back
  // with Backspace, and the field emptied afterwards as a user would.
  {
    fw::TextField* field = w.TextClientName();
    QLineEdit* edit = field->LineEdit();
    const QString name = ScriptLabel(Script::Latin, 1 << 20, 6, 0);
    field->Text(name);
    field->SetFocus();
    QTest::keyClick(edit, Qt::Key_End);
    Settle();

    QWidget reference;
    reference.resize(400, 200);
    auto* plain = new QLineEdit(&reference);
    plain->setMaxLength(std::numeric_limits<int>::max());
    if (edit->maxLength() != plain->maxLength())
      return Fail("the client name field has a cap on its length");
    plain->setGeometry(0, 0, edit->width(), edit->height());
    plain->setFont(edit->font());
    plain->setText(name);
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference)) return Fail("the reference was not shown");
    plain->end(false);
    Settle();

    Print(Alternate(
        "1 MiB client name: typed character", runs, [&] { return TypeOneCharacter(top, edit); },
        [&] { return TypeOneCharacter(&reference, plain); }));
    if (field->Text() != name || plain->text() != name)
      return Fail("the typed characters did not come out in the client name");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!field->Text().isEmpty()) return Fail("the client name was not emptied");
    Settle();
  }
  return true;
}

}  // namespace bench
