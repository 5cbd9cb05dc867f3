/*
 * Builds the fixed texts of the information and key-command panels by joining a list of lines with
 * newline characters, so an empty entry becomes a blank line. The functions share no state and can
 * be called in any order, and each call builds a new QString. The Windows and Mac lists carry the
 * same eleven key letters in the same order.
 */
#include "mainwindow/PanelTexts.h"

#include <QStringList>

namespace PanelTexts {

// join puts one newline between entries and none after the last, so the text ends on the licence
// line with no trailing newline.
QString About() {
  return QStringList{
      "Quorvin",
      "Version 2.0",
      "",
      "Label strips for 1U patchbays",
      "",
      "Made by the Quorvin project",
      "Designed by the Quorvin developers",
      "",
      "Questions, ideas and fixes:",
      "see the README that comes",
      "with the program",
      "",
      "Free software, without warranty;",
      "see the licence below.",
  }
      .join(QLatin1Char('\n'));
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): a paragraph is one string over lines
QString Licence() {
  // Adjacent literals with no comma between them are joined by the compiler into one entry, so
  // each paragraph becomes a single line of the joined text. The final empty entry makes the
  // result end with a newline, and the empty entries after the headings give blank lines.
  return QStringList{
      "LICENCE",
      "",
      "Quorvin is free software. You may use it for any purpose, at home, in a studio, in a "
      "rental house or in any other business, on as many computers as you like.",
      "You may copy it and hand the copies on, with or without changes, as long as this licence "
      "goes with every copy and nobody is kept from passing it on in turn.",
      "You may study how the program works and change it to suit your own needs. When you hand "
      "on a changed copy, say that you changed it, so that no one mistakes your changes for "
      "ours.",
      "The labels you design and print with Quorvin are yours. The program claims nothing of "
      "what you make with it: the label files, the printed strips and the patchbay definitions "
      "in user.bay belong to you.",
      "",
      "NO WARRANTY",
      "",
      "Quorvin is offered as it is, in the hope that it is useful, but without any warranty: "
      "neither that it suits a particular purpose, nor that it works without faults, nor that "
      "what it prints matches your patchbay to the last tenth of a millimetre.",
      "Check a printed label against your patchbay before you cut it. Printers, paper and "
      "drivers differ; the print adjustment under the Print button moves the text lines up and "
      "down when your printer needs it.",
      "Nobody who wrote, changed or passed on the program is liable for any damage that comes "
      "from using it or from being unable to use it, as far as the law allows.",
      "",
      "YOUR FILES",
      "",
      "Quorvin keeps no settings of its own and sends nothing anywhere. It reads and writes only "
      "the label files you choose, the file user.bay with your patchbay definitions, and, when "
      "something goes wrong, a short error file beside the program that you may read, keep or "
      "delete.",
      "Keep copies of your label files and of user.bay. A file that Quorvin cannot read is left "
      "as it is, and the label open on the screen stays unchanged.",
      "",
      "THANKS",
      "",
      "Thank you for using Quorvin. Good labels make a patchbay easy to read in a dark control "
      "room; we hope yours are clear, straight and easy to change.",
      "If you find a fault, note what you did and what happened, and pass it on to the people "
      "who look after the program, together with the error file when there is one.",
      "",
      "By using the program you accept this licence. If you do not accept it, do not use the "
      "program; nothing else is asked of you.",
      "",
  }
      .join(QLatin1Char('\n'));
}
// NOLINTEND(bugprone-suspicious-missing-comma)

QString WindowsKeyCommands() {
  // The joined list ends without a newline. The four appended newlines end the last shortcut's
  // line and leave three blank lines after it.
  return QStringList{
             "KEY COMMANDS Windows:",    "",
             "CNTRL + N = New File",     "CNTRL + S = Save File",
             "CNTRL + Q = Quit Program", "CNTRL + H = Help",
             "CNTRL + P = Print Label",  "CNTRL + C = Copy",
             "CNTRL + V = Paste",        "CNTRL + D = Draw Line",
             "CNTRL + E = Erase Line",   "CNTRL + F = Merge Text Right",
             "CNTRL + R = Unmerge Text",
         }
             .join(QLatin1Char('\n')) +
         QStringLiteral("\n\n\n\n");
}

// Uses the same entries as the Windows text with COMMAND in place of CNTRL, except that E reads
// Remove Line. The single appended newline only ends the last line.
QString MacKeyCommands() {
  return QStringList{
             "KEY COMMANDS Mac:",          "",
             "COMMAND + N = New File",     "COMMAND + S = Save File",
             "COMMAND + Q = Quit Program", "COMMAND + H = Help",
             "COMMAND + P = Print Label",  "COMMAND + C = Copy",
             "COMMAND + V = Paste",        "COMMAND + D = Draw Line",
             "COMMAND + E = Remove Line",  "COMMAND + F = Merge Text Right",
             "COMMAND + R = Unmerge Text",
         }
             .join(QLatin1Char('\n')) +
         QStringLiteral("\n");
}

}  // namespace PanelTexts
