#include "app/Program.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

QString cancelText()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

class QtWords : public ::testing::Test {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        program::loadQtTranslations();
    }
};

} // namespace

// The buttons of message boxes and prompts speak the desktop's language; each
// locale in turn replaces the words of the one before.
TEST_F(QtWords, FollowTheLocale)
{
    struct Case {
        QLocale locale;
        QString cancel;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("Отмена")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("Abbrechen")},
        {QLocale::c(), QStringLiteral("Cancel")}, // no translation: Qt's English
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Cancel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        program::loadQtTranslations();
        EXPECT_EQ(cancelText(), c.cancel);
    }
}

