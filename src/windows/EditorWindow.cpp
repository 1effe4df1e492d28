#include "windows/EditorWindow.h"

#include "core/settings/Options.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/settings/Language.h"
#include "core/platform/Numbers.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "core/settings/WindowFiles.h"
#include "windows/ChromeFiles.h"
#include "widgets/PictureButton.h"

#include <QFont>
#include <QTimer>

using Language::LangText;

namespace {

constexpr QPoint GridOrigin(6, 30);

// Picture index and built-in picture of each face.
constexpr ui::FacePair SaveAllowedFace{9, 101};
constexpr ui::FacePair SaveBarredFace{10, 102};

QVector<QRect> clueCellRects()
{
    QVector<QRect> rects;
    rects.reserve(grid::ClueCells);
    for (int i = 0; i < grid::ClueCells; ++i) {
        const grid::SquarePos s = grid::clueSquare(i);
        rects.append(QRect(GridOrigin.x() + grid::Square * s.j, GridOrigin.y() + grid::Square * s.i,
                           grid::CellSize, grid::CellSize));
    }
    return rects;
}

} // namespace

QWidget* Gdeditor::create()
{
    root = ui::makeFramelessWindow(&drag, 196, 0, 552, 586);
    root->onKeyRelease = [this](int key) { keyReleased(key); };

    // The cells lie under the buttons; presses off the cells reach the window.
    ct = new ui::CellArray(root);
    ct->setGeometry(0, 0, 552, 586);
    ct->setCells(clueCellRects(), cluecheck::NormalBack, Qt::black);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(9);
    font.setStretch(QFont::Condensed); // two digits in a 13-pixel cell
    ct->setCellFont(font);
    ct->setGrid(GridOrigin);
    ct->setAccessibleName(QStringLiteral("Clues"));
    QObject::connect(ct, &ui::CellArray::cellClicked, ct, [this](int i) { enterCell(i); });

    auto button = [this](int x, int y, ui::FacePair normal, ui::FacePair pressed, void (Gdeditor::*command)()) {
        auto* b = new ui::PictureButton(root, x, y, 82, 21);
        b->setFaces(normal, pressed, &chromefiles::face);
        QObject::connect(b, &ui::PictureButton::clicked, b, [this, command] { (this->*command)(); });
        return b;
    };
    opencross = button(6, 9, {8, 104}, {23, 117}, &Gdeditor::openCross);
    save = button(87, 9, SaveAllowedFace, {24, 118}, &Gdeditor::saveCross);
    startgame = button(168, 9, {12, 111}, {25, 119}, &Gdeditor::goToGame);
    startopt = button(249, 9, {11, 108}, {26, 120}, &Gdeditor::goToOptions);
    starthelp = button(330, 9, {14, 109}, {27, 121}, &Gdeditor::showHelp);
    editorexit = button(411, 9, {13, 110}, {28, 122}, &Gdeditor::exitProgram);
    Newcross = button(6, 33, {7, 103}, {29, 123}, &Gdeditor::newCross);

    Timer1 = new QTimer(root);
    Timer1->setInterval(50);
    QObject::connect(Timer1, &QTimer::timeout, root, [this] { iconTick(); });
    Timer1->start();
    saveAllowed_ = true;
    return root;
}

void Gdeditor::onLoad()
{
    chromefiles::showBackground(root, WindowFiles::EditorBackgroundFile);
    chromefiles::applyIconOption(Timer1, root);
    const bool tips = subs::ReadOption(QStringLiteral("ttt")) == 1;
    opencross->setCommandText(LangText(46), tips);
    save->setCommandText(LangText(47), tips);
    startgame->setCommandText(LangText(48), tips);
    startopt->setCommandText(LangText(43), tips);
    starthelp->setCommandText(LangText(44), tips);
    editorexit->setCommandText(LangText(45), tips);
    Newcross->setCommandText(LangText(49), tips);
    ct->setCellAlignment(Qt::AlignCenter);
    root->setWindowTitle(LangText(6));
    for (ui::PictureButton* b : {save, Newcross, opencross, startopt, starthelp, editorexit, startgame})
        b->showNormalFace();
    a = subs::CountCrosswords();
}

void Gdeditor::onClose()
{
    root = nullptr;
    ct = nullptr;
    opencross = save = startgame = startopt = starthelp = editorexit = Newcross = nullptr;
    Timer1 = nullptr;
}

