#pragma once
#include <QString>
#include <optional>

#include "framework/Color.h"
#include "framework/DesignRecord.h"

// The design values of the main window's controls, by kind of control. Each
// builder writes every value of its kind in the order the values are
// applied; the fields are what differs between controls of the kind.
namespace designrecords {

struct CanvasValues {
  QString parent = {};  // "" for the window
  bool useFocusRing = true;
  bool autoDeactivate = true;
  QString helpTag = {};
  bool visible = true;
  int tabIndex = 0;
  bool lockRight = false;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord Canvas(const CanvasValues& v);

struct LabelValues {
  QString parent = {};
  bool bold = false;
  float textSize = 0;
  bool visible = true;
  bool multiline = false;
  fw::Color textColor = 0;
  int textAlign = 0;
  QString text = {};
  int tabIndex = 0;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord Label(const LabelValues& v);

struct RectangleValues {
  QString parent = {};
  fw::Color borderColor = 0;  // top-left and bottom-right alike
  int borderWidth = 0;
  fw::Color fillColor = 0;
  bool visible = true;
  int tabIndex = 0;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord Rectangle(const RectangleValues& v);

struct TextFieldValues {
  std::optional<QString> parent = {};  // no value: the record carries none
  int alignment = 0;
  bool bold = false;
  float textSize = 0;
  fw::Color backColor = 0;
  int tabIndex = 0;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord TextField(const TextFieldValues& v);

// The notes field and the idle text areas.
struct TextAreaValues {
  std::optional<QString> parent = {};
  bool checkSpelling = false;
  bool visible = true;
  fw::Color backColor = 0;
  bool styled = false;
  bool border = false;
  int tabIndex = 0;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord TextArea(const TextAreaValues& v);

// The in-cell editors of the label strips.
struct CellEditorValues {
  QString parent = {};
  bool multiline = false;  // also styled, bordered and with a focus ring
  int top = 0;
  QString name = {};
};
fw::DesignRecord CellEditor(const CellEditorValues& v);

fw::DesignRecord LabelStrip(int top, const QString& name, int tabIndex);
fw::DesignRecord NumberStrip(int top, const QString& name, int tabIndex);

struct PushButtonValues {
  QString parent = {};
  QString caption = {};
  int tabIndex = 0;
  int left = 0, top = 0, width = 0, height = 0;
  QString name = {};
};
fw::DesignRecord PushButton(const PushButtonValues& v);

}  // namespace designrecords
