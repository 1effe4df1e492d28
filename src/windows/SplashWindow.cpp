/*
 * Shows a small borderless window, plays the logo frames on a timer and then opens the game
 * window. create() builds the picture and a timer that is not yet running; onLoad() either ends
 * the program or starts that timer, and each timeout runs frameTick(). All of them work through
 * controls, which create() has to fill before onLoad() uses it.
 */
#include "windows/SplashWindow.h"

#include "core/settings/Options.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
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

QWidget* SplashWindow::create()
{
    // No border, no task-bar entry, no input.
    auto* root = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    root->setObjectName(QStringLiteral("SplashWindow"));
    root->setFixedSize(383, 147);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        root->move(screen->geometry().center() - QPoint(383 / 2, 147 / 2));
    root->setEnabled(false);

    Controls& c = controls;
    c.logo = new StretchedPicture(root);
    c.logo->setObjectName(QStringLiteral("logo"));
    c.logo->setGeometry(0, 0, 382, 146);
    c.logo->setPixmap(ui::builtinPicture(FirstFrame));

    c.frameTimer = new QTimer(root);
    c.frameTimer->setObjectName(QStringLiteral("frameTimer"));
    c.frameTimer->setInterval(FrameInterval);
    QObject::connect(c.frameTimer, &QTimer::timeout, root, [this] { frameTick(); });
    return root;
}

void SplashWindow::onLoad()
{
    if (!(options::readOption(options::key::ManyStarts) == 1) && platform::anotherCopyRunning()) {
        ui::message(language::langText(text::AlreadyRunning), QString(), ui::Buttons::Ok);
        ui::endProgram();
        close(); // never reached in the program itself; nothing is shown
        return;
    }
    controls.frameTimer->start();
}

void SplashWindow::onClose()
{
    // Both controls are children of root and are deleted with it, so only the pointers are dropped
    // here.
    controls = {};
}

void SplashWindow::frameTick()
{
    // Ticks 0 to 40 show pictures 200 to 240; the next timeout finds 41 and opens the game, so the
    // last picture also stays for a full interval.
    if (frameTicks == FrameCount) {
        // Stopped first: the game window's loading may wait on a tip.
        controls.frameTimer->stop();
        ui::open(ui::WindowId::Game);
        close();
        return;
    }
    controls.logo->setPixmap(ui::builtinPicture(FirstFrame + frameTicks));
    ++frameTicks;
}
