#pragma once
#include <QString>
#include <memory>
#include <type_traits>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/DesignProperties.h"
#include "framework/DesignRecord.h"
#include "framework/Picture.h"
#include "framework/Window.h"

// Making one control of a window, every control the same way and each step
// finding the control again by its name (the window's registry is the only
// thing that keeps it): create it from its class, register it under its
// name, give it its picture (a canvas its backdrop, an icon button its icon)
// before its design values, then apply the design values. The caller makes
// the event hookups next, through the window's accessors.
namespace controlbuilding {

template <class T>
T* Make(fw::Window& window, const QString& name, const fw::DesignRecord& values) {
  window._AddControl(name, window.New<T>());
  fw::_SetProperties(*window.ControlAs<T>(name), values);
  return window.ControlAs<T>(name);
}

template <class T>
T* Make(fw::Window& window, const QString& name, std::shared_ptr<fw::Picture> picture,
        const fw::DesignRecord& values) {
  static_assert(std::is_base_of_v<fw::Canvas, T> || std::is_base_of_v<fw::BevelButton, T>,
                "only canvases and icon buttons show a picture");
  window._AddControl(name, window.New<T>());
  if constexpr (std::is_base_of_v<fw::Canvas, T>)
    window.ControlAs<T>(name)->Backdrop(std::move(picture));
  else window.ControlAs<T>(name)->Icon(std::move(picture));
  fw::_SetProperties(*window.ControlAs<T>(name), values);
  return window.ControlAs<T>(name);
}

}  // namespace controlbuilding
