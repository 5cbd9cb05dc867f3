#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "framework/Color.h"
#include "framework/Control.h"
#include "framework/TextStyle.h"

class QAbstractButton;
class QMenu;

namespace fw {

class Picture;

// A button that shows a picture (Icon) and an optional caption, and may carry
// a drop-down menu of rows.
//
// A press raises MouseDown(x, y) first; true swallows the press. A button
// with rows then drops its menu down; choosing a row sets MenuValue to it
// and raises Action; a menu closed without a choice leaves MenuValue as it
// was and raises nothing. A button without rows raises Action when clicked.
//
// A press leaves the keyboard focus where it is, so the keys after a click
// still go where the user was typing; a button that accepts the focus takes
// it from the keyboard (Tab).
class BevelButton : public Control, public TextStyle {
 public:
  enum BevelStyle {
    BevelSmall = 0,
    BevelNormal = 1,
    BevelLarge = 2,
    BevelRounded = 3,
    BevelNone = 4
  };
  enum IconPlace {
    IconAlignDefault = 0,
    IconAlignCenter = 1,
    IconAlignLeft = 2,
    IconAlignRight = 3
  };
  enum Kind { TypeButton = 0, TypeToggle = 1, TypeSticky = 2 };

  explicit BevelButton(const QString& name = {});

  std::shared_ptr<Picture> Icon() const { return icon_; }
  void Icon(std::shared_ptr<Picture> picture);
  QString Caption() const { return caption_; }
  void Caption(const QString& v);
  int Bevel() const { return bevel_; }
  void Bevel(int v);
  // The picture's place: centred, or at the left (right) edge inset by
  // IconDX; IconDY moves it down. A caption follows a left picture.
  int IconAlign() const { return iconAlign_; }
  void IconAlign(int v);
  int IconDX() const { return iconDX_; }
  void IconDX(int v);
  int IconDY() const { return iconDY_; }
  void IconDY(int v);
  Color TextColor() const { return textColor_; }
  void TextColor(Color c);
  bool HasBackColor() const { return hasBackColor_; }
  void HasBackColor(bool v);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  int ButtonType() const { return type_; }
  void ButtonType(int v);
  // Down (toggle and sticky buttons).
  bool Value() const { return value_; }
  void Value(bool v);
  // Whether Tab stops at the button.
  bool AcceptFocus() const { return acceptFocus_; }
  void AcceptFocus(bool v);

  // 0: no drop-down menu; otherwise the rows drop down when pressed.
  int HasMenu() const { return hasMenu_; }
  void HasMenu(int v) {
    hasMenu_ = v;
    Refresh();
  }
  // Drop-down rows.
  void AddRow(const QString& text);
  void DeleteAllRows();
  int RowCount() const { return int(rows_.size()); }
  QString Row(int row) const;
  // The row chosen last, -1 when none; code may set it (-1 to reset).
  int MenuValue() const { return menuValue_; }
  void MenuValue(int v) { menuValue_ = v; }

  // Clicks the button as the user would (a press, then the release).
  void Push();
  // Chooses a row of the drop-down menu as the user would (closing the menu
  // when it is open).
  void ChooseRow(int row);
  // The drop-down menu while it is open, else null.
  QMenu* OpenMenu() const;

  std::function<void()> onAction;
  std::function<bool(int x, int y)> onMouseDown;

  QAbstractButton* Button() const;

 protected:
  virtual void Event_Action();
  virtual bool Event_MouseDown(int x, int y);
  void TextStyleChanged() override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  friend class BevelWidget;
  bool pressed(int x, int y);  // false: the press was swallowed
  void clicked();
  void dropMenu();
  std::shared_ptr<Picture> icon_;
  QString caption_;
  int bevel_ = BevelNormal;
  int iconAlign_ = IconAlignDefault;
  int iconDX_ = 0, iconDY_ = 0;
  Color textColor_ = 0;
  bool hasBackColor_ = false;
  Color backColor_ = 0xFFFFFF;
  int type_ = TypeButton;
  bool value_ = false;
  bool acceptFocus_ = true;
  int hasMenu_ = 0;
  QStringList rows_;
  int menuValue_ = -1;
  QMenu* menu_ = nullptr;
};

}  // namespace fw
