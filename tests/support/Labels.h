#pragma once
// What a label shows, as a user reads it.
#include <QLabel>
#include <gtest/gtest.h>

// The label lays its text out as the characters typed, not as markup: its
// size is that of the plain text, and the text is one whose markup reading
// would differ (so the check can tell the two apart).
inline void expectShownAsTyped(const QLabel* label)
{
    auto hint = [&](Qt::TextFormat format) {
        QLabel l;
        l.setFont(label->font());
        l.setWordWrap(label->wordWrap());
        l.setTextFormat(format);
        l.setText(label->text());
        return l.sizeHint();
    };
    ASSERT_NE(hint(Qt::PlainText), hint(Qt::RichText)) << label->text().toStdString();
    EXPECT_EQ(label->sizeHint(), hint(Qt::PlainText)) << label->text().toStdString();
}
