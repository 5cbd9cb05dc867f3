#pragma once
#include <QString>
#include <map>
#include <memory>

#include "framework/Picture.h"

// The drawn pictures by name.
using PictureSet = std::map<QString, std::shared_ptr<fw::Picture>>;

// Every picture on one sheet: the small ones at their size and three times
// larger, the large ones at their size or reduced.
std::shared_ptr<fw::Picture> ContactSheet(const PictureSet& pictures);

// Label dimensions in millimetres, as the dimension fields hold them.
struct LabelLayout {
  double height;
  double width;
  int points;
  double gap;  // 0: no gap column
};

// The main window as the program lays it out with those dimensions, with
// the help panels open, so that the pictures can be judged where they are
// shown.
std::shared_ptr<fw::Picture> WindowPreview(const PictureSet& pictures, const LabelLayout& layout);
