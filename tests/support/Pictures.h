#pragma once
// Small pictures for fixtures: skin faces, backgrounds, icon frames.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>

inline QByteArray pictureBytes(QColor colour, QSize size = QSize(82, 21), const char* format = "BMP")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The colour in the middle of a face; invalid for no picture.
inline QColor centre(const QPixmap& p)
{
    return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}

// A picture as plain pixels, so that pictures of any source compare.
inline QImage imageOf(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// A current skin "Settings\skin.ini": its 41 quoted entries, entry k
// (from 1) being entry(k).
inline QByteArray skinFile(const std::function<QByteArray(int entry)>& entry)
{
    QByteArray skin;
    for (int k = 1; k <= 41; ++k)
        skin += '"' + entry(k) + "\"\r\n";
    return skin;
}
