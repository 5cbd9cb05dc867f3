#pragma once
#include <QString>

#include "framework/Graphics.h"

// Lays out text in a width x height rectangle at g's origin and draws it in
// g's colour and font.
//  vertAlign: 0 and 2 centre, 1 top, 3 bottom.
//  horizAlign: 0 and 1 left, 2 centre, 3 right.
//  lineGap: extra pixels between lines; -1 draws one line without wrapping.
//  xOffset, yOffset: pixels added to the text's position (right-aligned
//  wrapped text ignores xOffset).
//  eolPos: 1-based position of the first line ending in text, 0 for none;
//  with one, the text's paragraphs each start a new line, and in one-line
//  mode only the first paragraph is drawn, followed by an ellipsis.
// Lines break after a blank or a hyphen, else after the most characters that
// fit; when lines run out the last one ends with an ellipsis. An alignment
// code outside those above raises fw::OutOfBoundsException.
void PaintText(fw::Graphics& g, QString text, int width, int height, int vertAlign, int horizAlign,
               int lineGap, int xOffset, int yOffset, int eolPos);

// The ellipsis appended to shortened text.
const QString& EllipsisText();
