// Damaged data files met by the windows: each window loads and does its main
// work (new game, game number, a win, the record window, help, the editor's
// Open and Save, the options pages and their Apply), never crashes or hangs,
// shows only the boxes its owner names, and leaves every file it did not mean
// to write as it was, byte for byte. One table of files times one table of
// damages.
#include "app/Program.h"
#include "core/settings/Options.h"
#include "windows/SplashWindow.h"
#include "core/settings/Language.h"
#include "core/settings/Skins.h"
#include "windows/OptionsWindow.h"
#include "windows/OptionsView.h"
#include "windows/EditorWindow.h"
#include "windows/GameWindow.h"
#include "core/play/RecordTable.h"
#include "windows/RecordEntry.h"
#include "windows/RecordsWindow.h"
#include "journeys/JourneySupport.h"
#include "core/platform/Numbers.h"
#include "core/platform/Random.h"
#include "core/platform/SingleCopy.h"
#include "support/Damage.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Faces.h"
#include "windows/ChromeFiles.h"
#include "windows/HelpWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace badfiles;
using namespace journey;

namespace {

// The garbage these windows meet.
constexpr quint32 GarbageSeed = 2024;

// The files a damage is done to, all alike, and the folder they share.
struct Target {
    const char* name;
    QStringList files;
    bool binary;
};

const Target Targets[] = {
    {"Database", {"Settings/gddb1.gdc"}, false},
    {"RecordTable", {"Settings/gd.rec"}, false},
    {"Options", {"Settings/gd10.ini"}, false},
    {"CurrentLanguage", {"Settings/lang.ini"}, false},
    {"CurrentSkin", {"Settings/skin.ini"}, false},
    // The faces the tour sets: game, editor and options buttons, pressed too.
    {"SkinPictures",
     {"skins/Ocean/newgame.bmp", "skins/Ocean/newgame_down.bmp", "skins/Ocean/save.bmp", "skins/Ocean/nosave.bmp",
      "skins/Ocean/skins.bmp", "skins/Ocean/apply.bmp"},
     true},
    // Each window's first icon ticks.
    {"IconFrames", {"icons/0", "icons/1", "icons/2"}, true},
    {"Background", {"Settings/back.bmp"}, true},
};

// What a damage leaves of a file that was good.
QByteArray damaged(Damage d, const QByteArray& good, bool binary)
{
    switch (d) {
    case Damage::Empty: return {};
    case Damage::CutMidLine: return cutMidLine(good, binary, CutCr::Counted);
    case Damage::LongLine: return longLine() + "\r\n" + good;
    case Damage::Garbage: return garbage(GarbageSeed);
    case Damage::OtherCodePage: return binary ? textForPicture() : platform::decode(good).toUtf8();
    default: return good;
    }
}

QByteArray sourceBytes(const QString& relative)
{
    QFile f(sourcePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The sound working directory ------------------------------------------

// Record 1 of the database: a 3 x 2 crossword the tour can win.
const Picture Known{{
    "###",
    "#.#",
}};
const QString KnownNote = QString::fromUtf8("Иван, Петров");

QString playerName(int place)
{
    return place == 2 ? QString::fromUtf8("Игрок, 2") : QString::fromUtf8("Игрок %1").arg(place);
}

// The shipped data with Russian and the Ocean skin current, a database that
// starts with the known crossword, and a full record table.
void soundWorkingDirectory(const TempDir& dir)
{
    copyShippedData(dir);
    const QList<QByteArray> shipped = bytesOf("Settings/gddb1.gdc").split('\n');
    QByteArray database = platform::encode(database::recordText({"11-27-2002", KnownNote, Known.code()}));
    for (int i = 0; i < 8 && i < shipped.size(); ++i)
        database += shipped[i] + '\n';
    dir.write("Settings/gddb1.gdc", database);
    QString records;
    for (int place = 1; place <= 10; ++place)
        records += QString("\"%1\",%2,%3\r\n").arg(playerName(place)).arg(1000 - 100 * place).arg(10 * place);
    dir.write("Settings/gd.rec", platform::encode(records));
    ASSERT_TRUE(language::applyLanguage("languages\\Russian.lng"));
    ASSERT_TRUE(skins::applySkin("skins\\Ocean.inf"));
}

// ---- The tour -------------------------------------------------------------

Shown box(const QString& text, const QString& title, ui::Buttons b = ui::Buttons::Ok)
{
    return {Shown::Message, text, title, b, {}};
}
Shown ask(const QString& text, const QString& title, const QString& answer = {})
{
    return {Shown::Prompt, text, title, ui::Buttons::OkCancel, answer};
}

std::string describe(const Shown& s)
{
    return (s.kind == Shown::Message ? "message " : "prompt ") + s.text.left(80).toStdString() + " | "
           + s.title.toStdString();
}

class WindowsMeetBadFiles : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
    int ends = 0;
    qsizetype seen = 0; // boxes already checked
    const Target* target = nullptr;
    Damage damage = Damage::Missing;
    bool binding = false; // read-only really binds this process
    QByteArray savedLine; // what the editor's Save appended
    std::array<int, 5> optionsWritten{};

    void SetUp() override
    {
        target = &Targets[std::get<0>(GetParam())];
        damage = Damages[std::get<1>(GetParam())].kind;
        soundWorkingDirectory(dir);
        freshProgram(ends);
    }
    void TearDown() override { clearProgram(); }

    bool hit(const char* name) const { return QLatin1String(target->name) == QLatin1String(name); }
    // The damaged pictures can no longer be read as pictures.
    bool picturesGone(const char* name) const
    {
        return hit(name) && !soundContent() && damage != Damage::CutMidLine;
    }
    // The damaged files still hold what they held; only writes may fail.
    bool soundContent() const { return readOnly(damage) || damage == Damage::FullDisk; }
    // Writing this target's file is refused: the disk is full, or what
    // stands there is no file.
    bool refusedWrite(const char* name) const
    {
        return damage == Damage::FullDisk || (hit(name) && notAFile(damage));
    }
    // A write of this file may be refused; elsewhere it must succeed (a
    // read-only folder around writable files takes every write in place).
    bool mayRefuse(const char* name) const { return damage == Damage::ReadOnlyFile || refusedWrite(name); }

    // The boxes shown since the last check are exactly these; a tip of the day
    // may come first where a game window loaded with tips on.
    void expectBoxes(const QList<Shown>& want, bool tipMayCome = false)
    {
        QList<Shown> got = dialogs.shown.mid(seen);
        seen = dialogs.shown.size();
        if (tipMayCome && !got.isEmpty() && got.first().kind == Shown::Message
            && got.first().title == language::langText(34) && options::readOption("tips") == 1)
            got.removeFirst();
        ASSERT_EQ(got.size(), want.size()) << (got.isEmpty() ? std::string("nothing") : describe(got.first()));
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, want[i].kind) << describe(got[i]);
            EXPECT_EQ(got[i].text, want[i].text) << describe(got[i]);
            EXPECT_EQ(got[i].title, want[i].title) << describe(got[i]);
            if (got[i].kind == Shown::Message)
                EXPECT_EQ(got[i].buttons, want[i].buttons) << describe(got[i]);
            else
                EXPECT_EQ(got[i].answer, want[i].answer) << describe(got[i]);
        }
    }

