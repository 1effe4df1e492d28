/*
 * Builds the language and settings files under data/ from the built-in English table and the text
 * sources in tools/artwork/text. A source goes through readSource, which splits it into numbered
 * texts and tips, then languageFile, which puts them in file order and checks them, then crlf,
 * which makes the bytes. Both languages must pass their checks before the first file is written,
 * so a bad source leaves the data files as they were.
 */
#include "artwork.h"

#include "core/settings/Options.h"
#include "core/settings/Language.h"
#include "core/platform/DataFiles.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <cstdio>

namespace art {

namespace {
// A text source: lines "<number>\t<text>" and "tip\t<text>", UTF-8; lines
// starting with '#' and blank lines are comments.
bool readSource(const QString& path, QMap<int, QString>* texts, QStringList* tips)
{
    // On false the two containers may already hold the lines read so far, so a caller must not use
    // them.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The first tab ends the key and later tabs stay in the text. The line "12", tab, "A",
        // tab, "B" gives number 12 and a text with one tab in it.
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0) {
            std::fprintf(stderr, "%s: no tab in: %s\n", qPrintable(path), qPrintable(line));
            return false;
        }
        const QString key = line.left(tab), text = line.mid(tab + 1);
        if (key == QLatin1String("tip")) {
            tips->append(text);
        } else {
            bool ok = false;
            const int n = key.toInt(&ok);
            if (!ok || texts->contains(n)) {
                std::fprintf(stderr, "%s: bad or repeated number %s\n", qPrintable(path), qPrintable(key));
                return false;
            }
            texts->insert(n, text);
        }
    }
    return true;
}

// The 80 lines of a language file: description, texts 1..64, texts 65..67,
// then the twelve tips.
bool languageFile(const QMap<int, QString>& texts, const QStringList& tips, QStringList* out,
                  const QString& name)
{
    QStringList lines;
    lines.append(texts.value(language::DescriptionNumber));
    // value() gives an empty string for a number the map lacks, so these lines come out whatever
    // was read. A gap shows in texts.size(), tested below, and not in lines.size().
    for (int n = 1; n <= 67; ++n)
        lines.append(texts.value(n));
    lines += tips;
    if (texts.size() != language::CatalogueEntries || tips.size() != language::TipCount
        || lines.size() != language::LanguageLines) {
        std::fprintf(stderr, "%s: %d texts and %d tips\n", qPrintable(name), int(texts.size()),
                     int(tips.size()));
        return false;
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        // A double quote would end the entry early once the line is quoted in the catalogue.
        if (l.contains('"') || platform::decode(platform::encode(l)) != l) {
            std::fprintf(stderr, "%s line %d: quote or a character outside code page 1251\n",
                         qPrintable(name), i + 1);
            return false;
        }
    }
    if (lines.first().contains(',')) {
        std::fprintf(stderr, "%s: the description must hold no comma\n", qPrintable(name));
        return false;
    }
    *out = lines;
    return true;
}

QByteArray crlf(const QStringList& lines)
{
    // The join puts a line end between lines and the extra one closes the last, so two lines give
    // two CRLF pairs.
    return platform::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
} // namespace

bool writeTexts(const QString& root)
{
    const QString source = root + QStringLiteral("/tools/artwork/text/");
    // English is the built-in table, word for word, and its own tips.
    QMap<int, QString> english;
    english.insert(language::DescriptionNumber, language::builtinText(language::DescriptionNumber));
    for (int n = 1; n <= 67; ++n)
        english.insert(n, language::builtinText(n));
    QMap<int, QString> unused, russian;
    QStringList englishTips, russianTips;
    // English.txt supplies only tips here. Its numbered texts are still parsed, so a repeated
    // number there fails the run, but they are then dropped.
    if (!readSource(source + QStringLiteral("English.txt"), &unused, &englishTips)
        || !readSource(source + QStringLiteral("Russian.txt"), &russian, &russianTips))
        return false;
    QStringList en, ru;
    if (!languageFile(english, englishTips, &en, QStringLiteral("English"))
        || !languageFile(russian, russianTips, &ru, QStringLiteral("Russian")))
        return false;

    const QString data = root + QStringLiteral("/data/");
    QStringList catalogue;
    for (const QString& l : en)
        catalogue.append('"' + l + '"');
    QStringList records;
    for (int i = 0; i < 10; ++i)
        records.append(QStringLiteral("\"\",0,0"));
    // The chain stops at the first write that fails. Files written before it keep their new
    // contents and the later ones are not attempted.
    return writeBytes(data + QStringLiteral("languages/English.lng"), crlf(en))
        && writeBytes(data + QStringLiteral("languages/Russian.lng"), crlf(ru))
        && writeBytes(data + QStringLiteral("Settings/lang.ini"), crlf(catalogue))
        && writeBytes(data + QStringLiteral("Settings/gd.rec"), crlf(records))
        && writeBytes(data + QStringLiteral("Settings/gd10.ini"),
                      platform::encode(options::optionsText({1, 0, 1, 1, 0})));
}

} // namespace art
