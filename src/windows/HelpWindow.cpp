/*
 * Builds the help window and runs its show of an animated logo and moving credits. Creation lays
 * out the controls with the logo and credit labels hidden, loading fills in the texts in the
 * current language, and a click on the product name starts the logo and credits timers. Each
 * credits tick lets creditPlaces work out the new positions and captions, which placeCredits then
 * copies to the labels. The ticks use the pointers in controls unchecked, so they may run only
 * between create and onClose.
 */
#include "windows/HelpWindow.h"

#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/Palette.h"
#include "widgets/TitledWindow.h"
#include "windows/ChromeFiles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

using language::langText;

namespace {

// The team behind each role of the credits, lines 1 to 9.
const char* const Team[9] = {
    "Mirela Tavonski",   // Autor
    "Oskar Feldrune",    // Designer
    "Ilse Marrowby",     // Artist
    "Teo Lindqvast",     // Programer
    "Runa Halvix",       // Program editor
    "Bram Ostelind",     // Producer
    "Celestine Voorn",   // Director
    "The Gridelle team", // Sponsor
    "Pavlo Yurnik",      // Localizers
};

// A transparent label that runs its command on a primary click.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // May be left empty; a click then does nothing.
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A press of another button while the left one is held clears the flag, so that click is
        // dropped.
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Worked out before the flag is cleared below. Letting go outside the label cancels the
        // click.
        const bool click = pressed_ && event->button() == Qt::LeftButton
                           && rect().contains(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            pressed_ = false;
        event->accept();
        if (click && onClick)
            onClick();
    }

private:
    bool pressed_ = false;
};

void setTextColour(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

// The controls and timers are children of root, so Qt deletes them along with it.
QWidget* HelpWindow::create()
{
    Controls& c = controls;
    c.root = ui::makeTitledWindow(this, ClientWidth, ClientHeight);
    QWidget* root = c.root;
    root->move(213, 86);
    root->setWindowTitle(QStringLiteral("Form1"));

    auto* name = new ClickLabel(QStringLiteral("Gridelle"), root);
    name->setGeometry(6, 9, 94, 31);
    name->setAlignment(Qt::AlignCenter);
    setTextColour(name, Qt::white);
    name->onClick = [this] { startShow(); };
    c.productName = name;

    c.rule = new QWidget(root);
    c.rule->setGeometry(105, 6, 2, 307);
    QPalette red = c.rule->palette();
    red.setColor(QPalette::Window, ui::Red);
    c.rule->setPalette(red);
    c.rule->setAutoFillBackground(true);
    c.rule->setAttribute(Qt::WA_TransparentForMouseEvents);

    c.selectPrompt = ui::makeSelectPrompt(root, QRect(114, 78, 307, 61), Qt::AlignCenter);
    c.selectPrompt->setText(QStringLiteral("123456"));

    c.logo = new QLabel(root);
    c.logo->setGeometry(225, 126, 88, 43);
    c.logo->setScaledContents(true); // each frame stretched to the picture's size
    c.logo->hide();

    // Starts the credits from their first placing at each creation; nextCreditLine and the logo's
    // frame are not reset here.
    creditPlaces = credits::CreditLabels::initial();
    // A reference to the pointer, so that the assignment at the end of the loop fills the array
    // itself.
    for (QLabel*& slot : c.creditLabels) {
        auto* label = new QLabel(root);
        label->resize(258, 16);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, Qt::white);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        slot = label;
    }
    // Has to follow the loop, since it uses all the label pointers.
    placeCredits();

    // Makes a stopped timer. With root as the connection's context, no tick arrives once root is
    // gone.
    auto timer = [root](int interval, std::function<void()> tick) {
        auto* t = new QTimer(root);
        t->setInterval(interval);
        QObject::connect(t, &QTimer::timeout, root, std::move(tick));
        return t;
    };
    c.logoTimer = timer(100, [this] { logoTick(); });
    c.iconTimer = timer(50, [this] { iconTick(); });
    c.iconTimer->start(); // the loading decides whether it keeps running
    c.creditsTimer = timer(150, [this] { creditsTick(); });
    return root;
}

void HelpWindow::onLoad()
{
    creditLines[0] = langText(text::CreditsHeading);
    for (int k = 1; k <= 8; ++k)
        creditLines[k] = langText(text::FirstCreditRole + k - 1) + QStringLiteral(":    ") + QString::fromUtf8(Team[k - 1]);
    creditLines[9] = langText(text::Localizers) + QStringLiteral("     ") + QString::fromUtf8(Team[8]);
    creditLines[10].clear();
    creditLines[11] = langText(text::CreditLineOne);
    creditLines[12] = langText(text::CreditLineTwo);
    creditLines[13].clear();
    creditLines[14] = langText(text::GameCaption);
    creditLines[15] = langText(text::Notice);
    creditLines[16].clear();

    chromefiles::applyIconOption(controls.iconTimer, controls.root);

    // Replaces the fixed texts that create put in.
    controls.root->setWindowTitle(langText(text::HelpCaption));
    controls.productName->setText(langText(text::HelpProductName));
    controls.selectPrompt->setText(langText(text::SelectItem));
}

void HelpWindow::onClose()
{
    // Only forgets the pointers; nothing is deleted here.
    controls = {};
}

void HelpWindow::startShow()
{
    Controls& c = controls;
    // A second click changes nothing: running timers are left as they are.
    if (!c.logoTimer->isActive())
        c.logoTimer->start();
    // Still blank at this point: the first picture comes with the first logo tick, 100 ms later.
    c.logo->show();
    for (QLabel* label : c.creditLabels)
        label->show();
    if (!c.creditsTimer->isActive())
        c.creditsTimer->start();
    c.selectPrompt->hide();
}

void HelpWindow::logoTick()
{
    // The credits:: prefix is needed, as the plain name would find this method. The call advances
    // both variables and returns the frame, used as the picture's number.
    controls.logo->setPixmap(ui::builtinPicture(credits::logoTick(logoFrame, logoRunsBack)));
}

void HelpWindow::iconTick()
{
    chromefiles::iconTick(controls.root, iconFrame);
}

void HelpWindow::creditsTick()
{
    // The result is ignored because placeCredits finds changed captions by comparing them.
    creditPlaces.tick(creditLines, nextCreditLine);
    placeCredits();
}

void HelpWindow::placeCredits()
{
    for (int k = 0; k < credits::Labels; ++k) {
        QLabel* label = controls.creditLabels[k];
        // Positions stay in units and are rounded only here, so rounding errors don't add up from
        // tick to tick: 1 unit gives 7 pixels, 3 units give 20.
        label->move(credits::toPixels(creditPlaces.left[k]), credits::toPixels(creditPlaces.top[k]));
        if (label->text() != creditPlaces.caption[k])
            label->setText(creditPlaces.caption[k]);
    }
}