    // The face a button shows: the Ocean picture, its built-in one, or (a
    // cut picture) whichever the picture reader still made of it.
    void expectFace(ui::PictureButton* b, int index, const QString& oceanFile, int builtin, const char* damagedBy)
    {
        const QImage face = imageOf(b->face());
        const QImage ocean = imageOf(chromefiles::pictureFile("skins\\Ocean\\" + oceanFile));
        const QImage built = imageOf(ui::builtinPicture(builtin));
        ASSERT_FALSE(built.isNull());
        if (hit("CurrentSkin") && damage == Damage::LongLine) {
            // The long line is entry 1: every other entry moved down one.
            const QStringList entries = platform::splitLines(platform::decode(bytesOf("skins/Ocean.inf")));
            const QString moved = index == 1 ? QString() : entries[index - 2].mid(1).chopped(1);
            EXPECT_EQ(face, index == 1 ? built : imageOf(chromefiles::pictureFile(moved))) << index;
            return;
        }
        const bool skinGone = hit("CurrentSkin") && !soundContent() && damage != Damage::OtherCodePage;
        if (skinGone || picturesGone(damagedBy))
            EXPECT_EQ(face, built) << oceanFile.toStdString();
        else if (hit(damagedBy) && damage == Damage::CutMidLine)
            EXPECT_TRUE(face == built || face.size() == QSize(82, 21)) << oceanFile.toStdString();
        else
            EXPECT_EQ(face, ocean) << oceanFile.toStdString();
    }

