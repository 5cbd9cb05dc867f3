#pragma once
#include <vector>

#include "Sketch.h"

// One picture of the program: the name it is known by, its file among the
// resources, its size and how it is drawn (at `scale` times its size, then
// reduced, for smooth edges).
struct PictureEntry {
  const char* name;
  const char* file;
  int width;
  int height;
  int scale;
  void (*draw)(Sketch&);
};

const std::vector<PictureEntry>& PictureTable();
