/*
 * Shows the record table as three columns of labels, one row for each place. create() lays out a
 * fixed-size window with placeholder captions and keeps the labels in controls; onLoad() then
 * overwrites them with the language's headings and the records read from file. The table is only
 * displayed here, never changed. The close box reaches the window object through RecordRoot, and
 * onClose() nulls the label pointers.
 */
#include "windows/RecordsWindow.h"

#include "core/platform/Numbers.h"
#include "core/settings/Language.h"
#include "core/settings/TextNumbers.h"
#include "widgets/Palette.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

// In place order, so entry k captions row k until onLoad() writes the holder's name over it, or
// blanks it when the name is empty.
const char* const PlaceNames[play::RecordPlaces] = {
    "первое место", "второе место", "третье место", "четвертое место", "пятое место",
    "шестое место", "седьмое место", "восьмое место", "девятое место", "десятое место",
};

// The close box unloads the window, so the next opening reads the table anew.
class RecordRoot : public QWidget {
public:
    // The widget has no Qt parent, so it is a top-level window. The owner is kept as a plain
    // pointer and must still exist when the close event arrives.
    RecordRoot(ui::Window* owner)
        : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint),
          owner_(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        owner_->close();
    }

private:
    ui::Window* owner_;
};

QFont comic(double points, bool italic)
{
    QFont f;
    // The second family is used where the first is not installed.
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setItalic(italic);
    return f;
}

QLabel* whiteLabel(QWidget* parent, const QString& name, QRect place, const QFont& font,
                   Qt::Alignment alignment, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText); // a name shows as typed, tags and all
    l->setAlignment(alignment);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::White);
    l->setPalette(p);
    l->setAutoFillBackground(false);
    return l;
}

void redLine(QWidget* parent, const char* name, QRect place)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(place);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, ui::Red);
    line->setPalette(p);
    line->setAutoFillBackground(true);
}

} // namespace

QWidget* RecordsWindow::create()
{
    auto* root = new RecordRoot(this);
    root->setObjectName(QStringLiteral("RecordsWindow"));
    root->setWindowTitle(QStringLiteral("Form1"));
    root->setFixedSize(312, 206);
    QPalette p = root->palette();
    p.setColor(QPalette::Window, ui::Navy);
    root->setPalette(p);
    root->setAutoFillBackground(true);

    Controls& c = controls;
    const QFont heading = comic(9.75, true);
    c.namesHeading = whiteLabel(root, "namesHeading", QRect(27, 3, 91, 16), heading, Qt::AlignCenter, "names");
    c.scoresHeading = whiteLabel(root, "scoresHeading", QRect(147, 3, 67, 16), heading, Qt::AlignCenter, "scores");
    c.timeHeading = whiteLabel(root, "timeHeading", QRect(237, 3, 61, 16), heading, Qt::AlignCenter, "time");
    redLine(root, "headingLine", QRect(3, 21, 304, 1));
    redLine(root, "namesLine", QRect(138, 3, 1, 202));
    redLine(root, "scoresLine", QRect(228, 6, 1, 196));

    const QFont body = comic(8.25, false);
    for (int k = 0; k < play::RecordPlaces; ++k) {
        // Rows are 18 apart: the first is at 27 and the tenth at 27 + 18 * 9 = 189. Its labels, 13
        // high, end at 202, just inside the window's height of 206.
        const int y = 27 + 18 * k;
        const QString place = QString::number(k + 1);
        PlaceLabels& row = c.places[k];
        row.name = whiteLabel(root, "name" + place, QRect(6, y, 127, 13), body, Qt::AlignRight | Qt::AlignTop,
                              QString::fromUtf8(PlaceNames[k]));
        row.score = whiteLabel(root, "score" + place, QRect(144, y, 76, 13), body, Qt::AlignHCenter | Qt::AlignTop,
                               QStringLiteral("очки"));
        row.time = whiteLabel(root, "time" + place, QRect(234, y, 67, 13), body, Qt::AlignLeft | Qt::AlignTop,
                              QStringLiteral("время"));
    }
    return root;
}

void RecordsWindow::onLoad()
{
    Controls& c = controls;
    widget()->setWindowTitle(language::langText(text::RecordsCaption));
    c.namesHeading->setText(language::langText(text::NamesHeading));
    c.scoresHeading->setText(language::langText(text::ScoresHeading));
    c.timeHeading->setText(language::langText(text::TimeHeading));
    const play::RecordTable table = play::readRecords();
    // Tests whether a value is present, not whether it is zero: an absent score gives an empty
    // label, while a score of 0 is still shown as a number.
    auto number = [](const std::optional<double>& v) {
        return v ? platform::localNumber(*v) : QString();
    };
    // Labels and table both hold place 1 at index 0, so one k serves both.
    for (int k = 0; k < play::RecordPlaces; ++k) {
        c.places[k].name->setText(table[k].name);
        c.places[k].score->setText(number(table[k].score));
        c.places[k].time->setText(number(table[k].time));
    }
}

void RecordsWindow::onClose()
{
    // The labels go with the window, so their pointers must not be kept.
    controls = {};
}
