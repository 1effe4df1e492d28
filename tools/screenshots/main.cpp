// gridelle-screenshots: pictures of the real windows on a copy of the shipped
// data, as the README shows them: a game in play, the editor's line colours,
// the editor with its drawing and verdict extras, the options window's skin
// preview and the record table.
//
//   gridelle-screenshots [--record N] [OUTPUT_FOLDER]
//
// Run it under xvfb-run (or on the offscreen platform); it writes game.png,
// editor.png, editor-extras.png, options-skins.png and records.png.
#include "app/Program.h"
#include "core/settings/Extras.h"
#include "core/settings/Options.h"
#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/crossword/grid.h"
#include "core/crossword/solver.h"
#include "windows/OptionsWindow.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "windows/RecordsWindow.h"
#include "core/platform/DataFiles.h"
#include "widgets/CellArray.h"
#include "widgets/Dialogs.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The user's side of the boxes: OK, and the next prepared answer.
class Answers final : public ui::Dialogs {
public:
    QStringList next;
    ui::Answer message(const QString&, const QString&, ui::Buttons) override { return ui::Answer::Ok; }
    QString prompt(const QString&, const QString&, const QString&) override
    {
        return next.isEmpty() ? QString() : next.takeFirst();
    }
};

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

bool save(QWidget* window, const QString& file)
{
    QApplication::processEvents();
    // The windows are flat colours on a dark ground: a palette keeps the files small.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage small = shot.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!small.save(file, "PNG", 0)) {
        std::fprintf(stderr, "gridelle-screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The clues of a laid-out record, as the solver takes them.
solver::Clues cluesOf(const grid::Values& v, int width, int height)
{
    solver::Clues c;
    c.width = width;
    c.height = height;
    auto line = [&](auto clue) {
        solver::Line l;
        for (int k = 0; k < grid::Places; ++k)
            if (const int n = v[clue(k)])
                l.push_back(n);
        return l;
    };
    for (int col = 0; col < width; ++col)
        c.columns.push_back(line([&](int k) { return grid::columnClue(col, k); }));
    for (int row = 0; row < height; ++row)
        c.rows.push_back(line([&](int k) { return grid::rowClue(row, k); }));
    return c;
}

// A game half played: the upper rows filled as the picture has them, the
// white cells of the first rows marked red.
bool gameInPlay(GameWindow* g, int record)
{
    g->layOut(record);
    const grid::Values v = codec::decodeAll(database::readRecord(record).code);
    const solver::Result solved = solver::solve(cluesOf(v, g->board.usedColumns(), g->board.usedRows()));
    if (solved.solution.empty())
        return false;
    for (int r = 0; r < g->board.usedRows() * 3 / 5; ++r)
        for (int c = 0; c < g->board.usedColumns(); ++c) {
            const int cell = GameWindow::boardCell(grid::boardIndex(c, r));
            if (solved.solution[r * g->board.usedColumns() + c] == solver::Black) {
                g->cellClick(cell);
            } else if (r < g->board.usedRows() / 3) {
                g->cellClick(cell);
                g->cellClick(cell);
            }
        }
    return true;
}

// Some clues typed: full lines green, one that cannot fit light red, and
// sums that differ, so saving is barred.
void editorWithColours(EditorWindow* ed, Answers& answers)
{
    const struct {
        int cell;
        const char* text;
    } typed[] = {
        {grid::columnClue(0, 9), "35"},                                  // need 35: green
        {grid::columnClue(1, 8), "17"}, {grid::columnClue(1, 9), "17"}, // 17 + 1 + 17: green
        {grid::columnClue(2, 8), "20"}, {grid::columnClue(2, 9), "16"}, // 37: light red
        {grid::columnClue(3, 7), "3"},  {grid::columnClue(3, 8), "1"},  {grid::columnClue(3, 9), "4"},
        {grid::columnClue(4, 9), "12"},
        {grid::rowClue(0, 9), "6"},
        {grid::rowClue(1, 7), "10"},    {grid::rowClue(1, 8), "10"},    {grid::rowClue(1, 9), "13"}, // 35: green
        {grid::rowClue(2, 8), "2"},     {grid::rowClue(2, 9), "5"},
        {grid::rowClue(3, 0), "1"},     {grid::rowClue(3, 9), "35"}, // 35 + 1 = 36: light red
    };
    for (const auto& t : typed) {
        answers.next << QString::fromLatin1(t.text);
        ed->enterCell(t.cell);
    }
}

// A sailing boat drawn on the board in strokes, row by row, with the
// drawing and verdict extras on; the verdict line has settled.
void editorDrawing(EditorWindow* ed)
{
    const char* const boat[] = {
        "..........#.........",
        ".........##.#.......",
        "........###.##......",
        ".......####.###.....",
        "......#####.####....",
        ".....######.#####...",
        "....#######.######..",
        "...........#........",
        "####################",
        ".##################.",
        "..################..",
        "...##############...",
    };
    int row = 0;
    for (const char* line : boat) {
        for (int c = 0; line[c]; ++c) {
            if (line[c] != '#' || (c > 0 && line[c - 1] == '#'))
                continue;
            int end = c;
            while (line[end + 1] == '#')
                ++end;
            // One stroke a run, as the author draws it.
            ed->pressBoardCell(grid::boardIndex(c + 2, row + 3));
            ed->strokeTo(end + 2, row + 3);
            ed->endStroke();
        }
        ++row;
    }
    for (int wait = 0; wait < 500 && ed->shownVerdict() == authoring::ClueVerdict::Checking; ++wait)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Five results: 35 x 35 in 30 minutes, 20 x 20 in 10, 10 x 10 in 2, 5 x 5 in
// 30 seconds and 4 x 3 in 20.
void recordTable()
{
    struct Place {
        const char* name;
        int score;
        int time;
    } places[] = {{"Zoe", 2041, 1800}, {"Ann", 1000, 600}, {"Max", 833, 120}, {"Lena", 750, 30}, {"Tom", 540, 20}};
    QString text;
    for (int k = 0; k < 10; ++k)
        text += k < 5 ? QString("\"%1\",%2,%3\r\n").arg(places[k].name).arg(places[k].score).arg(places[k].time)
                      : QStringLiteral("\"\",0,0\r\n");
    platform::rewriteFile(QStringLiteral("Settings\\gd.rec"), platform::encode(text));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString output = QStringLiteral("docs/screenshots");
    int record = 121;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--record" && i + 1 < args.size())
            record = args[++i].toInt();
        else
            output = args[i];
    }
    output = QDir(output).absolutePath();
    QDir().mkpath(output);

    QTemporaryDir play;
    if (!play.isValid() || !copyTree(QStringLiteral(GRIDELLE_SOURCE_DIR "/data"), play.path())) {
        std::fprintf(stderr, "gridelle-screenshots: cannot copy the shipped data\n");
        return 1;
    }
    QDir::setCurrent(play.path());
    // No tip box, a still icon, no tool tips.
    options::writeOptions({0, 0, 0, 0, 1});
    Answers answers;
    ui::setDialogs(&answers);
    ui::setEndProgram([] {});
    program::registerAllWindows();

    bool ok = true;
    ui::open(ui::WindowId::Game);
    auto* g = ui::windowAs<GameWindow>(ui::WindowId::Game);
    if (record < 1 || record > g->crosswordCount || !gameInPlay(g, record)) {
        std::fprintf(stderr, "gridelle-screenshots: record %d cannot be laid out and solved\n", record);
        return 1;
    }
    ok = save(g->controls.root, output + "/game.png") && ok;

    ui::switchTo(ui::WindowId::Editor, g);
    auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
    editorWithColours(ed, answers);
    ok = save(ed->controls.root, output + "/editor.png") && ok;

    // The editor picks the extras up when it loads; they go again afterwards.
    ed->close();
    options::ExtraSwitches extras{};
    extras[int(options::Extra::EditorDrawing)] = true;
    extras[int(options::Extra::SolverVerdict)] = true;
    options::writeExtras(extras);
    ui::open(ui::WindowId::Editor);
    editorDrawing(ed);
    ok = save(ed->controls.root, output + "/editor-extras.png") && ok;
    QFile::remove(platform::resolve(options::ExtrasFile));

    ui::switchTo(ui::WindowId::Options, ed);
    auto* o = ui::windowAs<OptionsWindow>(ui::WindowId::Options);
    o->showSkinPage();
    const auto ocean = o->controls.skinList->findItems(QStringLiteral("Ocean.inf"), Qt::MatchFixedString);
    if (!ocean.isEmpty())
        o->controls.skinList->setCurrentItem(ocean.first());
    ok = save(o->controls.root, output + "/options-skins.png") && ok;

    recordTable();
    ui::open(ui::WindowId::Records);
    ok = save(ui::window(ui::WindowId::Records)->widget(), output + "/records.png") && ok;

    ui::resetWindows();
    ui::setDialogs(nullptr);
    return ok ? 0 : 1;
}
