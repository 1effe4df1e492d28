/*
 * Shows messages and text prompts through one replaceable object. Callers fetch it with dialogs(),
 * which gives the Qt boxes until setDialogs puts another in their place.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {
class RealDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons) override
    {
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? programTitle() : title, text,
                        buttons == Buttons::Ok ? QMessageBox::Ok
                                               : QMessageBox::Ok | QMessageBox::Cancel,
                        QApplication::activeWindow());
        // Any result other than OK is reported as Cancel.
        return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    }

    QString prompt(const QString& text, const QString& title, const QString& answer) override
    {
        bool ok = false;
        const QString typed = QInputDialog::getText(QApplication::activeWindow(),
                                                    title.isEmpty() ? programTitle() : title, text,
                                                    QLineEdit::Normal, answer, &ok);
        // Cancelling gives a null string, whatever had been typed.
        return ok ? typed : QString();
    }
};

RealDialogs realDialogs;
Dialogs* current = &realDialogs;
} // namespace

Dialogs& dialogs()
{
    return *current;
}

void setDialogs(Dialogs* replacement)
{
    // The replacement is not owned: it must live as long as it is in use. Null brings the real
    // dialogs back.
    current = replacement ? replacement : &realDialogs;
}

QString programTitle()
{
    return QStringLiteral("Gridelle");
}

} // namespace ui
