// The editor's whole-grid check after one cell entry: the check alone, the
// check with the recolouring of the 700 cells, and the whole step with the
// save button's face loaded through the skin. Every run checks that the
// flipped line shows what its clues need.
#include "windows/EditorWindow.h"
#include "widgets/CellArray.h"
#include "widgets/PictureButton.h"
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Column 4's cell next to the board flips between these two: with 12 and 1
// farther out, 35 needs 50 cells and 7 needs 22.
constexpr int FlippedCell = 49;
constexpr int FlippedLine = 4;
const QColor TooLongBack(255, 128, 128);
const QColor NormalBack(192, 192, 255);

// A 30 by 30 crossword: a few clues in every line. Returns whether its column
// and row clues add up alike.
bool typeCrossword(EditorWindow& editor)
{
    int columnSum = 0, rowSum = 0;
    for (int n = 0; n < grid::Lines; ++n) {
        if (n % grid::Size >= 30)
            continue;
        const int base = grid::Places * n;
        const int clues[] = {n % 3 ? 12 : 2, 1 + n % 4, 3 + n % 7};
        for (int k = 0; k < 3; ++k) {
            editor.setClue(base + 7 + k, QString::number(clues[k]));
            (grid::isColumnClue(base) ? columnSum : rowSum) += clues[k];
        }
    }
    return columnSum == rowSum;
}

struct Editor {
    QTemporaryDir dir;
    EditorWindow editor;
    bool sumsAgree = false;
    bool flippedToLarge = false;
    explicit Editor(bool skinned)
    {
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Settings"));
        if (skinned) {
            QImage face(82, 21, QImage::Format_RGB32);
            face.fill(Qt::darkRed);
            face.save(QStringLiteral("Settings/face.bmp"), "BMP");
            QFile skin(QStringLiteral("Settings/skin.ini"));
            skin.open(QIODevice::WriteOnly);
            for (int k = 1; k <= 41; ++k)
                skin.write("\"Settings\\face.bmp\"\r\n");
        }
        editor.load();
        sumsAgree = typeCrossword(editor);
    }
    // One entry.
    void flip()
    {
        flippedToLarge = !flippedToLarge;
        editor.setClue(FlippedCell, flippedToLarge ? QStringLiteral("35") : QStringLiteral("7"));
    }
    bool expectedAllowed() const { return !flippedToLarge && sumsAgree; }
    QColor expectedBack() const { return flippedToLarge ? TooLongBack : NormalBack; }
    bool showsExpected() const
    {
        return editor.controls.clueCells->back(grid::Places * FlippedLine) == expectedBack()
               && editor.controls.saveButton->isEnabled() == expectedAllowed();
    }
};

void report(benchmark::State& state, int wrong)
{
    if (wrong > 0)
        state.SkipWithError("the check gave a wrong outcome");
}

void BM_CheckValuesOnly(benchmark::State& state)
{
    Editor e(false);
    authoring::TypedNumbers values = e.editor.clues().typedNumbers();
    int wrong = 0;
    for (auto _ : state) {
        values[FlippedCell] = values[FlippedCell] == 35 ? 7 : 35;
        const authoring::GridCheck result = authoring::check(values);
        const bool large = values[FlippedCell] == 35;
        wrong += (result.lines[FlippedLine] == authoring::LineLook::TooLong) != large
                 || result.allowed() != (!large && e.sumsAgree);
    }
    report(state, wrong);
}
BENCHMARK(BM_CheckValuesOnly);

void BM_EntryCheckWithoutFaceReload(benchmark::State& state)
{
    Editor e(false);
    int wrong = 0;
    for (auto _ : state) {
        e.flip();
        const authoring::GridCheck result = e.editor.showLineLooks();
        wrong += result.allowed() != e.expectedAllowed()
                 || e.editor.controls.clueCells->back(grid::Places * FlippedLine) != e.expectedBack();
    }
    report(state, wrong);
}
BENCHMARK(BM_EntryCheckWithoutFaceReload);

void BM_EntryCheckWithBuiltinFace(benchmark::State& state)
{
    Editor e(false);
    int wrong = 0;
    for (auto _ : state) {
        e.flip();
        e.editor.checkWholeGrid();
        wrong += !e.showsExpected();
    }
    report(state, wrong);
}
BENCHMARK(BM_EntryCheckWithBuiltinFace);

void BM_EntryCheckWithSkinnedFace(benchmark::State& state)
{
    Editor e(true);
    int wrong = 0;
    for (auto _ : state) {
        e.flip();
        e.editor.checkWholeGrid();
        wrong += !e.showsExpected();
    }
    report(state, wrong);
}
BENCHMARK(BM_EntryCheckWithSkinnedFace);

} // namespace

int main(int argc, char** argv)
{
    return windowbench::runWindowBenchmarks(argc, argv);
}
