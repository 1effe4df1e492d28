#pragma once
// Small pictures for fixtures: skin faces, backgrounds, icon frames.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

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
