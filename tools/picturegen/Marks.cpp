// The splash picture, the logo of the information panel and the two
// keyboard keys of the key-command panels. All our own drawings.
#include "Drawings.h"

namespace {

// A small patchbay: a dark face, two rows of labels in the label colours
// and a jack under every label.
void MiniPatchbay(Sketch& s, double x, double y, double w, double h) {
  using namespace palette;
  // A translucent copy 3 pixels lower gives the face a drop shadow.
  s.Paint(fw::RGB(0, 0, 0), 0.18);
  s.RoundRect(x, y + 3, w, h, 8);
  s.Paint(0);
  s.RoundGradient(x, y, w, h, 8, fw::RGB(58, 64, 73), fw::RGB(40, 44, 51));
  // Ears 22 pixels in from each side, each with a groove toward the middle and two screws 20
  // pixels from the top and bottom.
  for (double ex : {x + 22, x + w - 22}) {
    s.Paint(fw::RGB(0, 0, 0), 0.3);
    s.Rect(ex + (ex < x + w / 2 ? 12 : -13), y + 5, 1, h - 10);
    for (double ey : {y + 20, y + h - 20}) {
      s.Paint(fw::RGB(22, 24, 28));
      s.RoundRect(ex - 8, ey - 5, 16, 10, 5);
      s.Paint(fw::RGB(180, 186, 195));
      s.Circle(ex, ey, 4);
    }
  }
  constexpr int kPoints = 16;
  const double pitch = 26, gap = 16;
  // The 16 labels at 26 each plus the 16-pixel gap are 432 wide, and they are centred in w.
  const double left = x + (w - kPoints * pitch - gap) / 2;
  const fw::Color colours[kPoints] = {
      kPaper,      kLabelYellow, kLabelYellow, kPaper, kLabelOrange, kLabelOrange, kPaper, kPaper,
      kLabelGreen, kLabelGreen,  kLabelGreen,  kPaper, kLabelBlue,   kLabelBlue,   kPaper, kPaper};
  for (int row = 0; row < 2; ++row) {
    // The two rows are 46 apart: a 16-pixel label and its jack, whose centre is 27 below the
    // label's top.
    const double labelTop = y + 14 + row * 46;
    for (int p = 0; p < kPoints; ++p) {
      // The second half of the labels is moved right by the gap.
      const double cx = left + p * pitch + (p >= kPoints / 2 ? gap : 0);
      // Row 2 shows the colours the other way round.
      s.Paint(colours[row == 0 ? p : kPoints - 1 - p]);
      s.Rect(cx, labelTop, pitch, 16);
      s.Paint(fw::RGB(150, 158, 170));
      s.Rect(cx, labelTop, 0.6, 16);
      static const char* const kNames[] = {"KIK", "SNR", "HAT", "TOM", "OH L", "OH R",
                                           "BAS", "GTR", "KEY", "VOX", "BV 1", "BV 2",
                                           "FX",  "PLY", "",    "TB"};
      s.Paint(fw::RGB(40, 46, 56), 0.9);
      // The second row starts its names five entries further on, so that its labels differ from
      // the first row's.
      s.Text(QString::fromLatin1(kNames[(p + row * 5) % kPoints]), cx + pitch / 2, labelTop + 10.5,
             6.5, true, Sketch::Align::Centre);
      s.Paint(fw::RGB(16, 17, 20));
      s.Circle(cx + pitch / 2, labelTop + 27, 8);
      s.Paint(fw::RGB(235, 238, 242));
      s.Ring(cx + pitch / 2, labelTop + 27, 8, 1.4);
    }
  }
}

// The shadow copy sits 3 pixels lower, then the grey rim, then the inset face with its gradient.
void KeyCap(Sketch& s) {
  s.Paint(fw::RGB(0, 0, 0), 0.22);
  s.RoundRect(4, 7, 59, 57, 11);
  s.Paint(fw::RGB(196, 203, 212));
  s.RoundRect(4, 4, 59, 57, 11);
  s.Paint(0);
  s.RoundGradient(9, 6, 49, 47, 8, fw::RGB(255, 255, 255), fw::RGB(236, 239, 243));
}

}  // namespace

void DrawSplash(Sketch& s) {
  using namespace palette;
  const double w = s.Width(), h = s.Height();
  s.Paint(0);
  s.VerticalGradient(0, 0, w, h, fw::RGB(251, 252, 254), fw::RGB(225, 231, 238));
  const fw::Color band[] = {kLabelYellow, kLabelOrange, kLabelGreen, kLabelBlue};
  for (int i = 0; i < 4; ++i) {
    s.Paint(band[i]);
    // Each band is a quarter of the width plus one pixel, so that rounding leaves no seam between
    // the bands.
    s.Rect(w * i / 4, 0, w / 4 + 1, 6);
  }
  s.Paint(fw::RGB(34, 43, 56));
  s.Text(QStringLiteral("Quorvin"), w / 2, 100, 62, true, Sketch::Align::Centre);
  s.Paint(fw::RGB(104, 116, 132));
  s.Text(QStringLiteral("Patchbay label designer"), w / 2, 127, 17, false, Sketch::Align::Centre);
  // The progress wheel turns at (326, 139), 16 x 16: keep it clear.
  MiniPatchbay(s, 84, 176, w - 168, 122);
  s.Paint(fw::RGB(120, 131, 146));
  s.Text(QStringLiteral("Version 2.0"), w - 24, h - 16, 12, false, Sketch::Align::Right);
}

// A patch cable joining two jacks, in a black disc.
void DrawLogo(Sketch& s) {
  // c is used for both x and y, so the logo is centred only on a square picture.
  const double c = s.Width() / 2.0;
  s.Paint(fw::RGB(20, 21, 24));
  s.Circle(c, c, 37);
  s.Paint(fw::RGB(255, 255, 255));
  s.Ring(c, c, 32, 2);
  // The cable arcs between the two jacks at c - 14 and c + 14, 9 pixels below the centre.
  s.Arc(c, c + 7, 14, 0, 180, 4);
  for (double x : {c - 14, c + 14}) {
    s.Paint(fw::RGB(255, 255, 255));
    s.Circle(x, c + 9, 6.5);
    s.Paint(fw::RGB(20, 21, 24));
    s.Circle(x, c + 9, 2.6);
  }
}

void DrawCtrlKey(Sketch& s) {
  KeyCap(s);
  s.Paint(palette::kInk);
  s.Text(QStringLiteral("Ctrl"), 15, 45, 15, true);
}

void DrawCmdKey(Sketch& s) {
  KeyCap(s);
  s.Paint(palette::kInk);
  // The symbol is right-aligned at the key's top right, and the word sits at the same bottom-left
  // place as on the Ctrl key.
  s.Text(QString(QChar(0x2318)), 52, 25, 16, false, Sketch::Align::Right);
  s.Text(QStringLiteral("Cmd"), 15, 45, 15, true);
}
