/*
 * Loads the program's pictures by file name from one folder and keeps each one in a process-wide
 * cache. ReadAhead starts background reads, each ending in a promise whose shared future is stored
 * in reading. Get uses such a future at most once, moving its result, or a picture that waits on
 * it, into loaded. A picture that was never read ahead, or whose read ahead gave nullptr, is
 * loaded synchronously by Get. Setting the folder first waits for every reading thread and then
 * empties both maps, so no read started under the old folder is still running afterwards.
 */
#include "mainwindow/resources/PictureCatalogue.h"

#include <QFileInfo>
#include <chrono>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace {

// Shared state behind every accessor: the folder, the finished pictures, the reads still pending,
// and the futures of the reading threads.
struct Catalogue {
  QString folder = QStringLiteral(":/pictures/");
  std::map<QString, std::shared_ptr<fw::Picture>> loaded;                       // by file name
  // An entry lives here from ReadAhead until Get first asks for that name.
  std::map<QString, std::shared_future<std::shared_ptr<fw::Picture>>> reading;  // read ahead
  // The threads' futures are kept so that setting the folder can wait for them.
  std::vector<std::future<void>> threads;  // the threads reading ahead
};

Catalogue& catalogue() {
  // A function-local static, built on first use.
  static Catalogue c;
  return c;
}

}  // namespace

PictureCatalogue::PicturePtr PictureCatalogue::Get(const char* file) {
  Catalogue& c = catalogue();
  const QString name = QString::fromLatin1(file);
  // operator[] makes an empty slot for a new name, so this lookup also registers the name.
  auto& slot = c.loaded[name];
  // A read ahead is taken over only when the slot is still empty; either way its entry is then
  // erased, so it is consulted once.
  if (auto ahead = c.reading.find(name); ahead != c.reading.end()) {
    if (!slot) {
      // Still being read: the picture waits for its reading when it is first
      // drawn or measured, and the window goes on being built meanwhile.
      // One that is not there is nullptr at once, as it always was.
      const bool done =
          ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      // A finished read, or a file that is not in the folder, gives its result at once; in the
      // second case get() waits for the thread's load of the missing file.
      if (done || !QFileInfo::exists(c.folder + name)) slot = ahead->second.get();
      else slot = fw::Picture::Later([reading = ahead->second] { return reading.get(); });
    }
    c.reading.erase(ahead);
  }
  // Fills a slot that is still empty, including one whose read ahead gave nullptr, so a picture
  // that failed is tried again on each call.
  if (!slot) slot = fw::Picture::Load(c.folder + name);
  return slot;
}

// Queues each listed picture that is neither loaded nor pending and starts threads to read it;
// names already handled are skipped, so repeated calls add no duplicate reads.
void PictureCatalogue::ReadAhead() {
  Catalogue& c = catalogue();
  using Reading = std::shared_ptr<std::promise<PicturePtr>>;
  // Each picture not read yet, nor being read, has a reading waiting for it.
  auto readingOf = [&c](const char* file) -> Reading {
    const QString name = QString::fromLatin1(file);
    // A name that is pending or already loaded gets no new reading.
    if (c.reading.count(name) || c.loaded[name]) return nullptr;
    auto reading = std::make_shared<std::promise<PicturePtr>>();
    // The future is stored before any thread starts, so Get can find it straight away.
    c.reading[name] = reading->get_future().share();
    return reading;
  };
  // The backdrops take longest: each on a thread of its own.
  for (const char* file :
       {"MainBackground3.png", "Patchbay.png", "backgroundGradient.png", "ToolbarBackground.png"}) {
    if (Reading reading = readingOf(file))
      c.threads.push_back(std::async(std::launch::async, [reading, path = c.folder + file] {
        reading->set_value(fw::Picture::Load(path));
      }));
  }
  // The small ones on one more thread, in the order the window asks for them.
  std::vector<std::pair<QString, Reading>> small;
  // These are read one after another on a single thread, in this order.
  for (const char* file : {"Width.png",
                           "Height.png",
                           "Groups.png",
                           "Points.png",
                           "user_add.png",
                           "computer_edit.png",
                           "Printing-Bottom.png",
                           "Printing-Top.png",
                           "page_copy.png",
                           "page_paste.png",
                           "shape_align_center.png",
                           "shape_align_left.png",
                           "draw_eraser.png",
                           "draw_line.png",
                           "help.png",
                           "Yellow.png",
                           "White.png",
                           "Orange.png",
                           "Blue.png",
                           "Green.png",
                           "font_subscript.png",
                           "font.png",
                           "font_go.png",
                           "font_size_increase.png",
                           "font_size_decrease.png",
                           "text_bold.png",
                           "folder_page.png",
                           "printer.png",
                           "book_edit.png",
                           "add.png",
                           "accept_button1.png",
                           "Zelmo-Black.png",
                           "win.png",
                           "osx.png",
                           "printer_empty.png"})
    if (Reading reading = readingOf(file)) small.emplace_back(c.folder + file, reading);
  // No thread is started when every small picture is already loaded or pending.
  if (!small.empty())
    c.threads.push_back(std::async(std::launch::async, [small = std::move(small)] {
      // Each promise is fulfilled in turn, so a Get on an early name can finish while later names
      // are still being read.
      for (const auto& [path, reading] : small) reading->set_value(fw::Picture::Load(path));
    }));
}

