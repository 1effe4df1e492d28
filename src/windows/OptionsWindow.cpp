#include "windows/OptionsWindow.h"

#include "core/settings/Options.h"
#include "core/settings/Language.h"
#include "core/settings/Skins.h"
#include "core/platform/DataFiles.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/PictureButton.h"
#include "widgets/TitledWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

using Language::LangText;

namespace {

const QColor Red(255, 0, 0);
const QColor Purple(128, 0, 128);

// A check box that the player only ticks or unticks: grayed comes from the
// options file alone.
class OptionBox : public QCheckBox {
public:
    OptionBox(QWidget* parent, int x, int y, int width, int height) : QCheckBox(parent)
    {
        setGeometry(x, y, width, height);
        setTristate(true);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        hide();
    }

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

QWidget* redLine(QWidget* parent, QRect rect)
{
    auto* line = new QWidget(parent);
    line->setGeometry(rect);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, Red);
    line->setPalette(p);
    line->setAutoFillBackground(true);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QListWidget* fileList(QWidget* parent, int x, int y, int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(x, y, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, ui::Navy);
    p.setColor(QPalette::Text, Qt::white);
    list->setPalette(p);
    list->hide();
    return list;
}

void fill(QListWidget* list, const QString& folder, const QString& pattern)
{
    list->clear();
    list->addItems(platform::listFiles(folder, pattern));
}

ui::PictureButton* pictureButton(QWidget* parent, int x, int y, int height, ui::FacePair normal,
                                 ui::FacePair pressed)
{
    auto* b = new ui::PictureButton(parent, x, y, 82, height);
    b->setFaces(normal, pressed);
    return b;
}

} // namespace

QWidget* gdopt::create()
{
    root = ui::makeTitledWindow(this, ClientWidth, ClientHeight);

    SkinBrowser = pictureButton(root, 3, 24, 21, {15, 112}, {36, 128});
    startlangbrowser = pictureButton(root, 3, 45, 21, {20, 115}, {37, 129});
    startgeneral = pictureButton(root, 3, 66, 22, {21, 116}, {38, 130});
    Line2 = redLine(root, QRect(3, 234, 91, 2));
    startgame = pictureButton(root, 6, 240, 21, {19, 111}, {39, 119});
    starteditor = pictureButton(root, 6, 261, 21, {18, 107}, {40, 126});
    starthelp = pictureButton(root, 6, 282, 21, {17, 109}, {41, 121});
    Line1 = redLine(root, QRect(93, 3, 2, 301));

    aniicon = new OptionBox(root, 102, 6, 394, 13);
    Manystarts = new OptionBox(root, 102, 24, 394, 16);
    stateTips = new OptionBox(root, 102, 45, 394, 16);
    StateTTT = new OptionBox(root, 102, 66, 391, 16);
    ShowSplash = new OptionBox(root, 102, 87, 238, 16);
    genapply = pictureButton(root, 396, 279, 22, {16, 114}, {22, 131});
    genapply->hide();

    skinlist = fileList(root, 96, 87, 205, 223);
    for (int n = 0; n < optionsview::PreviewSlots; ++n) {
        auto* slot = new QLabel(root);
        slot->setGeometry(QRect(optionsview::previewPosition(n), QSize(82, 21)));
        slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slot->hide();
        skinimage[n] = slot;
    }
    sbapply = pictureButton(root, 309, 279, 21, {16, 114}, {22, 131});
    sbapply->hide();

    langlist = fileList(root, 96, 87, 205, 226);
    langinfo = new QLabel(root);
    langinfo->setGeometry(309, 177, 187, 97);
    langinfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    langinfo->setWordWrap(true);
    QPalette info = langinfo->palette();
    info.setColor(QPalette::WindowText, Qt::white);
    langinfo->setPalette(info);
    lbapply = pictureButton(root, 309, 279, 21, {16, 114}, {22, 131});
    lbapply->hide();

    // Last, so that it lies over the page area it stands for.
    sta = new QLabel(root);
    sta->setGeometry(117, 90, 361, 82);
    sta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sta->setWordWrap(true);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(18);
    sta->setFont(font);
    QPalette prompt = sta->palette();
    prompt.setColor(QPalette::Window, Red);
    prompt.setColor(QPalette::WindowText, Purple);
    sta->setPalette(prompt);
    sta->setAutoFillBackground(true);

    QObject::connect(startgeneral, &ui::PictureButton::clicked, root, [this] { showGeneralPage(); });
    QObject::connect(SkinBrowser, &ui::PictureButton::clicked, root, [this] { showSkinPage(); });
    QObject::connect(startlangbrowser, &ui::PictureButton::clicked, root, [this] { showLanguagePage(); });
    QObject::connect(genapply, &ui::PictureButton::clicked, root, [this] { applyGeneral(); });
    QObject::connect(sbapply, &ui::PictureButton::clicked, root, [this] { applySkin(); });
    QObject::connect(lbapply, &ui::PictureButton::clicked, root, [this] { applyLanguage(); });
    QObject::connect(startgame, &ui::PictureButton::clicked, root, [this] { goToGame(); });
    QObject::connect(starteditor, &ui::PictureButton::clicked, root, [this] { goToEditor(); });
    QObject::connect(starthelp, &ui::PictureButton::clicked, root, [this] { showHelp(); });
    QObject::connect(skinlist, &QListWidget::itemSelectionChanged, root, [this] { previewSkin(); });
    QObject::connect(langlist, &QListWidget::itemSelectionChanged, root, [this] { describeLanguage(); });
    return root;
}

void gdopt::onLoad()
{
    using optionsview::checkState;
    using subs::ReadOption;
    sta->setText(LangText(66));
    StateTTT->setText(LangText(39));
    StateTTT->setCheckState(checkState(ReadOption(QStringLiteral("ttt"))));
    Manystarts->setText(LangText(32));
    stateTips->setText(LangText(33));
    stateTips->setCheckState(checkState(ReadOption(QStringLiteral("tips"))));
    Manystarts->setCheckState(checkState(ReadOption(QStringLiteral("mstarts"))));
    aniicon->setCheckState(checkState(ReadOption(QStringLiteral("aicon"))));
    aniicon->setText(LangText(31));
    root->setWindowTitle(LangText(23));
    ShowSplash->setText(LangText(67));
    ShowSplash->setCheckState(checkState(ReadOption(QStringLiteral("splash"))));

    SkinBrowser->showNormalFace();
    fill(skinlist, QStringLiteral("skins"), QStringLiteral("*.inf"));
    fill(langlist, QStringLiteral("languages"), QStringLiteral("*.lng"));
    for (ui::PictureButton* b : {starthelp, starteditor, startgame, startlangbrowser, lbapply, startgeneral,
                                 genapply, sbapply})
        b->showNormalFace();

    if (ReadOption(QStringLiteral("ttt")) == 1) {
        SkinBrowser->setToolTip(LangText(50));
        startlangbrowser->setToolTip(LangText(51));
        startgeneral->setToolTip(LangText(52));
        startgame->setToolTip(LangText(48));
        starteditor->setToolTip(LangText(42));
        starthelp->setToolTip(LangText(44));
    }
}

void gdopt::onClose()
{
    root = nullptr;
    SkinBrowser = startlangbrowser = startgeneral = startgame = starteditor = starthelp = nullptr;
    genapply = sbapply = lbapply = nullptr;
    Line1 = Line2 = nullptr;
    sta = langinfo = nullptr;
    aniicon = Manystarts = stateTips = StateTTT = ShowSplash = nullptr;
    skinlist = langlist = nullptr;
    skinimage.fill(nullptr);
}

void gdopt::showPage(Page page)
{
    const bool general = page == Page::General;
    const bool skins = page == Page::Skins;
    const bool languages = page == Page::Languages;
    sta->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{aniicon, Manystarts, stateTips, StateTTT, ShowSplash, genapply})
        w->setVisible(general);
    skinlist->setVisible(skins);
    for (QLabel* slot : skinimage)
        slot->setVisible(skins);
    sbapply->setVisible(skins);
    langlist->setVisible(languages);
    langinfo->setVisible(languages);
    lbapply->setVisible(languages);
    root->setWindowTitle(LangText(general ? 30 : skins ? 24 : 25));
}

