#pragma once
// Every modal message box and one-line prompt of the program goes through
// here, so tests can script the user's answers.
#include <QString>

namespace ui {

enum class Buttons { Ok, OkCancel };
enum class Answer { Ok, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title shows the program's own title.
    virtual Answer message(const QString& text, const QString& title, Buttons buttons) = 0;
    // The typed text, or the empty text on Cancel.
    virtual QString prompt(const QString& text, const QString& title, const QString& answer) = 0;
    // A file to open, chosen in a file dialog; empty on Cancel. Filter entries
    // are separated by ";;". An implementation without a file dialog chooses none.
    virtual QString openFile(const QString& title, const QString& filter);
};

Dialogs& dialogs();
// Tests install a scripted implementation; nullptr restores the real one.
void setDialogs(Dialogs* replacement);

// The caption of boxes that have no title of their own.
QString programTitle();

inline Answer message(const QString& text, const QString& title, Buttons buttons = Buttons::Ok)
{
    return dialogs().message(text, title, buttons);
}
inline QString prompt(const QString& text, const QString& title, const QString& answer = {})
{
    return dialogs().prompt(text, title, answer);
}
inline QString openFile(const QString& title, const QString& filter)
{
    return dialogs().openFile(title, filter);
}

} // namespace ui
