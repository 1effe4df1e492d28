/*
 * Converts between text and doubles. Parsing and the short form use a point whatever the system
 * locale, while localNumber follows that locale. Infinite and NaN results become 0 in the first
 * two.
 */
#include "core/platform/Numbers.h"

#include <QLocale>
#include <cmath>

namespace platform {

double leadingNumber(const QString& text)
{
    // Blanks anywhere are ignored, as the digits of a typed number may be spaced.
    QString digits;
    bool point = false;
    bool any = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text.at(i) == '-' || text.at(i) == '+')) {
        digits.append(text.at(i));
        ++i;
    }
    // Stops at the first character that cannot continue the number, a second point included: "1
    // 2.5.3" collects "12.5".
    for (;; ++i) {
        skipBlanks();
        if (i >= n)
            break;
        const QChar c = text.at(i);
        if (c >= '0' && c <= '9') {
            digits.append(c);
            any = true;
        } else if (c == '.' && !point) {
            digits.append(c);
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point without a digit is no number.
    if (!any)
        return 0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString shortNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains('e') || s.contains('E')) {
        // Spell it out in plain decimal.
        const int exponent = int(std::floor(std::log10(std::fabs(value))));
        // Keeps 15 significant digits: 1.5e-7 has exponent -7, so 21 decimals are written and the
        // trimming below leaves ".00000015". Zero never gets here, as 'g' writes it without an
        // exponent, so the logarithm is finite.
        const int decimals = std::max(0, 14 - exponent);
        s = QString::number(value, 'f', std::min(decimals, 340));
    }
    // Without a point the zeros at the end belong to the whole number: 100 must stay 100.
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    if (s.isEmpty() || s == QStringLiteral("-"))
        s = QStringLiteral("0");
    return s;
}

QString localNumber(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace platform