    // The game window, loaded as the start leaves it or as a switch shows it.
    void checkGame(GameWindow* g)
    {
        ASSERT_TRUE(g && g->isLoaded());
        EXPECT_TRUE(g->controls.root->isVisible());
        EXPECT_EQ(g->controls.root->windowTitle(), language::langText(26));
        EXPECT_EQ(g->controls.newGameButton->toolTip(), options::readOption("ttt") == 1 ? language::langText(40) : QString());
        EXPECT_EQ(g->crosswordCount, database::countCrosswords());
        if (picturesGone("Background"))
            EXPECT_FALSE(g->controls.root->hasBackgroundPicture());
        else if (damage != Damage::CutMidLine)
            EXPECT_TRUE(g->controls.root->hasBackgroundPicture());
        for (int t = 0; t < 4; ++t)
            g->iconTick();
        EXPECT_FALSE(g->controls.root->grab().isNull()); // drawn, texts and all
    }

    // The number of the known crossword in the database, 0 when it is not there.
    static int knownNumber()
    {
        const int count = database::countCrosswords();
        for (int n = 1; n <= count; ++n)
            if (database::readRecord(n).code == Known.code())
                return n;
        return 0;
    }

    void playGame(GameWindow* g)
    {
        // F2: the random pick lands on record 1 whatever the count.
        platform::setRandomSequence({0.001});
        key(g->controls.root, Qt::Key_F2);
        const int count = database::countCrosswords();
        if (count < 1) {
            expectBoxes({box(language::langText(15), language::langText(13))});
        } else {
            expectBoxes({});
            const database::CrosswordRecord first = database::readRecord(1);
            EXPECT_EQ(g->controls.dateLabel->text(), first.date.left(g->controls.dateLabel->text().size()));
            EXPECT_TRUE(g->controls.checkTimer->isActive());
        }
        EXPECT_FALSE(g->controls.root->grab().isNull()); // drawn, texts and all

        // F3 with the known crossword's number (1 where it is not there).
        const int known = knownNumber();
        dialogs.type(QString::number(std::max(known, 1)));
        key(g->controls.root, Qt::Key_F3);
        const QString countText = QString::number(count);
        if (count < 1)
            expectBoxes({ask(language::langText(11) + countText, language::langText(12)),
                         box(language::langText(14) + countText, language::langText(13))});
        else
            expectBoxes({ask(language::langText(11) + countText, language::langText(12))});
        if (!known)
            return;
        ASSERT_EQ(g->board.usedColumns(), Known.width());
        ASSERT_EQ(g->board.usedRows(), Known.height());

        // The win: 6 cells in 2 seconds, 2700 points, a place for sure.
        const play::RecordTable before = play::readRecords();
        const bool place = 2700 > before[9].score.value_or(0);
        if (place)
            dialogs.clickOk().type(QString::fromUtf8("Новичок"));
        g->clockTick();
        g->clockTick();
        for (int r = 0; r < Known.height(); ++r)
            for (int c = 0; c < Known.width(); ++c)
                if (Known.filled(c, r))
                    clickCell(g->controls.cells, GameWindow::boardCell(grid::boardIndex(c, r)));
        g->checkTick();
        QList<Shown> want{box("you vin", "")};
        if (place)
            want << ask(records::namePrompt(), "");
        expectBoxes(want);
        EXPECT_FALSE(g->controls.checkTimer->isActive());
        flushDeletes();

        // The record window shows the table as it now stands.
        auto* w = ui::windowAs<RecordsWindow>(ui::WindowId::Records);
        ASSERT_TRUE(w && w->isLoaded());
        const play::RecordTable now = play::readRecords();
        for (int k = 0; k < play::RecordPlaces; ++k)
            EXPECT_EQ(w->controls.places[k].name->text(), now[k].name) << k;
        EXPECT_EQ(w->widget()->windowTitle(), language::langText(18));
        EXPECT_FALSE(w->widget()->grab().isNull()); // drawn, texts and all
        w->widget()->close();
        flushDeletes();
    }

    void visitHelp(ui::Window* below, QWidget* belowRoot)
    {
        key(belowRoot, Qt::Key_F1);
        auto* h = ui::windowAs<HelpWindow>(ui::WindowId::Help);
        ASSERT_TRUE(h && h->isLoaded());
        EXPECT_TRUE(below->isLoaded());
        EXPECT_EQ(h->widget()->windowTitle(), language::langText(27));
        QTest::mouseClick(h->controls.productName, Qt::LeftButton, {}, QPoint(40, 15));
        for (int t = 0; t < 20; ++t) {
            h->logoTick();
            h->creditsTick();
            h->iconTick();
        }
        EXPECT_FALSE(h->widget()->grab().isNull()); // drawn, texts and all
        h->widget()->close();
        flushDeletes();
        expectBoxes({});
    }

