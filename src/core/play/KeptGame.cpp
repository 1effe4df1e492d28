#include "core/play/KeptGame.h"

#include "core/crossword/codec.h"
#include "core/crossword/database.h"
#include "core/platform/DataFiles.h"
#include "core/platform/FileAccess.h"
#include "core/play/CrosswordChoice.h"
#include "core/play/SolvedCrosswords.h"
#include "core/settings/ExtrasTexts.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace play {

namespace {

// The first line names the file and the layout; a later layout gets a new
// number, and a file of a layout this program does not know is foreign.
const char Header[] = "Gridelle kept game 1";
const char End[] = "end";
constexpr int MostNumber = 999999999;
constexpr int StateCount = 4;

bool validState(CellState s)
{
    return std::uint8_t(s) < StateCount;
}

bool keepableStep(const KeptStep& step)
{
    if (step.size() > std::size_t(MostKeptStepCells))
        return false;
    for (const KeptChange& c : step)
        if (c.cell < 0 || c.cell >= grid::BoardCells || !validState(c.before) || !validState(c.after))
            return false;
    return true;
}

// The text is written into a buffer sized for the most it can take: the
// history of a long game is many thousands of short numbers.
class Writer {
public:
    explicit Writer(qsizetype most) : bytes_(most, Qt::Uninitialized), p_(bytes_.data()) {}
    void text(const char* t)
    {
        const std::size_t n = std::strlen(t);
        std::memcpy(p_, t, n);
        p_ += n;
    }
    void text(const QByteArray& t)
    {
        std::memcpy(p_, t.constData(), std::size_t(t.size()));
        p_ += t.size();
    }
    void put(char c) { *p_++ = c; }
    void number(int n)
    {
        char digits[12];
        int k = 0;
        do {
            digits[k++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (k > 0)
            *p_++ = digits[--k];
    }
    void line(const char* label, int n)
    {
        text(label);
        put(' ');
        number(n);
        text("\r\n");
    }
    void steps(const char* label, const std::vector<KeptStep>& steps)
    {
        line(label, int(steps.size()));
        for (const KeptStep& step : steps) {
            for (std::size_t i = 0; i < step.size(); ++i) {
                if (i > 0)
                    put(' ');
                number(step[i].cell);
                put(':');
                put(char('0' + int(step[i].before)));
                put(char('0' + int(step[i].after)));
            }
            text("\r\n");
        }
    }
    QByteArray done()
    {
        bytes_.truncate(p_ - bytes_.constData());
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    char* p_;
};

// The text read line by line; every line must end (CR LF, or LF).
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : p_(bytes.constData()), end_(p_ + bytes.size()) {}
    bool next(QByteArrayView* line)
    {
        const void* hit = std::memchr(p_, '\n', std::size_t(end_ - p_));
        if (!hit)
            return false;
        const char* stop = static_cast<const char*>(hit);
        *line = QByteArrayView(p_, stop - p_);
        if (!line->isEmpty() && line->back() == '\r')
            line->chop(1);
        p_ = stop + 1;
        return true;
    }
    bool atEnd() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

bool number(QByteArrayView text, int most, int* value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n > most)
        return false;
    *value = n;
    return true;
}

// "label N" with N from 0 to most.
bool labelled(Lines& lines, const char* label, int most, int* value)
{
    QByteArrayView line;
    const qsizetype n = qsizetype(std::strlen(label));
    if (!lines.next(&line) || !line.startsWith(QByteArrayView(label, n)) || line.size() <= n || line[n] != ' ')
        return false;
    return number(line.sliced(n + 1), most, value);
}

bool state(char c, CellState* s)
{
    if (c < '0' || c >= '0' + StateCount)
        return false;
    *s = CellState(c - '0');
    return true;
}

// "cell:ba cell:ba ..." (an empty line is a step of no cells).
bool parseStep(QByteArrayView line, KeptStep* step)
{
    step->clear();
    qsizetype i = 0;
    while (i < line.size()) {
        if (!step->empty()) {
            if (line[i] != ' ')
                return false;
            ++i;
        }
        const qsizetype colon = line.indexOf(':', i);
        if (colon < 0 || colon + 3 > line.size() || (colon + 3 < line.size() && line[colon + 3] != ' '))
            return false;
        KeptChange c;
        if (!number(line.sliced(i, colon - i), grid::BoardCells - 1, &c.cell)
            || !state(line[colon + 1], &c.before) || !state(line[colon + 2], &c.after))
            return false;
        if (int(step->size()) == MostKeptStepCells)
            return false;
        step->push_back(c);
        i = colon + 3;
    }
    return true;
}

bool parseSteps(Lines& lines, const char* label, std::vector<KeptStep>* steps)
{
    int count = 0;
    if (!labelled(lines, label, MostKeptSteps, &count))
        return false;
    steps->clear();
    // Grown as the lines come: a count the file does not hold costs nothing.
    QByteArrayView line;
    for (int k = 0; k < count; ++k) {
        KeptStep step;
        if (!lines.next(&line) || !parseStep(line, &step))
            return false;
        steps->push_back(std::move(step));
    }
    return true;
}

} // namespace

bool keepable(const KeptGame& game)
{
    if (game.number < 1 || game.code.isEmpty() || game.seconds < 0 || game.seconds > MostNumber)
        return false;
    for (CellState s : game.cells)
        if (!validState(s))
            return false;
    if (game.undo.size() > std::size_t(MostKeptSteps) || game.redo.size() > std::size_t(MostKeptSteps))
        return false;
    for (const auto* steps : {&game.undo, &game.redo})
        for (const KeptStep& step : *steps)
            if (!keepableStep(step))
                return false;
    return true;
}

QByteArray keptGameText(const KeptGame& game)
{
    std::size_t changes = 0;
    for (const auto* steps : {&game.undo, &game.redo})
        for (const KeptStep& step : *steps)
            changes += step.size();
    // Fixed lines and the cells, a line end a step, "cell:ba " a change
    // (ten digits hold any int, also of a game that is not keepable).
    const QByteArray code = clueKey(game.code).toLatin1();
    Writer out(qsizetype(256 + code.size() + grid::BoardCells + 2 * (game.undo.size() + game.redo.size())
                         + (10 + 4) * changes));
    out.text(Header);
    out.text("\r\n");
    out.line("crossword", game.number);
    out.text("code \"");
    out.text(code);
    out.text("\"\r\n");
    out.line("seconds", game.seconds);
    out.text("cells ");
    for (CellState s : game.cells)
        out.put(char('0' + int(s)));
    out.text("\r\n");
    out.steps("undo", game.undo);
    out.steps("redo", game.redo);
    out.text(End);
    out.text("\r\n");
    return out.done();
}

std::optional<KeptGame> parseKeptGame(const QByteArray& bytes)
{
    if (bytes.size() > MostKeptGameBytes)
        return std::nullopt;
    Lines lines(bytes);
    QByteArrayView line;
    KeptGame game;
    if (!lines.next(&line) || line != QByteArrayView(Header))
        return std::nullopt;
    if (!labelled(lines, "crossword", MostNumber, &game.number) || game.number < 1)
        return std::nullopt;
    if (!lines.next(&line) || line.size() != 7 + codec::ClueCount || !line.startsWith("code \"")
        || !line.endsWith('"'))
        return std::nullopt;
    game.code = QString::fromLatin1(line.sliced(6, line.size() - 7));
    if (!soundClueCode(game.code))
        return std::nullopt;
    if (!labelled(lines, "seconds", MostNumber, &game.seconds))
        return std::nullopt;
    if (!lines.next(&line) || !line.startsWith("cells ") || line.size() != 6 + grid::BoardCells)
        return std::nullopt;
    for (int i = 0; i < grid::BoardCells; ++i)
        if (!state(line[6 + i], &game.cells[i]))
            return std::nullopt;
    if (!parseSteps(lines, "undo", &game.undo) || !parseSteps(lines, "redo", &game.redo))
        return std::nullopt;
    // The last line says the file was written whole; nothing may follow it.
    if (!lines.next(&line) || line != QByteArrayView(End) || !lines.atEnd())
        return std::nullopt;
    return game;
}

std::optional<KeptGame> readKeptGame()
{
    const QString path = platform::resolve(KeptGameFile);
    if (path.isEmpty())
        return std::nullopt;
    platform::ReadableFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    // Read in pieces up to one byte beyond the bound, which tells a file
    // that is too large (a device that never ends is no regular file).
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(piece, n);
        if (bytes.size() > MostKeptGameBytes)
            return std::nullopt;
    }
    return parseKeptGame(bytes);
}

bool writeKeptGame(const KeptGame& game)
{
    if (!keepable(game))
        return false;
    // A file the reader would refuse as too large keeps nothing.
    const QByteArray text = keptGameText(game);
    return text.size() <= MostKeptGameBytes && platform::rewriteFile(KeptGameFile, text);
}

bool dropKeptGame()
{
    const QString path = platform::resolve(KeptGameFile);
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // As a rewrite would: only a regular file that its owner may write.
    if (!info.isFile() || !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    return QFile::remove(path);
}

KeptPlace findKeptCrossword(int number, const QString& code, const QStringList& codes)
{
    const QString key = clueKey(code);
    auto matches = [&](int n) {
        const QString& c = codes.at(n - 1);
        return !c.isEmpty() && clueKey(c) == key;
    };
    if (number >= 1 && number <= codes.size() && matches(number))
        return {KeptPlace::Kind::AtItsNumber, number};
    for (int n = 1; n <= codes.size(); ++n)
        if (matches(n))
            return {KeptPlace::Kind::Moved, n};
    return {};
}

KeptPlace findKeptCrossword(const KeptGame& game)
{
    return findKeptCrossword(game.number, game.code, crosswordCodes(database::countCrosswords()));
}

QString keptGameGoneText()
{
    return extratext::extraText(extratext::KeptGameGone);
}

QString keptGameTitle()
{
    return extratext::extraText(extratext::KeptGameTitle);
}

} // namespace play