QString PictureCatalogue::Folder() { return catalogue().folder; }

void PictureCatalogue::Folder(const QString& folder) {
  // Every thread is waited for before the maps are cleared, so no pending read outlives the folder
  // it was started for.
  for (std::future<void>& thread : catalogue().threads) thread.wait();  // any reading under way
  catalogue().threads.clear();
  catalogue().reading.clear();
  // A trailing slash is added when it is missing, so both "pics" and "pics/" give "pics/".
  catalogue().folder = folder.endsWith('/') ? folder : folder + '/';
  // Emptying loaded makes the next Get read each picture from the new folder.
  catalogue().loaded.clear();
}

std::shared_ptr<fw::MouseCursor> PictureCatalogue::RightResizeCursor() { return nullptr; }
std::shared_ptr<fw::MouseCursor> PictureCatalogue::LeftResizeCursor() { return nullptr; }

PictureCatalogue::PicturePtr PictureCatalogue::MainBackground3() {
  return Get("MainBackground3.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::ToolbarBackground() {
  return Get("ToolbarBackground.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::Patchbay() { return Get("Patchbay.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::backgroundGradient() {
  return Get("backgroundGradient.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::Splash() { return Get("Splash.jpg"); }
PictureCatalogue::PicturePtr PictureCatalogue::ZelmoBlack() { return Get("Zelmo-Black.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::win() { return Get("win.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::osx() { return Get("osx.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::folder_page() { return Get("folder_page.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::printer() { return Get("printer.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::page_copy() { return Get("page_copy.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::page_paste() { return Get("page_paste.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::shape_align_left() {
  return Get("shape_align_left.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::shape_align_center() {
  return Get("shape_align_center.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::draw_line() { return Get("draw_line.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::draw_eraser() { return Get("draw_eraser.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::text_bold() { return Get("text_bold.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::font_size_decrease() {
  return Get("font_size_decrease.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::font_size_increase() {
  return Get("font_size_increase.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::White() { return Get("White.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Yellow() { return Get("Yellow.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Orange() { return Get("Orange.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Green() { return Get("Green.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Blue() { return Get("Blue.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::help() { return Get("help.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::book_edit() { return Get("book_edit.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::add() { return Get("add.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::accept() { return Get("accept_button1.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Height() { return Get("Height.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Width() { return Get("Width.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Points() { return Get("Points.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::Groups() { return Get("Groups.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::computer_edit() { return Get("computer_edit.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::user_add() { return Get("user_add.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::font_go() { return Get("font_go.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::font() { return Get("font.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::font_subscript() {
  return Get("font_subscript.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::PrintingTop() { return Get("Printing-Top.png"); }
PictureCatalogue::PicturePtr PictureCatalogue::PrintingBottom() {
  return Get("Printing-Bottom.png");
}
PictureCatalogue::PicturePtr PictureCatalogue::printer_empty() { return Get("printer_empty.png"); }
