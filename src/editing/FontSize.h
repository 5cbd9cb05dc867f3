#pragma once
#include <QString>
#include <optional>

// The label font size: one size for both strips, shown in the font-size
// field and kept in the settings row of the tracked values.
namespace FontSize {

// The size the strips and the font-size field start with.
inline constexpr double StartUp = 10;

// The size one step up (+1) or down (-1) from the field's text read as a
// number. There are no bounds: 0 and negative sizes are kept as they are.
double Stepped(const QString& fieldText, int step);

// A size as the field and the table hold it: a whole size as its digits
// alone (11 gives "11"), never in exponent form.
QString Text(double size);

// The size the strips draw a size with: anything below 1 point as 1 point.
double Drawn(double size);

// The size a Label File asks for, when it can be applied: 1 to 1000 points.
// Anything else (empty, 0, negative, or a damaged file's huge size) is not
// applied: a file opens at the start-up size then, and a save or a print,
// which apply the table again, keep the size the strips have.
std::optional<double> FromFile(const QString& stored);

}  // namespace FontSize
