#pragma once
#include <QString>
#include <initializer_list>

#include "framework/Window.h"

// The help panel's pictures and texts: each made from its own row of design
// values, the batches naming them in creation order. None has an event
// hookup.
namespace helppanel {

// Picture canvases of the panel's two columns.
void MakePictures(fw::Window& window, std::initializer_list<const char*> names);
// Help texts on the panel.
void MakeTexts(fw::Window& window, std::initializer_list<const char*> names);

}  // namespace helppanel
