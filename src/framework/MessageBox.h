#pragma once
#include <QString>
#include <QVector>
#include <functional>

#include "framework/Seams.h"

namespace fw {

// Modal message boxes. Style 0: plain, OK; 48: caution icon, OK;
// 67: note icon, Yes, No and Cancel; 52: caution icon, Yes and No, No the
// default. Returns 1 (OK), 6 (Yes), 7 (No) or 2 (Cancel).
class MessageBox {
 public:
  enum Button { OK = 1, Cancel = 2, Yes = 6, No = 7 };
  static constexpr int YesNoWarning = 52;
  static int Show(const QString& text, int style = 0, const QString& title = {});

  // Told the code of the button that closed every box, scripted answers
  // included, before Show returns and while the box still counts as up
  // (ModalInput): the application keeps the last one.
  static std::function<void(int button)>& Answered();

  // Test seam: the answers of the next boxes, and a log of what was shown.
  struct Shown {
    QString text;
    int style;
    QString title;
  };
  static ScriptedAnswers<int>& Script();
  static QVector<Shown>& Log();
};

// The framework's shorthand for a plain box.
inline void MsgBox(const QString& text) { MessageBox::Show(text, 0); }

}  // namespace fw
