#pragma once
#include <QString>

namespace platform {

// The number a text begins with: blanks are ignored, a sign and a decimal
// point belong to the number; 0 when the text does not begin with one.
double leadingNumber(const QString& text);

// A number as text with up to 15 significant digits, a point, no exponent,
// no trailing zeros and no zero before the point of a fraction (".57").
QString shortNumber(double value);

// A whole number of seconds or score shown in the system's number format.
QString localNumber(double value);

} // namespace platform
