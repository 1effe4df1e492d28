#pragma once
// The general options file as the options window writes it, built here on
// its own so that a test of the writer compares with something independent.
#include <QByteArray>

// Five digits in file order: aicon, mstarts, tips, ttt, splash ("10217").
inline QByteArray optionsFile(const char* digits)
{
    const char* const labels[5] = {"Animated icon = ", "To permit some starts = ", "Tips of the day = ",
                                   "Tool tips = ", "Don't Show Splash = "};
    QByteArray text;
    for (int i = 0; i < 5; ++i)
        text += QByteArray(labels[i]) + ' ' + digits[i] + "\r\n";
    return text;
}
