// The editor's whole-grid check after one cell entry: the check alone, the
// check with the recolouring of the 700 cells, and the whole step with the
// save button's face loaded through the skin.
#include "windows/EditorWindow.h"
#include "windows/ClueCheck.h"
#include "widgets/CellArray.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A 30 by 30 crossword: a few clues in every line, some lines full.
void typeCrossword(ui::CellArray* ct)
{
    for (int n = 0; n < 70; ++n) {
        if (n % 35 >= 30)
            continue;
        const int base = 10 * n;
        ct->setText(base + 9, QString::number(3 + n % 7));
        ct->setText(base + 8, QString::number(1 + n % 4));
        ct->setText(base + 7, n % 3 ? QStringLiteral("12") : QStringLiteral("2"));
    }
}

struct Editor {
    QTemporaryDir dir;
    Gdeditor editor;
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
        typeCrossword(editor.ct);
    }
};

// One entry: the cell next to the board of column 4 flips between two values.
void flip(Gdeditor& e, bool& toggle)
{
    toggle = !toggle;
    e.ct->setText(49, toggle ? QStringLiteral("35") : QStringLiteral("7"));
}

void BM_CheckValuesOnly(benchmark::State& state)
{
    Editor e(false);
    cluecheck::Values values{};
    for (int i = 0; i < 700; ++i)
        values[i] = cluecheck::cellValue(e.editor.ct->text(i));
    for (auto _ : state) {
        values[49] = values[49] == 35 ? 7 : 35;
        benchmark::DoNotOptimize(cluecheck::check(values));
    }
}
BENCHMARK(BM_CheckValuesOnly);

void BM_EntryCheckWithoutFaceReload(benchmark::State& state)
{
    Editor e(false);
    bool toggle = false;
    for (auto _ : state) {
        flip(e.editor, toggle);
        benchmark::DoNotOptimize(e.editor.colourLines());
    }
}
BENCHMARK(BM_EntryCheckWithoutFaceReload);

void BM_EntryCheckWithBuiltinFace(benchmark::State& state)
{
    Editor e(false);
    bool toggle = false;
    for (auto _ : state) {
        flip(e.editor, toggle);
        e.editor.wholeGridCheck();
    }
}
BENCHMARK(BM_EntryCheckWithBuiltinFace);

void BM_EntryCheckWithSkinnedFace(benchmark::State& state)
{
    Editor e(true);
    bool toggle = false;
    for (auto _ : state) {
        flip(e.editor, toggle);
        e.editor.wholeGridCheck();
    }
}
BENCHMARK(BM_EntryCheckWithSkinnedFace);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
