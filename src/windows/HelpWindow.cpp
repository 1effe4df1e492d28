#include "windows/HelpWindow.h"

#include "core/settings/Language.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/TitledWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

using Language::LangText;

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
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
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

QWidget* gdhelp::create()
{
    root = ui::makeTitledWindow(this, ClientWidth, ClientHeight);
    root->move(213, 86);
    root->setWindowTitle(QStringLiteral("Form1"));

    auto* name = new ClickLabel(QStringLiteral("Gridelle"), root);
    name->setGeometry(6, 9, 94, 31);
    name->setAlignment(Qt::AlignCenter);
    setTextColour(name, Qt::white);
    name->onClick = [this] { startShow(); };
    Gridelle = name;

    Line1 = new QWidget(root);
    Line1->setGeometry(105, 6, 2, 307);
    QPalette red = Line1->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    Line1->setPalette(red);
    Line1->setAutoFillBackground(true);
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);

    sta = new QLabel(QStringLiteral("123456"), root);
    sta->setGeometry(114, 78, 307, 61);
    sta->setAlignment(Qt::AlignCenter);
    sta->setWordWrap(true);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(18);
    sta->setFont(font);
    QPalette prompt = sta->palette();
    prompt.setColor(QPalette::Window, QColor(255, 0, 0));
    prompt.setColor(QPalette::WindowText, QColor(128, 0, 128));
    sta->setPalette(prompt);
    sta->setAutoFillBackground(true);

    Image1 = new QLabel(root);
    Image1->setGeometry(225, 126, 88, 43);
    Image1->setScaledContents(true); // each frame stretched to the picture's size
    Image1->hide();

    labels = credits::CreditLabels::initial();
    for (int k = 0; k < credits::Labels; ++k) {
        auto* label = new QLabel(root);
        label->resize(258, 16);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, Qt::white);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        c[k] = label;
    }
    placeCredits();

    Timer1 = new QTimer(root);
    Timer1->setInterval(100);
    QObject::connect(Timer1, &QTimer::timeout, root, [this] { logoTick(); });
    Timer2 = new QTimer(root);
    Timer2->setInterval(50);
    QObject::connect(Timer2, &QTimer::timeout, root, [this] { iconTick(); });
    Timer2->start();
    Timer3 = new QTimer(root);
    Timer3->setInterval(150);
    QObject::connect(Timer3, &QTimer::timeout, root, [this] { creditsTick(); });
    return root;
}

void gdhelp::onLoad()
{
    credtext[0] = LangText(53);
    for (int k = 1; k <= 8; ++k)
        credtext[k] = LangText(53 + k) + QStringLiteral(":    ") + QString::fromUtf8(Team[k - 1]);
    credtext[9] = LangText(65) + QStringLiteral("     ") + QString::fromUtf8(Team[8]);
    credtext[10].clear();
    credtext[11] = LangText(62);
    credtext[12] = LangText(63);
    credtext[13].clear();
    credtext[14] = LangText(26);
    credtext[15] = LangText(64);
    credtext[16].clear();

    ui::applyIconOption(Timer2, root);

    root->setWindowTitle(LangText(27));
    Gridelle->setText(LangText(28));
    sta->setText(LangText(66));
}

void gdhelp::onClose()
{
    root = nullptr;
    Gridelle = sta = Image1 = nullptr;
    Line1 = nullptr;
    c.fill(nullptr);
    Timer1 = Timer2 = Timer3 = nullptr;
}

void gdhelp::startShow()
{
    // A second click changes nothing: running timers are left as they are.
    if (!Timer1->isActive())
        Timer1->start();
    Image1->show();
    for (QLabel* label : c)
        label->show();
    if (!Timer3->isActive())
        Timer3->start();
    sta->hide();
}

void gdhelp::logoTick()
{
    Image1->setPixmap(ui::builtinPicture(credits::logoTick(picthelp000, flag)));
}

void gdhelp::iconTick()
{
    ui::iconTick(root, namicon);
}

void gdhelp::creditsTick()
{
    labels.tick(credtext, credline);
    placeCredits();
}

void gdhelp::placeCredits()
{
    for (int k = 0; k < credits::Labels; ++k) {
        c[k]->move(credits::toPixels(labels.left[k]), credits::toPixels(labels.top[k]));
        if (c[k]->text() != labels.caption[k])
            c[k]->setText(labels.caption[k]);
    }
}
