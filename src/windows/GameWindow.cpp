#include "windows/GameWindow.h"

#include "core/settings/Options.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/settings/Language.h"
#include "windows/SolveCheck.h"
#include "core/platform/Numbers.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "widgets/PictureButton.h"
#include "core/settings/WindowFiles.h"
#include "windows/ChromeFiles.h"
#include "windows/TipWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <array>

namespace {

const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor ClueBack(192, 192, 255);

// A label is a control, not background: a press on it does not drag.
class PlainLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

// The decimal texts of the clue values, made once: laying out 700 cells
// then only shares them.
const QString& valueText(int v)
{
    static const std::array<QString, 36> texts = [] {
        std::array<QString, 36> t;
        for (int i = 1; i < 36; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    static const QString empty;
    return v > 0 && v < 36 ? texts[v] : empty;
}

const QString& filledText()
{
    static const QString t = QStringLiteral("1");
    return t;
}
const QString& markedText()
{
    static const QString t = QStringLiteral("0");
    return t;
}

QRect squareRect(grid::SquarePos s)
{
    return QRect(gdgame::GridOrigin.x() + grid::Square * s.j, gdgame::GridOrigin.y() + grid::Square * s.i,
                 grid::CellSize, grid::CellSize);
}

QFont labelFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

const QString& gdgame::ctText(int i) const
{
    return cells->text(ctIndex(i));
}

const QString& gdgame::TochkaText(int i) const
{
    return cells->text(TochkaIndex(i));
}

QWidget* gdgame::create()
{
    root = ui::makeFramelessWindow(&drag, 168, 14, 553, 586);
    root->setObjectName(QStringLiteral("gdgame"));

    // Under every other control; presses between cells reach the background.
    cells = new ui::CellArray(root);
    cells->setObjectName(QStringLiteral("cells"));
    cells->setGeometry(0, 0, 553, 586);
    QVector<QRect> rects;
    rects.reserve(grid::ClueCells + grid::BoardCells);
    for (int i = 0; i < grid::ClueCells; ++i)
        rects.append(squareRect(grid::clueSquare(i)));
    for (int i = 0; i < grid::BoardCells; ++i)
        rects.append(squareRect(grid::boardSquare(i)));
    cells->setCells(rects, ClueBack, Qt::black);
    for (int i = 0; i < grid::BoardCells; ++i) {
        cells->setBack(TochkaIndex(i), White);
        cells->setFore(TochkaIndex(i), White);
    }
    cells->setGrid(GridOrigin);
    cells->setAccessibleName(QStringLiteral("Board"));
    QFont cellFont;
    cellFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    cellFont.setPixelSize(9);
    cells->setCellFont(cellFont);
    QObject::connect(cells, &ui::CellArray::cellClicked, root, [this](int i) { cellClick(i); });
    QObject::connect(cells, &ui::CellArray::cellDoubleClicked, root, [this](int i) { cellClick(i); });

    auto label = [this](const char* name, QRect place) {
        QLabel* l = new PlainLabel(root);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setFont(labelFont());
        l->setTextFormat(Qt::PlainText); // a note shows as typed, tags and all
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, White);
        l->setPalette(p);
        l->setAutoFillBackground(false);
        return l;
    };
    autorinfo = label("autorinfo", QRect(9, 36, 115, 46));
    autorinfo->setWordWrap(true);
    sozdan = label("sozdan", QRect(6, 90, 118, 19));

    auto button = [this](const char* name, int x, ui::FacePair normal, ui::FacePair pressed,
                         void (gdgame::*command)()) {
        auto* b = new ui::PictureButton(root, x, 9);
        b->setObjectName(QLatin1String(name));
        b->setFaces(normal, pressed, &chromefiles::face);
        QObject::connect(b, &ui::PictureButton::clicked, root, [this, command] { (this->*command)(); });
        return b;
    };
    newgame = button("newgame", 6, {1, 105}, {30, 124}, &gdgame::newgameClick);
    gamenomer = button("gamenomer", 87, {2, 106}, {31, 125}, &gdgame::gamenomerClick);
    starteditor = button("starteditor", 168, {3, 107}, {32, 126}, &gdgame::starteditorClick);
    startopt = button("startopt", 249, {4, 108}, {33, 127}, &gdgame::startoptClick);
    starthelp = button("starthelp", 330, {6, 109}, {34, 121}, &gdgame::starthelpClick);
    exitgame = button("exitgame", 411, {5, 110}, {35, 122}, &gdgame::exitgameClick);

    auto timer = [this](const char* name, int interval, void (gdgame::*tick)()) {
        auto* t = new QTimer(root);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        QObject::connect(t, &QTimer::timeout, root, [this, tick] { (this->*tick)(); });
        return t;
    };
    Timer1 = timer("Timer1", 50, &gdgame::Timer1Tick);
    Timer1->start(); // the loading decides whether it keeps running
    gametime = timer("gametime", 1000, &gdgame::gametimeTick);
    vinopr = timer("vinopr", 1000, &gdgame::vinoprTick);

    root->onKeyRelease = [this](int key) { keyRelease(key); };
    return root;
}

void gdgame::onLoad()
{
    chromefiles::showBackground(root, WindowFiles::GameBackgroundFile);
    chromefiles::applyIconOption(Timer1, root);
    if (subs::ReadOption(QStringLiteral("tips")) == 1)
        TipOfTheDay::showTip();
    const bool tips = subs::ReadOption(QStringLiteral("ttt")) == 1;
    ui::PictureButton* buttons[] = {newgame, gamenomer, starteditor, startopt, starthelp, exitgame};
    for (int k = 0; k < 6; ++k)
        buttons[k]->setCommandText(Language::LangText(40 + k), tips);
    for (ui::PictureButton* b : buttons)
        b->showNormalFace();
    colcross = subs::CountCrosswords();
    root->setWindowTitle(Language::LangText(26));
    cells->setCellAlignment(Qt::AlignCenter);
}

void gdgame::onClose()
{
    root = nullptr;
    cells = nullptr;
    autorinfo = sozdan = nullptr;
    newgame = gamenomer = starteditor = startopt = starthelp = exitgame = nullptr;
    Timer1 = gametime = vinopr = nullptr;
}

void gdgame::resetBoard()
{
    for (int i = 0; i < grid::BoardCells; ++i) {
        const int c = TochkaIndex(i);
        cells->setBack(c, White);
        cells->setCellEnabled(c, true);
        cells->setText(c, QString());
    }
}

void gdgame::layOut(double n)
{
    const subs::CrosswordRecord record = subs::readRecord(n);
    const grid::Values values = codec::decodeAll(record.code);
    for (int i = 0; i < grid::ClueCells; ++i)
        cells->setText(ctIndex(i), valueText(values[i]));
    autorinfo->setText(record.note);
    sozdan->setText(record.date);

    auto block = [this](int cell) {
        cells->setBack(TochkaIndex(cell), Red);
        cells->setCellEnabled(TochkaIndex(cell), false);
    };
    for (int i = 0; i < grid::Size; ++i) {
        if (ctText(grid::columnClue(i, 9)).isEmpty())
            for (int j = 0; j < grid::Size; ++j)
                block(grid::boardIndex(i, j));
        if (ctText(grid::rowClue(i, 9)).isEmpty())
            for (int j = 0; j < grid::Size; ++j)
                block(grid::boardIndex(j, i));
    }
    X = grid::playableWidth(values);
    Y = grid::playableHeight(values);
    solvecheck::startGame(vinopr, gametime, timeingame);
}

void gdgame::newgameClick()
{
    if (colcross < 1) {
        // No record to lay out: say so and leave the board as it is.
        ui::message(Language::LangText(15), Language::LangText(13), ui::Buttons::Ok);
        return;
    }
    resetBoard();
    const double r = subs::RandomNumber(colcross);
    // A draw of exactly 0 would read no record at all.
    layOut(r > 0 ? r : 1);
}

void gdgame::gamenomerClick()
{
    const QString answer = ui::prompt(Language::LangText(11) + QString::number(colcross),
                                      Language::LangText(12), QString());
    const double n = platform::leadingNumber(answer);
    if (!(n > 0))
        return;
    resetBoard();
    if (n > colcross) {
        ui::message(Language::LangText(14) + QString::number(colcross), Language::LangText(13),
                    ui::Buttons::Ok);
        return;
    }
    layOut(n);
}

void gdgame::starteditorClick()
{
    ui::switchTo(ui::WindowId::Editor, this);
}

void gdgame::startoptClick()
{
    ui::switchTo(ui::WindowId::Options, this);
}

void gdgame::starthelpClick()
{
    ui::open(ui::WindowId::Help);
}

void gdgame::exitgameClick()
{
    ui::endProgram();
}

void gdgame::keyRelease(int key)
{
    switch (key) {
    case Qt::Key_F1: starthelpClick(); break;
    case Qt::Key_F2: newgameClick(); break;
    case Qt::Key_F3: gamenomerClick(); break;
    case Qt::Key_F4: starteditorClick(); break;
    case Qt::Key_F5: startoptClick(); break;
    case Qt::Key_F10: ui::open(ui::WindowId::Winners); break;
    default: break;
    }
}

void gdgame::cellClick(int cell)
{
    if (cell < TochkaIndex(0) || !cells->isCellEnabled(cell))
        return; // clue cells do nothing in the game; blocked cells take no clicks
    const QString& text = cells->text(cell);
    if (text.isEmpty()) {
        cells->setText(cell, filledText());
        cells->setBack(cell, ui::Navy);
        cells->setFore(cell, ui::Navy);
    } else if (text == filledText()) {
        cells->setText(cell, markedText());
        cells->setBack(cell, Red);
        cells->setFore(cell, Red);
    } else if (text == markedText()) {
        cells->setText(cell, QString());
        cells->setBack(cell, White);
        cells->setFore(cell, White);
    }
}

void gdgame::Timer1Tick()
{
    chromefiles::iconTick(root, namicon);
}

void gdgame::gametimeTick()
{
    solvecheck::clockTick(timeingame);
}

bool gdgame::boardSolved() const
{
    const ui::CellArray& c = *cells;
    return solvecheck::solved([&c](int i) -> const QString& { return c.text(ctIndex(i)); },
                              [&c](int i) -> const QString& { return c.text(TochkaIndex(i)); });
}

void gdgame::vinoprTick()
{
    if (boardSolved())
        solvecheck::success(vinopr, gametime, timeingame, X, Y);
}