void Gdeditor::iconTick()
{
    if (root)
        chromefiles::iconTick(root, namicon);
}

void Gdeditor::enterCell(int i)
{
    ct->setTransparent(i, true);
    const QString number = QString::number(i);
    const QString answer = ui::prompt(LangText(2) + number, LangText(1) + number, QStringLiteral(" "));
    if (!ct)
        return;
    if (!answer.isEmpty())
        ct->setText(i, answer);
    ct->setTransparent(i, false);
    ct->setBack(i, cluecheck::NormalBack);

    if (ct->text(i).size() > 2) {
        ui::message(LangText(4), LangText(3), ui::Buttons::Ok);
        ct->setText(i, QString());
    }
    if (cluecheck::cellValue(ct->text(i)) > 35) {
        ui::message(LangText(5), LangText(3), ui::Buttons::Ok);
        ct->setText(i, QString());
    }
    wholeGridCheck();
}

cluecheck::GridCheck Gdeditor::colourLines()
{
    cluecheck::Values values;
    for (int i = 0; i < grid::ClueCells; ++i)
        values[i] = cluecheck::cellValue(ct->text(i));
    const cluecheck::GridCheck result = cluecheck::check(values);
    for (int i = 0; i < grid::ClueCells; ++i)
        ct->setBack(i, cluecheck::backOf(result.lines[grid::clueLine(i)]));
    return result;
}

void Gdeditor::wholeGridCheck()
{
    // One face load per check shows the outcome (and a newly chosen skin).
    setSaveAllowed(colourLines().allowed());
}

void Gdeditor::setSaveAllowed(bool allowed)
{
    saveAllowed_ = allowed;
    const ui::FacePair face = allowed ? SaveAllowedFace : SaveBarredFace;
    save->setFace(chromefiles::face(face));
    save->setEnabled(allowed);
}

void Gdeditor::keyReleased(int key)
{
    switch (key) {
    case Qt::Key_F1:
        showHelp();
        break;
    case Qt::Key_F2:
        if (ui::message(LangText(35), LangText(36), ui::Buttons::OkCancel) == ui::Answer::Ok)
            newCross();
        break;
    case Qt::Key_F3:
        goToGame();
        break;
    case Qt::Key_F5:
        goToOptions();
        break;
    case Qt::Key_F6:
        openCross();
        break;
    case Qt::Key_F7:
        saveCross(); // also while the button is barred
        break;
    default:
        break;
    }
}

void Gdeditor::newCross()
{
    if (!ct)
        return;
    for (int i = 0; i < grid::ClueCells; ++i) {
        ct->setText(i, QString());
        ct->setBack(i, cluecheck::NormalBack);
    }
    setSaveAllowed(true);
}

void Gdeditor::openCross()
{
    const QString answer = ui::prompt(LangText(11) + QString::number(a), LangText(12), QString());
    const double n = platform::leadingNumber(answer);
    if (!(n > 0) || !ct)
        return;
    if (n > a) {
        ui::message(LangText(14) + QString::number(a), LangText(13), ui::Buttons::Ok);
        return;
    }
    const std::array<int, codec::ClueCount> values = codec::decodeAll(subs::readRecord(n).code);
    for (int i = 0; i < grid::ClueCells; ++i)
        ct->setText(i, values[i] == 0 ? QString() : QString::number(values[i]));
    wholeGridCheck();
}

void Gdeditor::saveCross()
{
    if (!ct)
        return;
    if (ui::message(LangText(37), LangText(38), ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    QString note = ui::prompt(LangText(8), LangText(7), QString());
    if (note.isEmpty())
        note = LangText(22);
    if (!ct)
        return;
    for (int i = 0; i < grid::ClueCells; ++i)
        cluevalues[i] = platform::leadingNumber(ct->text(i));
    // The record goes in as one whole line or not at all.
    if (subs::appendRecord({subs::todayText(), note, codec::CluesToCode(cluevalues)}))
        a += 1;
    else
        ui::message(LangText(9), LangText(10), ui::Buttons::Ok);
}

void Gdeditor::goToGame()
{
    ui::switchTo(ui::WindowId::Game, this);
}

void Gdeditor::goToOptions()
{
    ui::switchTo(ui::WindowId::Options, this);
}

void Gdeditor::showHelp()
{
    ui::open(ui::WindowId::Help);
}

void Gdeditor::exitProgram()
{
    ui::endProgram();
}
