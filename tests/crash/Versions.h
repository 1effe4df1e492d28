#pragma once
// What the killed writers write, so that the test can tell a whole file from
// a cut one: every version of the record table and every database line is
// known from its number alone. Sizes vary from a few hundred bytes to tens
// of kilobytes, so that writes cross page boundaries.
#include <QByteArray>

namespace crash {

inline QByteArray filler(quint32 n, qsizetype size)
{
    QByteArray bytes(size, 'a');
    quint32 state = n * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = char('a' + (state >> 16) % 26);
    }
    return bytes;
}

inline qsizetype sizeOf(quint32 n)
{
    return 200 + qsizetype((n * 7919u) % 40000u);
}

// Version g of the record table: "v<g>" on the first line, then ten lines.
inline QByteArray tableVersion(quint32 g)
{
    QByteArray text = "v" + QByteArray::number(g) + "\r\n";
    const QByteArray body = filler(g, sizeOf(g));
    for (int place = 0; place < 10; ++place)
        text += "\"" + body.mid(place * body.size() / 10, body.size() / 10) + "\",100,10\r\n";
    return text;
}

// The number of the version a file holds; 0 when it has none.
inline quint32 versionOf(const QByteArray& bytes)
{
    if (!bytes.startsWith('v'))
        return 0;
    return bytes.mid(1, bytes.indexOf('\r') - 1).toUInt();
}

// Database line k (from 1), ended by CR LF.
inline QByteArray databaseLine(quint32 k)
{
    return "\"01-02-2003\",\"" + QByteArray::number(k) + "\",\"" + filler(k, sizeOf(k)) + "\"\r\n";
}

} // namespace crash