    void editCrossword(EditorWindow* ed)
    {
        ASSERT_TRUE(ed && ed->isLoaded());
        EXPECT_EQ(ed->controls.root->windowTitle(), language::langText(6));
        EXPECT_EQ(ed->crosswordCount, database::countCrosswords());
        for (int t = 0; t < 4; ++t)
            ed->iconTick();
        expectFace(ed->controls.saveButton, 9, "save.bmp", 101, "SkinPictures");

        const int cell = grid::columnClue(0, 9);
        dialogs.type("3");
        clickCell(ed->controls.clueCells, cell);
        expectBoxes({ask(language::langText(2) + "9", language::langText(1) + "9", " ")});
        EXPECT_EQ(ed->controls.clueCells->text(cell), "3");
        expectFace(ed->controls.saveButton, 10, "nosave.bmp", 102, "SkinPictures"); // the sums differ now

        // F6: Open record 1.
        dialogs.type("1");
        key(ed->controls.root, Qt::Key_F6);
        const QString a = QString::number(ed->crosswordCount);
        if (ed->crosswordCount < 1)
            expectBoxes({ask(language::langText(11) + a, language::langText(12)),
                         box(language::langText(14) + a, language::langText(13))});
        else
            expectBoxes({ask(language::langText(11) + a, language::langText(12))});

        // F7: Save, which appends one whole line or tells that it could not.
        std::array<double, codec::ClueCount> values{};
        for (int i = 0; i < grid::ClueCells; ++i)
            values[i] = platform::leadingNumber(ed->controls.clueCells->text(i));
        const QString note = QString::fromUtf8("Тест, автор");
        const int before = ed->crosswordCount;
        dialogs.clickOk().type(note);
        key(ed->controls.root, Qt::Key_F7);
        QList<Shown> want{box(language::langText(37), language::langText(38), ui::Buttons::OkCancel),
                          ask(language::langText(8), language::langText(7))};
        const bool refused = (hit("Database") && damage == Damage::ReadOnlyFile && binding) || refusedWrite("Database");
        if (refused)
            want << box(language::langText(9), language::langText(10));
        expectBoxes(want);
        EXPECT_EQ(ed->crosswordCount, refused ? before : before + 1);
        if (!refused)
            savedLine = platform::encode(database::recordText({"03-05-2003", note, codec::cluesToCode(values)}));
        EXPECT_EQ(database::countCrosswords(), ed->crosswordCount);
        EXPECT_FALSE(ed->controls.root->grab().isNull()); // drawn, texts and all
    }

    void chooseOptions(OptionsWindow* o)
    {
        ASSERT_TRUE(o && o->isLoaded());
        EXPECT_EQ(o->controls.root->windowTitle(), language::langText(23));
        expectFace(o->controls.skinPageButton, 15, "skins.bmp", 112, "SkinPictures");

        // General page: one box changed, Apply.
        click(o->controls.generalPageButton);
        EXPECT_EQ(o->controls.root->windowTitle(), language::langText(30));
        QTest::mouseClick(o->controls.animatedIconBox, Qt::LeftButton, {}, QPoint(6, o->controls.animatedIconBox->height() / 2));
        const std::array<int, 5> values{optionsview::optionValue(o->controls.animatedIconBox->checkState()),
                                        optionsview::optionValue(o->controls.manyStartsBox->checkState()),
                                        optionsview::optionValue(o->controls.tipsBox->checkState()),
                                        optionsview::optionValue(o->controls.toolTipsBox->checkState()),
                                        optionsview::optionValue(o->controls.noSplashBox->checkState())};
        optionsWritten = values;
        const QByteArray oldOptions = bytesOf("Settings/gd10.ini");
        click(o->controls.generalApplyButton);
        const QByteArray options = bytesOf("Settings/gd10.ini");
        if (options == oldOptions && options != platform::encode(options::optionsText(values)))
            EXPECT_EQ(o->controls.root->windowTitle(), language::langText(3)); // told where the player looks
        else
            EXPECT_EQ(options, platform::encode(options::optionsText(values)));
        if (!mayRefuse("Options"))
            EXPECT_EQ(options, platform::encode(options::optionsText(values)));

        // Skin page: Wood previewed and applied.
        click(o->controls.skinPageButton);
        ASSERT_TRUE(pick(o->controls.skinList, "Wood.inf"));
        EXPECT_EQ(imageOf(o->controls.skinPreview[0]->pixmap()), imageOf(chromefiles::pictureFile("skins\\Wood\\newgame.bmp")));
        click(o->controls.skinApplyButton);
        if (skins::skinPicture(1) != "skins\\Wood\\newgame.bmp") {
            EXPECT_TRUE(mayRefuse("CurrentSkin"));
            for (QLabel* slot : o->controls.skinPreview)
                EXPECT_EQ(imageOf(slot->pixmap()), imageOf(ui::builtinPicture(skins::ErrorPicture)));
        }

        // Language page: English described and applied; the caption follows
        // at the next page switch.
        click(o->controls.languagePageButton);
        ASSERT_TRUE(pick(o->controls.languageList, "English.lng"));
        EXPECT_EQ(o->controls.languageDescription->text(), language::languageDescription("languages\\English.lng"));
        const QString errorText = language::langText(3);
        click(o->controls.languageApplyButton);
        const bool english = language::langText(999) == language::languageDescription("languages\\English.lng")
                             && language::langText(6) == "Editor";
        if (!english) {
            EXPECT_TRUE(mayRefuse("CurrentLanguage"));
            EXPECT_EQ(o->controls.languageDescription->text(), errorText);
        }
        click(o->controls.generalPageButton);
        EXPECT_EQ(o->controls.root->windowTitle(), language::langText(30));
        EXPECT_FALSE(o->controls.root->grab().isNull()); // drawn, texts and all
        expectBoxes({});
    }
};

