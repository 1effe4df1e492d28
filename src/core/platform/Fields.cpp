/*
 * Splits comma-separated text into fields and turns values back into such records. One position
 * moves through the text, shared by field reads and whole-line reads, so either continues where
 * the other stopped. A line end closes a field just as a comma does, so a field read doesn't tell
 * where a record stops.
 */
#include "core/platform/Fields.h"

#include "core/platform/Numbers.h"

namespace platform {

// A line ends at LF; a CR just before it belongs to the line end.
static bool isLineEnd(const QString& t, qsizetype i)
{
    const QChar c = t.at(i);
    return c == '\n' || (c == '\r' && i + 1 < t.size() && t.at(i + 1) == '\n');
}

void FieldReader::skipLineEnd()
{
    // Callers stop at a comma, a line end or the end of the text, so a lone CR never gets here: it
    // stays part of its field.
    if (pos_ < text_.size() && text_.at(pos_) == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_.at(pos_) == '\n')
        ++pos_;
}

bool FieldReader::next(QString* field)
{
    const qsizetype n = text_.size();
    // A comma that ends the text yields no empty field after it: "a," gives one field, but "a,"
    // and a line end gives two.
    if (pos_ >= n)
        return false;
    while (pos_ < n && (text_.at(pos_) == ' ' || text_.at(pos_) == '\t'))
        ++pos_;
    if (pos_ < n && text_.at(pos_) == '"') {
        const qsizetype open = ++pos_;
        // Commas count as text here. A missing closing quote costs at most the rest of its line.
        while (pos_ < n && text_.at(pos_) != '"' && !isLineEnd(text_, pos_))
            ++pos_;
        *field = text_.mid(open, pos_ - open);
        if (pos_ < n && text_.at(pos_) == '"')
            ++pos_;
        // Whatever follows the closing quote up to the comma is dropped.
        while (pos_ < n && text_.at(pos_) != ',' && !isLineEnd(text_, pos_))
            ++pos_;
        if (pos_ < n && text_.at(pos_) == ',')
            ++pos_;
        else
            skipLineEnd();
        return true;
    }
    const qsizetype start = pos_;
    while (pos_ < n && text_.at(pos_) != ',' && !isLineEnd(text_, pos_))
        ++pos_;
    qsizetype end = pos_;
    // Only unquoted fields lose their trailing blanks; quoted ones keep them.
    while (end > start && (text_.at(end - 1) == ' ' || text_.at(end - 1) == '\t'))
        --end;
    *field = text_.mid(start, end - start);
    if (pos_ < n && text_.at(pos_) == ',')
        ++pos_;
    else
        skipLineEnd();
    return true;
}

bool FieldReader::nextLine(QString* line)
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        return false;
    const qsizetype start = pos_;
    while (pos_ < n && !isLineEnd(text_, pos_))
        ++pos_;
    *line = text_.mid(start, pos_ - start);
    skipLineEnd();
    return true;
}

QStringList readFields(const QString& text)
{
    QStringList fields;
    FieldReader reader(text);
    QString field;
    while (reader.next(&field))
        fields.append(field);
    return fields;
}

QString quoted(QString text)
{
    text.replace('"', '\'');
    // A line end inside a field would split the record.
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return '"' + text + '"';
}

QString plainNumber(double value)
{
    QString s = shortNumber(value);
    // shortNumber drops the zero before the point, so ".57" becomes "0.57" and "-.5" becomes
    // "-0.5".
    if (s.startsWith('.'))
        s.prepend('0');
    else if (s.startsWith(QStringLiteral("-.")))
        s.insert(1, '0');
    return s;
}

QString recordLine(const QStringList& writtenFields)
{
    return writtenFields.join(',') + QStringLiteral("\r\n");
}

} // namespace platform
