#include "windows/RecordsWindow.h"

#include "core/settings/Language.h"
#include "core/platform/Numbers.h"
#include "widgets/Chrome.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

const char* const PlaceNames[subs::RecordPlaces] = {
    "первое место", "второе место", "третье место", "четвертое место", "пятое место",
    "шестое место", "седьмое место", "восьмое место", "девятое место", "десятое место",
};

// The close box unloads the window, so the next opening reads the table anew.
class RecordRoot : public QWidget {
public:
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
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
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
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    line->setPalette(p);
    line->setAutoFillBackground(true);
}

} // namespace

QWidget* winners::create()
{
    auto* root = new RecordRoot(this);
    root->setObjectName(QStringLiteral("winners"));
    root->setWindowTitle(QStringLiteral("Form1"));
    root->setFixedSize(312, 206);
    QPalette p = root->palette();
    p.setColor(QPalette::Window, ui::Navy);
    root->setPalette(p);
    root->setAutoFillBackground(true);

    const QFont heading = comic(9.75, true);
    Label1 = whiteLabel(root, "Label1", QRect(27, 3, 91, 16), heading, Qt::AlignCenter, "names");
    Label2 = whiteLabel(root, "Label2", QRect(147, 3, 67, 16), heading, Qt::AlignCenter, "scores");
    Label3 = whiteLabel(root, "Label3", QRect(237, 3, 61, 16), heading, Qt::AlignCenter, "time");
    redLine(root, "Line3", QRect(3, 21, 304, 1));
    redLine(root, "Line1", QRect(138, 3, 1, 202));
    redLine(root, "Line2", QRect(228, 6, 1, 196));

    const QFont body = comic(8.25, false);
    for (int k = 0; k < subs::RecordPlaces; ++k) {
        const int y = 27 + 18 * k;
        const QString place = QString::number(k + 1);
        rec[k][0] = whiteLabel(root, "rec" + place + "1", QRect(6, y, 127, 13), body,
                               Qt::AlignRight | Qt::AlignTop, QString::fromUtf8(PlaceNames[k]));
        rec[k][1] = whiteLabel(root, "rec" + place + "2", QRect(144, y, 76, 13), body,
                               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("очки"));
        rec[k][2] = whiteLabel(root, "rec" + place + "3", QRect(234, y, 67, 13), body,
                               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("время"));
    }
    return root;
}

void winners::onLoad()
{
    widget()->setWindowTitle(Language::LangText(18));
    Label1->setText(Language::LangText(19));
    Label2->setText(Language::LangText(20));
    Label3->setText(Language::LangText(21));
    const subs::RecordTable table = subs::readRecords();
    auto number = [](const std::optional<double>& v) {
        return v ? platform::localNumber(*v) : QString();
    };
    for (int k = 0; k < subs::RecordPlaces; ++k) {
        rec[k][0]->setText(table[k].name);
        rec[k][1]->setText(number(table[k].score));
        rec[k][2]->setText(number(table[k].time));
    }
}

void winners::onClose()
{
    for (auto& row : rec)
        for (QLabel*& l : row)
            l = nullptr;
    Label1 = Label2 = Label3 = nullptr;
}
