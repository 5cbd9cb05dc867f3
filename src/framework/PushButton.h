#pragma once
#include <QString>
#include <functional>

#include "framework/Control.h"
#include "framework/TextStyle.h"

class QPushButton;

namespace fw {

// A push button with a caption; Action when clicked. A click takes no
// keyboard focus; Tab does.
class PushButton : public Control, public TextStyle {
 public:
  explicit PushButton(const QString& name = {});

  QString Caption() const;
  void Caption(const QString& v);
  // The button Return presses.
  bool Default() const;
  void Default(bool v);
  // The button Escape presses.
  bool Cancel() const { return cancel_; }
  void Cancel(bool v) { cancel_ = v; }
  // Clicks the button as the user would.
  void Push();

  std::function<void()> onAction;

  QPushButton* Button() const;

 protected:
  virtual void Event_Action();
  void TextStyleChanged() override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  bool cancel_ = false;
};

}  // namespace fw
