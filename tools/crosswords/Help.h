#pragma once
#include <QString>
#include <QStringList>

namespace help {

// The commands the tool knows, in the order the overview lists them.
QStringList commands();
// The overview (command empty) or one command's help; empty for an unknown command.
QString text(const QString& command = QString());

} // namespace help
