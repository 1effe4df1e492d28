#include "windows/SplashWindow.h"

#include "core/settings/Options.h"
#include "core/settings/Language.h"
#include "core/platform/SingleCopy.h"
#include "widgets/Dialogs.h"
#include "widgets/Faces.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

void StretchedPicture::setPixmap(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

QWidget* splash::create()
{
    // No border, no task-bar entry, no input.
    auto* root = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    root->setObjectName(QStringLiteral("splash"));
    root->setFixedSize(383, 147);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        root->move(screen->geometry().center() - QPoint(383 / 2, 147 / 2));
    root->setEnabled(false);

    Image1 = new StretchedPicture(root);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 382, 146);
    Image1->setPixmap(ui::builtinPicture(200));

    Timer1 = new QTimer(root);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(80);
    QObject::connect(Timer1, &QTimer::timeout, root, [this] { Timer1Tick(); });
    return root;
}

void splash::onLoad()
{
    if (!(subs::ReadOption(QStringLiteral("mstarts")) == 1) && platform::anotherCopyRunning()) {
        ui::message(Language::LangText(29), QString(), ui::Buttons::Ok);
        ui::endProgram();
        close(); // never reached in the program itself; nothing is shown
        return;
    }
    Timer1->start();
}

void splash::onClose()
{
    Image1 = nullptr;
    Timer1 = nullptr;
}

void splash::Timer1Tick()
{
    if (v == 41) {
        // Stopped first: the game window's loading may wait on a tip.
        Timer1->stop();
        ui::open(ui::WindowId::Game);
        close();
        return;
    }
    Image1->setPixmap(ui::builtinPicture(200 + v));
    ++v;
}
