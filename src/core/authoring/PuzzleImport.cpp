#include "core/authoring/PuzzleImport.h"

#include "core/crossword/importers.h"
#include "core/platform/DataFiles.h"

#include <QFileInfo>
#include <algorithm>

namespace authoring {

bool fitsBoard(const solver::Clues& clues, const verdict::Naming& naming, QString* reason)
{
    // A board too large is named by its size alone; its lines only once it fits.
    const std::vector<verdict::Fault> faults = verdict::boardFaults(clues);
    if (std::any_of(faults.begin(), faults.end(), [](const verdict::Fault& f) {
            return f.kind == verdict::Fault::Kind::TooWide || f.kind == verdict::Fault::Kind::TooTall;
        })) {
        *reason = verdict::oversizeText(clues.width, clues.height);
        return false;
    }
    for (const verdict::Fault& f : faults)
        if (f.kind == verdict::Fault::Kind::TooManyBlocks) {
            *reason = verdict::faultText(f, naming);
            return false;
        }
    return true;
}

PuzzleImport importPuzzle(const QString& path)
{
    PuzzleImport result;
    QByteArray bytes;
    const QFileInfo file(path);
    if (file.isFile() && file.size() > LargestPuzzleFile) {
        result.reason = QStringLiteral("it is larger than %1 MB").arg(LargestPuzzleFile / (1024 * 1024));
        return result;
    }
    if (!platform::readPath(path, &bytes)) {
        result.outcome = PuzzleImport::Outcome::Unreadable;
        result.fileName = file.fileName();
        return result;
    }
    importers::Puzzle puzzle;
    if (!importers::parseAny(bytes, &puzzle, &result.reason))
        return result;
    // Empty edge lines go, so the picture starts at the board's corner as
    // the game lays it out.
    verdict::Naming naming;
    importers::trimEmptyBorder(&puzzle.clues, &naming);
    if (!fitsBoard(puzzle.clues, naming, &result.reason))
        return result;
    result.outcome = PuzzleImport::Outcome::Loaded;
    result.values = importers::clueValues(puzzle.clues);
    result.warnings = puzzle.warnings;
    return result;
}

} // namespace authoring
