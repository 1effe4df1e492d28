#pragma once
// The tool's commands; each parses its own options and returns an exit status.
#include "Inputs.h"

#include <QString>
#include <QStringList>

namespace commands {

int verify(Database db, const QStringList& args);
int import(Database db, const QStringList& args);
int exportRecord(Database db, const QStringList& args);
int show(Database db, const QStringList& args);
int build(const QStringList& args);
int check(const QStringList& args);

} // namespace commands
