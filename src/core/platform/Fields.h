#pragma once
// The comma-separated fields of the data files (database, record table,
// skin files, text catalogue).
#include <QString>
#include <QStringList>

namespace platform {

class FieldReader {
public:
    explicit FieldReader(QString text) : text_(std::move(text)) {}
    // The next field; false at the end of the text.
    bool next(QString* field);
    bool atEnd() const { return pos_ >= text_.size(); }
    // The rest of the current line, whole (for readers that take lines).
    bool nextLine(QString* line);

private:
    void skipLineEnd();
    QString text_;
    qsizetype pos_ = 0;
};

// The fields of one text, read to its end.
QStringList readFields(const QString& text);

// A text field as written: in double quotes. The format has no escape for a
// double quote inside a field, so one becomes a single quote.
QString quoted(QString text);
// A number as written: plain decimal with a point, no exponent, no blanks.
QString plainNumber(double value);
// Fields joined by commas, the line ended by CR LF.
QString recordLine(const QStringList& writtenFields);

} // namespace platform
