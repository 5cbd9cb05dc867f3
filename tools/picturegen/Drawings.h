/*
 * Declares one drawing function for each named picture. Each one paints its picture onto the
 * Sketch it is given, and the declarations are grouped by where the pictures are shown: backdrops
 * and patchbay, splash and keys, tool icons, field glyphs and colour swatches. Including this
 * header also brings in the palette colours and the Sketch type that every drawing uses.
 */
#pragma once
#include "Palette.h"
#include "Sketch.h"

// Window backdrops and the patchbay.
void DrawMainBackground(Sketch& s);
void DrawToolbarBackground(Sketch& s);
void DrawPatchbay(Sketch& s);
void DrawNumberStripBackground(Sketch& s);

// Splash picture, logo and keyboard keys.
void DrawSplash(Sketch& s);
void DrawLogo(Sketch& s);
void DrawCtrlKey(Sketch& s);
void DrawCmdKey(Sketch& s);

// Tool icons.
void DrawFolderPage(Sketch& s);
void DrawPrinter(Sketch& s);
void DrawPrinterEmpty(Sketch& s);
void DrawPageCopy(Sketch& s);
void DrawPagePaste(Sketch& s);
void DrawAlignLeft(Sketch& s);
void DrawAlignCentre(Sketch& s);
void DrawLinePencil(Sketch& s);
void DrawEraser(Sketch& s);
void DrawBold(Sketch& s);
void DrawFontLarger(Sketch& s);
void DrawFontSmaller(Sketch& s);
void DrawHelp(Sketch& s);
void DrawBookEdit(Sketch& s);
void DrawAdd(Sketch& s);
void DrawAccept(Sketch& s);

// Glyphs beside the fields.
void DrawHeight(Sketch& s);
void DrawWidth(Sketch& s);
void DrawPoints(Sketch& s);
void DrawGroups(Sketch& s);
void DrawComputer(Sketch& s);
void DrawUserAdd(Sketch& s);
void DrawFontGo(Sketch& s);
void DrawFont(Sketch& s);
void DrawFontSubscript(Sketch& s);
void DrawPrintingTop(Sketch& s);
void DrawPrintingBottom(Sketch& s);

// Colour swatches.
void DrawWhite(Sketch& s);
void DrawYellow(Sketch& s);
void DrawOrange(Sketch& s);
void DrawGreen(Sketch& s);
void DrawBlue(Sketch& s);