void gdopt::showGeneralPage()
{
    showPage(Page::General);
}

void gdopt::showSkinPage()
{
    showPage(Page::Skins);
}

void gdopt::showLanguagePage()
{
    showPage(Page::Languages);
}

void gdopt::applyGeneral()
{
    using optionsview::optionValue;
    const bool written = subs::writeOptions({optionValue(aniicon->checkState()), optionValue(Manystarts->checkState()),
                                             optionValue(stateTips->checkState()), optionValue(StateTTT->checkState()),
                                             optionValue(ShowSplash->checkState())});
    // The old file is still there; the caption is the one thing the player
    // reads on this page.
    if (!written)
        root->setWindowTitle(LangText(3));
}

QString gdopt::selected(const QListWidget* list) const
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void gdopt::previewSkin()
{
    const QString name = selected(skinlist);
    if (name.isEmpty())
        return;
    const auto plan = optionsview::previewSlots(QStringLiteral("skins\\") + name);
    for (int n = 0; n < optionsview::PreviewSlots; ++n)
        skinimage[n]->setPixmap(optionsview::previewPicture(plan[n]));
}

void gdopt::applySkin()
{
    const QString name = selected(skinlist);
    if (name.isEmpty())
        return;
    if (Skins::applySkin(QStringLiteral("skins\\") + name))
        return;
    // Too short, gone, or not written: the current skin is unchanged.
    const QPixmap error = ui::builtinPicture(optionsview::ErrorPicture);
    for (QLabel* slot : skinimage)
        slot->setPixmap(error);
}

void gdopt::describeLanguage()
{
    const QString name = selected(langlist);
    if (name.isEmpty())
        return;
    langinfo->setText(Language::languageDescription(QStringLiteral("languages\\") + name));
}

void gdopt::applyLanguage()
{
    const QString name = selected(langlist);
    if (name.isEmpty())
        return;
    // Too short, gone, or not written: the current language is unchanged.
    if (!Language::applyLanguage(QStringLiteral("languages\\") + name))
        langinfo->setText(LangText(3));
}

void gdopt::goToGame()
{
    ui::switchTo(ui::WindowId::Game, this);
}

void gdopt::goToEditor()
{
    ui::switchTo(ui::WindowId::Editor, this);
}

void gdopt::showHelp()
{
    ui::open(ui::WindowId::Help);
}
