/*
 * Shows the modal boxes with Qt's own dialogs and keeps the pointer to the Dialogs object that
 * serves the calls. The header's free functions fetch that object through dialogs() at each call,
 * so a replacement takes effect from the next one. It is not owned here and must stay alive until
 * setDialogs puts another in its place.
 */
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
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
        // Texts come from language files: shown as written, never as markup.
        box.setTextFormat(Qt::PlainText);
        // With two buttons, a box dismissed without pressing either counts as Cancel.
        return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    }

    QString prompt(const QString& text, const QString& title, const QString& answer) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title.isEmpty() ? programTitle() : title);
        dialog.setLabelText(text);
        dialog.setTextValue(answer);
        // The label belongs to the dialog and is looked up after setLabelText, when it surely
        // exists.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        // An empty line that was accepted also gives an empty text, so isEmpty() does not tell it
        // from Cancel.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    }

    QString openFile(const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title.isEmpty() ? programTitle() : title,
                                            QString(), filter);
    }
};

RealDialogs realDialogs;
Dialogs* current = &realDialogs;
} // namespace

QString Dialogs::openFile(const QString&, const QString&)
{
    return {};
}

Dialogs& dialogs()
{
    return *current;
}

void setDialogs(Dialogs* replacement)
{
    current = replacement ? replacement : &realDialogs;
}

QString programTitle()
{
    return QStringLiteral("Gridelle");
}

} // namespace ui