TEST_P(WindowsMeetBadFiles, EveryWindowGoesOnAndNothingIsLost)
{
    // The damage.
    for (const QString& file : target->files) {
        const QString path = dir.path() + '/' + file;
        if (damage == Damage::Missing)
            QFile::remove(path);
        else if (notAFile(damage))
            ASSERT_TRUE(makeNotAFile(damage, path));
        else
            dir.write(file, damaged(damage, dir.read(file), target->binary));
    }
    const QString folder = QFileInfo(dir.path() + '/' + target->files.first()).absolutePath();
    const QFileDevice::Permissions folderMode = QFile::permissions(folder);
    const auto readOnlyMode = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (damage == Damage::ReadOnlyFile)
        for (const QString& file : target->files)
            QFile::setPermissions(dir.path() + '/' + file, readOnlyMode);
    if (damage == Damage::ReadOnlyFolder)
        QFile::setPermissions(folder, readOnlyMode | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                          | QFileDevice::ExeOther);
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const QByteArray database = bytesOf("Settings/gddb1.gdc");
    const QByteArray recordsBefore = bytesOf("Settings/gd.rec");
    const QByteArray optionsBefore = bytesOf("Settings/gd10.ini");
    const QByteArray skinBefore = bytesOf("Settings/skin.ini");
    const QByteArray languageBefore = bytesOf("Settings/lang.ini");

    {
        NoPermissionOverride guard;
        binding = readOnly(damage) && guard.binding();
        if (readOnly(damage) && !binding)
            ADD_FAILURE() << "read-only files do not bind this process; the refusals are unchecked";
        // Every write stops after its first byte, as on a full disk.
        std::optional<FileSizeLimit> full;
        if (damage == Damage::FullDisk)
            full.emplace(1);
        std::optional<HangGuard> hang;
        if (notAFile(damage))
            hang.emplace(120, std::string("the windows with ") + target->name + " a FIFO or device");

        // The start: the splash (or, as the options say, the game at once).
        platform::setRandomSequence({0.5});
        program::start();
        if (auto* s = ui::windowAs<SplashWindow>(ui::WindowId::Splash); s->isLoaded())
            for (int tick = 1; tick <= 42; ++tick)
                s->frameTick();
        flushDeletes();
        auto* g = ui::windowAs<GameWindow>(ui::WindowId::Game);
        checkGame(g);
        expectBoxes({}, true);
        expectFace(g->controls.newGameButton, 1, "newgame.bmp", 105, "SkinPictures");
        QTest::mousePress(g->controls.newGameButton, Qt::LeftButton, {}, QPoint(40, 10));
        expectFace(g->controls.newGameButton, 30, "newgame_down.bmp", 124, "SkinPictures");
        QTest::mouseRelease(g->controls.newGameButton, Qt::LeftButton, {}, QPoint(200, 10));

        playGame(g);
        if (HasFatalFailure())
            return;
        key(g->controls.root, Qt::Key_F10);
        ASSERT_TRUE(ui::window(ui::WindowId::Records)->isLoaded());
        ui::window(ui::WindowId::Records)->widget()->close();
        flushDeletes();
        visitHelp(g, g->controls.root);

        key(g->controls.root, Qt::Key_F4);
        auto* ed = ui::windowAs<EditorWindow>(ui::WindowId::Editor);
        editCrossword(ed);
        if (HasFatalFailure())
            return;
        visitHelp(ed, ed->controls.root);

        key(ed->controls.root, Qt::Key_F5);
        auto* o = ui::windowAs<OptionsWindow>(ui::WindowId::Options);
        chooseOptions(o);
        if (HasFatalFailure())
            return;

        // Back to the game with whatever the options could write.
        platform::setRandomSequence({0.5});
        click(o->controls.gameButton);
        checkGame(g);
        expectBoxes({}, true);
        platform::setRandomSequence({0.001});
        key(g->controls.root, Qt::Key_F2);
        expectBoxes(database::countCrosswords() < 1
                        ? QList<Shown>{box(language::langText(15), language::langText(13))}
                        : QList<Shown>{});
        ui::resetWindows();
    }
    if (damage == Damage::ReadOnlyFolder)
        QFile::setPermissions(folder, folderMode);
    if (damage == Damage::ReadOnlyFile)
        for (const QString& file : target->files)
            QFile::setPermissions(dir.path() + '/' + file, readOnlyMode | QFileDevice::WriteOwner);
    EXPECT_EQ(ends, 0);

    // Written on purpose, and then whole: the database grows by the one saved
    // record, each rewritten file holds its full new content or its old one.
    for (const QString& file : target->files)
        if (notAFile(damage))
            EXPECT_TRUE(stillNotAFile(damage, dir.path() + '/' + file)) << file.toStdString();
    const QByteArray databaseAfter = bytesOf("Settings/gddb1.gdc");
    ASSERT_TRUE(databaseAfter.startsWith(database));
    const QByteArray added = databaseAfter.mid(database.size());
    if (savedLine.isEmpty()) {
        EXPECT_EQ(added, "");
    } else {
        EXPECT_TRUE(added.endsWith(savedLine));
        const QByteArray ended = added.left(added.size() - savedLine.size());
        EXPECT_TRUE(ended == "" || ended == "\r\n" || ended == "\n") << ended.toStdString();
    }
    auto wholeOrKept = [&](const char* file, const char* name, const QByteArray& old, const QByteArray& wanted) {
        const QByteArray now = bytesOf(file);
        EXPECT_TRUE(now == old || now == wanted) << file;
        if (!mayRefuse(name))
            EXPECT_EQ(now, wanted) << file;
        if (refusedWrite(name))
            EXPECT_EQ(now, old) << file;
    };
    wholeOrKept("Settings/gd10.ini", "Options", optionsBefore, platform::encode(options::optionsText(optionsWritten)));
    wholeOrKept("Settings/skin.ini", "CurrentSkin", skinBefore, bytesOf("skins/Wood.inf"));
    wholeOrKept("Settings/lang.ini", "CurrentLanguage", languageBefore, sourceBytes("data/Settings/lang.ini"));
    const QByteArray records = bytesOf("Settings/gd.rec");
    if (refusedWrite("RecordTable"))
        EXPECT_EQ(records, recordsBefore);
    if (damage == Damage::ReadOnlyFolder)
        EXPECT_NE(records, recordsBefore); // the win's record is kept
    if (records != recordsBefore) {
        const QList<QByteArray> lines = records.split('\n');
        ASSERT_EQ(lines.size(), 11);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(lines[i].startsWith('"') && lines[i].endsWith('\r') && lines[i].count('"') == 2) << i;
        EXPECT_TRUE(records.contains(platform::encode(QString::fromUtf8("\"Новичок\",2700,2\r\n"))));
    }

    // Byte for byte, every other file; and no new ones.
    const QSet<QString> written{"Settings/gddb1.gdc", "Settings/gd.rec", "Settings/gd10.ini", "Settings/skin.ini",
                                "Settings/lang.ini"};
    expectUnchangedBut(before, snapshot(dir.path()), written);
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, WindowsMeetBadFiles,
    ::testing::Combine(::testing::Range(0, int(std::size(Targets))), ::testing::Range(0, int(std::size(Damages)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        return std::string(Targets[std::get<0>(info.param)].name) + "_" + Damages[std::get<1>(info.param)].name;
    });

} // namespace
