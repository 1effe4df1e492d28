#pragma once
// The user's side of every message box and prompt, scripted: answers come
// from a queue and everything shown is recorded.
#include "widgets/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct Shown {
    enum Kind { Message, Prompt } kind;
    QString text;
    QString title;
    ui::Buttons buttons = ui::Buttons::Ok; // messages
    QString answer;                        // prompts: the default answer
};

class ScriptedDialogs : public ui::Dialogs {
public:
    ScriptedDialogs() { ui::setDialogs(this); }
    ~ScriptedDialogs() override { ui::setDialogs(nullptr); }

    // Queue what the user does at the next boxes, in order.
    ScriptedDialogs& clickOk() { answers_.append({false, {}, ui::Answer::Ok}); return *this; }
    ScriptedDialogs& clickCancel() { answers_.append({false, {}, ui::Answer::Cancel}); return *this; }
    ScriptedDialogs& type(const QString& text) { answers_.append({true, text, ui::Answer::Ok}); return *this; }
    // Runs while the next box waits (e.g. to let timers tick behind it).
    std::function<void(const Shown&)> whileShown;

    QList<Shown> shown;
    const Shown& last() const { return shown.back(); }
    QStringList texts() const
    {
        QStringList t;
        for (const Shown& s : shown)
            t.append(s.text);
        return t;
    }
    int pending() const { return int(answers_.size()); }

    ui::Answer message(const QString& text, const QString& title, ui::Buttons buttons) override
    {
        shown.append({Shown::Message, text, title, buttons, {}});
        if (whileShown)
            whileShown(shown.back());
        // A box with no scripted answer is closed with OK.
        if (answers_.isEmpty())
            return ui::Answer::Ok;
        const Scripted a = answers_.takeFirst();
        return a.typed ? ui::Answer::Ok : a.button;
    }

    QString prompt(const QString& text, const QString& title, const QString& answer) override
    {
        shown.append({Shown::Prompt, text, title, ui::Buttons::OkCancel, answer});
        if (whileShown)
            whileShown(shown.back());
        // An unscripted prompt is cancelled.
        if (answers_.isEmpty())
            return {};
        const Scripted a = answers_.takeFirst();
        if (!a.typed)
            return a.button == ui::Answer::Ok ? answer : QString();
        return a.text;
    }

private:
    struct Scripted {
        bool typed;
        QString text;
        ui::Answer button;
    };
    QList<Scripted> answers_;
};
