#pragma once
// The database the game ships, built from drawn pictures.
#include "core/crossword/solver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace importers {

// A drawn picture: "title: ...", "note: ..." and rows of '#' and '.'.
struct Drawing {
    QString title;
    QString note;
    int width = 0;
    int height = 0;
    solver::Picture cells;
};
bool parseDrawing(const QString& text, Drawing* drawing, QString* reason);
// What keeps a drawing from being shipped: its size, a line without black or
// with more than ten blocks, a picture that line logic alone does not settle,
// a note that names the title.
QStringList drawingProblems(const Drawing& drawing);
// The shipped database: one record a drawing, all with the same date, from
// the smallest board to the largest. False (and the problems, each naming
// the drawing's title) when a drawing cannot be shipped.
bool shippedDatabase(QList<Drawing> drawings, const QString& date, QByteArray* bytes,
                     QStringList* problems);

} // namespace importers
