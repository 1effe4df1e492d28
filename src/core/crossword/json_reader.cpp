/*
 * Turns JSON text into puzzles: parseJsonAll parses the document and hands each object to
 * readPuzzle, which finds each side's clues under one of several keys and reads them line by line.
 * A single object that cannot be read fails the whole call, while a bad entry in an array becomes
 * a puzzle holding just its refusal, so the others survive. The caller's list is written on
 * success alone.
 */
#include "core/crossword/json_reader.h"

#include "core/crossword/puzzle_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace importers {

using namespace text;

namespace {

// Order matters: the first key present wins, even if its value turns out not to be an array.
const QStringList ColumnKeys = {QStringLiteral("columns"), QStringLiteral("cols"), QStringLiteral("column_clues"),
                                QStringLiteral("columnClues"), QStringLiteral("col_clues"), QStringLiteral("colClues"),
                                QStringLiteral("top")};
const QStringList RowKeys = {QStringLiteral("rows"), QStringLiteral("row_clues"), QStringLiteral("rowClues"),
                             QStringLiteral("left")};

// The value under the first of `keys` the object has, there or under "clues".
QJsonValue clueValue(const QJsonObject& object, const QStringList& keys)
{
    for (const QString& key : keys)
        if (object.contains(key))
            return object.value(key);
    // Reached when none of the keys is at this level, so clues at the top win over those under
    // "clues".
    if (object.value(QLatin1String("clues")).isObject())
        return clueValue(object.value(QLatin1String("clues")).toObject(), keys);
    // Undefined is not an array, so readSide reports the side as having no clues.
    return QJsonValue(QJsonValue::Undefined);
}

// One side's lines: an array of arrays of block lengths ([] or [0] for an
// empty line).
bool readSide(const QJsonValue& value, const QString& side, std::vector<solver::Line>* lines, QString* reason)
{
    if (!value.isArray())
        return fail(reason, QStringLiteral("it has no %1 clues").arg(side));
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const bool column = side == QLatin1String("column");
        if (!array.at(i).isArray())
            return fail(reason, QStringLiteral("%1 is not a list of blocks").arg(lineName(column, int(i))));
        solver::Line line;
        const QJsonArray blocks = array.at(i).toArray();
        for (const QJsonValue& block : blocks) {
            const double v = block.toDouble(-1);
            // Zero may stand only alone: [0] is an empty line, but [0, 3] is refused. 2.5 fails
            // because int(v) is 2, and a string fails isDouble.
            if (!block.isDouble() || v != int(v) || v < 0 || v > 1000 || (v == 0 && blocks.size() > 1))
                return fail(reason, QStringLiteral("%1: %2 is not a block length")
                                        .arg(lineName(column, int(i)), block.isString() ? '"' + block.toString() + '"'
                                                                       : block.isDouble() ? QString::number(v)
                                                                                          : QStringLiteral("a value")));
            // [0] adds nothing, so it ends up as the same empty line as [].
            if (v > 0)
                line.push_back(int(v));
        }
        lines->push_back(line);
    }
    return true;
}

bool readPuzzle(const QJsonObject& object, Puzzle* puzzle, QString* reason)
{
    // Filled locally, so a failure on the second side leaves *puzzle without half-read clues.
    Puzzle p;
    if (!readSide(clueValue(object, ColumnKeys), QStringLiteral("column"), &p.clues.columns, reason)
        || !readSide(clueValue(object, RowKeys), QStringLiteral("row"), &p.clues.rows, reason))
        return false;
    // The size is not read from the file: three lists under "columns" make the width 3.
    p.clues.width = int(p.clues.columns.size());
    p.clues.height = int(p.clues.rows.size());
    // A missing or non-string value becomes empty text; simplified() also turns line breaks into
    // single spaces.
    p.title = object.value(QLatin1String("title")).toString().simplified();
    p.author = object.value(QLatin1String("author")).toString().simplified();
    p.copyright = object.value(QLatin1String("copyright")).toString().simplified();
    *puzzle = p;
    return true;
}

} // namespace

bool parseJsonAll(const QByteArray& json, QList<Puzzle>* puzzles, QString* reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(json.left(error.offset).count('\n')) + 1;
        return fail(reason, QStringLiteral("line %1: malformed JSON: %2").arg(line).arg(error.errorString()));
    }
    QList<Puzzle> found;
    if (document.isObject()) {
        Puzzle p;
        if (!readPuzzle(document.object(), &p, reason))
            return false;
        found << p;
    } else {
        const QJsonArray array = document.array();
        for (qsizetype i = 0; i < array.size(); ++i) {
            Puzzle p;
            if (!array.at(i).isObject() || !readPuzzle(array.at(i).toObject(), &p, &p.refusal)) {
                // Still empty means that the entry was no object and readPuzzle never ran;
                // otherwise readPuzzle has given its own reason.
                if (p.refusal.isEmpty())
                    p.refusal = QStringLiteral("it is not a puzzle object");
                Puzzle refused;
                refused.refusal = p.refusal;
                p = refused;
            }
            found << p;
        }
        // Refused entries count as found, so an array of nothing but bad entries still returns
        // true and callers must look at each refusal.
        if (found.isEmpty())
            return fail(reason, QStringLiteral("it holds no puzzle"));
        // Numbered from 1 with refused entries included, so the number matches the place in the
        // array. A lone puzzle gets no number.
        if (found.size() > 1)
            for (int i = 0; i < found.size(); ++i)
                found[i].where = QStringLiteral("puzzle %1").arg(i + 1);
    }
    *puzzles = found;
    return true;
}

} // namespace importers
