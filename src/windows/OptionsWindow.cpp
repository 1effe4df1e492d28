/*
 * Builds and runs the options window, whose four pages share one area to the right of a column of
 * buttons. create() makes the widgets and connects their signals to the handlers; onLoad() then
 * fills in texts, stored values and file lists, so it depends on the pointers create() left in
 * controls. The page buttons go through showPage(), which shows one page and hides the other
 * three. Changes stay in the widgets until the page's Apply handler writes them. onClose() nulls
 * the pointers, so the handlers that use controls may run only while the window is loaded.
 */
#include "windows/OptionsWindow.h"

#include "core/platform/DataFiles.h"
#include "core/settings/Extras.h"
#include "core/settings/ExtrasTexts.h"
#include "core/settings/Language.h"
#include "core/settings/Options.h"
#include "core/settings/Skins.h"
#include "core/settings/TextNumbers.h"
#include "widgets/Chrome.h"
#include "widgets/Faces.h"
#include "widgets/Palette.h"
#include "widgets/PictureButton.h"
#include "widgets/TitledWindow.h"
#include "windows/ChromeFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

using language::langText;
namespace face = skins::face;

namespace {


// The extras page button has no skin index: its built-in faces always.
constexpr ui::FacePair ExtrasPageFace{0, 132}, ExtrasPagePressedFace{0, 133};
// Stands in for chromefiles::face as the picture source given to setFaces(). It reads only the
// built-in number of the pair, so the other half has no effect here.
QPixmap builtinFace(ui::FacePair pair)
{
    return ui::builtinPicture(pair.builtin);
}

// A check box that the player only ticks or unticks: grayed comes from the
// options file alone.
class OptionBox : public QCheckBox {
public:
    // Boxes start hidden because showPage() decides when they are seen.
    OptionBox(QWidget* parent, int x, int y, int width, int height) : QCheckBox(parent)
    {
        setGeometry(x, y, width, height);
        // Lets a box stand grayed for a stored 2; nextCheckState() keeps clicks from cycling
        // through that state.
        setTristate(true);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        hide();
    }

protected:
    void nextCheckState() override
    {
        // A grayed box becomes ticked on the first click and then alternates with unticked. Once
        // left, the grayed state cannot be reached again by clicking.
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

QWidget* redLine(QWidget* parent, QRect rect)
{
    auto* line = new QWidget(parent);
    line->setGeometry(rect);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, ui::Red);
    line->setPalette(p);
    // A plain child widget does not fill itself with its palette's window colour unless asked to,
    // so without this the red would not show.
    line->setAutoFillBackground(true);
    // Mouse events pass through to whatever lies under the rule.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// Single selection is what lets selected() take the first selected item as the whole choice. The
// list stays hidden until its page is shown.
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

// Replaces the entries with the files found at this moment. It is called from onLoad() alone, so
// files added while the window is open do not appear until the next load.
void fill(QListWidget* list, const QString& folder, const QString& pattern)
{
    list->clear();
    list->addItems(platform::listFiles(folder, pattern));
}

// A data file of a listed folder: "skins\" and the listed name.
QString listedFile(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('\\') + name;
}

ui::PictureButton* pictureButton(QWidget* parent, int x, int y, int height, ui::FacePair normal,
                                 ui::FacePair pressed)
{
    auto* b = new ui::PictureButton(parent, x, y, 82, height);
    b->setFaces(normal, pressed, &chromefiles::face);
    return b;
}

} // namespace

// Every control is made under root, which is returned. Qt deletes children with their parent, so
// controls holds plain pointers and owns nothing.
QWidget* OptionsWindow::create()
{
    Controls& c = controls;
    c.root = ui::makeTitledWindow(this, ClientWidth, ClientHeight);
    QWidget* root = c.root;

    // The page buttons stack without gaps: 24 + 21 = 45, 45 + 21 = 66, and 66 + 22 = 88, where the
    // extras button starts. A changed height means moving the buttons below it.
    c.skinPageButton = pictureButton(root, 3, 24, 21, face::OptionsSkins, face::OptionsSkinsPressed);
    c.languagePageButton = pictureButton(root, 3, 45, 21, face::OptionsLanguages, face::OptionsLanguagesPressed);
    c.generalPageButton = pictureButton(root, 3, 66, 22, face::OptionsGeneral, face::OptionsGeneralPressed);
    c.navigationRule = redLine(root, QRect(3, 234, 91, 2));
    c.gameButton = pictureButton(root, 6, 240, 21, face::OptionsGame, face::OptionsGamePressed);
    c.editorButton = pictureButton(root, 6, 261, 21, face::OptionsEditor, face::OptionsEditorPressed);
    c.helpButton = pictureButton(root, 6, 282, 21, face::OptionsHelp, face::OptionsHelpPressed);
    c.columnRule = redLine(root, QRect(93, 3, 2, 301));
    c.extrasPageButton = new ui::PictureButton(root, 3, 88, 82, 21);
    c.extrasPageButton->setFaces(ExtrasPageFace, ExtrasPagePressedFace, &builtinFace);

    c.animatedIconBox = new OptionBox(root, 102, 6, 394, 13);
    c.manyStartsBox = new OptionBox(root, 102, 24, 394, 16);
    c.tipsBox = new OptionBox(root, 102, 45, 394, 16);
    c.toolTipsBox = new OptionBox(root, 102, 66, 391, 16);
    c.noSplashBox = new OptionBox(root, 102, 87, 238, 16);
    c.generalApplyButton = pictureButton(root, 396, 279, 22, face::OptionsApply, face::OptionsApplyPressed);
    c.generalApplyButton->hide();

    for (int k = 0; k < options::ExtraCount; ++k) {
        // The zero rectangle is replaced at once by the place worked out from k. The same k is the
        // options::Extra value and the index into the switches, so boxes, places and stored values
        // must keep one order.
        auto* box = new OptionBox(root, 0, 0, 0, 0);
        box->setGeometry(optionsview::extraBoxPlace(options::Extra(k)));
        box->setTristate(false); // on or off: any other value in the file is off
        c.extraBoxes[k] = box;
    }
    // Covers exactly the same rectangle as the general page's Apply button, which works because
    // showPage() never shows both.
    c.extrasApplyButton = pictureButton(root, 396, 279, 22, face::OptionsApply, face::OptionsApplyPressed);
    c.extrasApplyButton->hide();

    c.skinList = fileList(root, 96, 87, 205, 223);
    for (int n = 0; n < optionsview::PreviewSlots; ++n) {
        auto* slot = new QLabel(root);
        slot->setGeometry(QRect(optionsview::previewPosition(n), QSize(82, 21)));
        // A picture smaller than the slot sits in the top left corner instead of being centred
        // vertically, as a QLabel would do by default.
        slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slot->hide();
        c.skinPreview[n] = slot;
    }
    c.skinApplyButton = pictureButton(root, 309, 279, 21, face::OptionsApply, face::OptionsApplyPressed);
    c.skinApplyButton->hide();

    c.languageList = fileList(root, 96, 87, 205, 226);
    // Not hidden like the other page controls, but it has no text yet, so nothing of it is seen
    // before a page is chosen.
    c.languageDescription = new QLabel(root);
    c.languageDescription->setGeometry(309, 177, 187, 97);
    c.languageDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.languageDescription->setWordWrap(true);
    QPalette info = c.languageDescription->palette();
    info.setColor(QPalette::WindowText, Qt::white);
    c.languageDescription->setPalette(info);
    c.languageApplyButton = pictureButton(root, 309, 279, 21, face::OptionsApply, face::OptionsApplyPressed);
    c.languageApplyButton->hide();

    // Last, so that it lies over the page area it stands for.
    c.selectPrompt = ui::makeSelectPrompt(root, QRect(117, 90, 361, 82), Qt::AlignLeft | Qt::AlignTop);

    // root is the context object of each connection: Qt drops the connection when root is
    // destroyed, so the captured window is not called on behalf of widgets that are gone.
    auto onClick = [root](ui::PictureButton* b, auto handler) {
        QObject::connect(b, &ui::PictureButton::clicked, root, handler);
    };
    onClick(c.generalPageButton, [this] { showGeneralPage(); });
    onClick(c.skinPageButton, [this] { showSkinPage(); });
    onClick(c.languagePageButton, [this] { showLanguagePage(); });
    onClick(c.extrasPageButton, [this] { showExtrasPage(); });
    onClick(c.extrasApplyButton, [this] { applyExtras(); });
    onClick(c.generalApplyButton, [this] { applyGeneral(); });
    onClick(c.skinApplyButton, [this] { applySkin(); });
    onClick(c.languageApplyButton, [this] { applyLanguage(); });
    onClick(c.gameButton, [this] { goToGame(); });
    onClick(c.editorButton, [this] { goToEditor(); });
    onClick(c.helpButton, [this] { showHelp(); });
    // The signal also comes when a selection is cleared, which is why both handlers return early
    // on an empty name.
    QObject::connect(c.skinList, &QListWidget::itemSelectionChanged, root, [this] { previewSkin(); });
    QObject::connect(c.languageList, &QListWidget::itemSelectionChanged, root, [this] { describeLanguage(); });
    return root;
}

// Brings the new widgets in line with the current language, the options file and the folders on
// disk. Stored values enter the boxes only here, so edits that were not applied are not carried
// into the next load.
void OptionsWindow::onLoad()
{
    using optionsview::checkState;
    using options::readOption;
    Controls& c = controls;
    c.selectPrompt->setText(langText(text::SelectItem));
    c.toolTipsBox->setText(langText(text::ToolTipsOption));
    c.toolTipsBox->setCheckState(checkState(readOption(options::key::ToolTips)));
    c.manyStartsBox->setText(langText(text::ManyStartsOption));
    c.tipsBox->setText(langText(text::TipsOption));
    c.tipsBox->setCheckState(checkState(readOption(options::key::Tips)));
    c.manyStartsBox->setCheckState(checkState(readOption(options::key::ManyStarts)));
    c.animatedIconBox->setCheckState(checkState(readOption(options::key::AnimatedIcon)));
    c.animatedIconBox->setText(langText(text::AnimateIconOption));
    c.root->setWindowTitle(langText(text::OptionsCaption));
    c.noSplashBox->setText(langText(text::NoSplashOption));
    c.noSplashBox->setCheckState(checkState(readOption(options::key::NoSplash)));

    c.skinPageButton->showNormalFace();
    fill(c.skinList, skins::SkinFolder, skins::SkinPattern);
    fill(c.languageList, language::LanguageFolder, language::LanguagePattern);
    for (ui::PictureButton* b : {c.helpButton, c.editorButton, c.gameButton, c.languagePageButton,
                                 c.languageApplyButton, c.generalPageButton, c.generalApplyButton, c.skinApplyButton})
        b->showNormalFace();

    // The Apply buttons never get tool tips; the six others show theirs
    // only when asked, though a screen reader always hears them.
    const bool toolTips = readOption(options::key::ToolTips) == 1;
    // Only a stored 1 turns the hover tips on; 0, grayed and absent all leave them off. The flag
    // is read once per load, so applying a change to the tool tips box does not alter these
    // buttons until the window is loaded again.
    c.skinPageButton->setCommandText(langText(text::SkinBrowserTip), toolTips);
    c.languagePageButton->setCommandText(langText(text::LanguageBrowserTip), toolTips);
    c.generalPageButton->setCommandText(langText(text::GeneralSettingsTip), toolTips);
    c.gameButton->setCommandText(langText(text::GameWindowTip), toolTips);
    c.editorButton->setCommandText(langText(text::EditorTip), toolTips);
    c.helpButton->setCommandText(langText(text::HelpTip), toolTips);

    const QStringList extraTexts = extratext::extraTexts();
    // Text numbers start at 1 and list indexes at 0, hence the subtraction: text 1 is entry 0.
    // QStringList::value() returns an empty string for an index outside the list, so a missing
    // text gives a blank label and not a bad access.
    auto extraText = [&extraTexts](int number) { return extraTexts.value(number - 1); };
    const options::ExtraSwitches extrasOn = options::readExtras();
    for (int k = 0; k < options::ExtraCount; ++k) {
        c.extraBoxes[k]->setText(extraText(extratext::optionText(options::Extra(k))));
        c.extraBoxes[k]->setCheckState(extrasOn[k] ? Qt::Checked : Qt::Unchecked);
    }
    c.extrasPageButton->showNormalFace();
    c.extrasApplyButton->showNormalFace();
    c.extrasPageButton->setCommandText(extraText(extratext::ExtrasTip), toolTips);
}

void OptionsWindow::onClose()
{
    // Assigning a fresh Controls nulls the single pointers and both arrays together, so none is
    // left pointing at a widget of the closed window.
    controls = {};
}

// Sets the visibility of every page's controls from four flags, so the result does not depend on
// which page was showing before. A control added to a page must be added here too, or it will stay
// hidden or linger over the other pages. The select prompt is not shown again by any handler, so
// it returns only with newly created widgets.
void OptionsWindow::showPage(Page page)
{
    Controls& c = controls;
    const bool general = page == Page::General;
    const bool skins = page == Page::Skins;
    const bool languages = page == Page::Languages;
    const bool extras = page == Page::Extras;
    c.selectPrompt->hide();
    // The list mixes check boxes and a picture button, so its element type cannot be deduced;
    // naming QWidget* gives them a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{c.animatedIconBox, c.manyStartsBox, c.tipsBox, c.toolTipsBox,
                                                      c.noSplashBox, c.generalApplyButton})
        w->setVisible(general);
    c.skinList->setVisible(skins);
    for (QLabel* slot : c.skinPreview)
        slot->setVisible(skins);
    c.skinApplyButton->setVisible(skins);
    c.languageList->setVisible(languages);
    c.languageDescription->setVisible(languages);
    c.languageApplyButton->setVisible(languages);
    for (QCheckBox* box : c.extraBoxes)
        box->setVisible(extras);
    c.extrasApplyButton->setVisible(extras);
    // The extras caption comes from a separate set of texts, so it is chosen apart. Either branch
    // also replaces an error caption left by a failed Apply.
    if (extras)
        c.root->setWindowTitle(extratext::extraText(extratext::ExtrasCaption));
    else
        c.root->setWindowTitle(
            langText(general ? text::GeneralCaption : skins ? text::SkinsCaption : text::LanguagesCaption));
}

void OptionsWindow::showGeneralPage()
{
    showPage(Page::General);
}

void OptionsWindow::showSkinPage()
{
    showPage(Page::Skins);
}

void OptionsWindow::showLanguagePage()
{
    showPage(Page::Languages);
}

void OptionsWindow::showExtrasPage()
{
    showPage(Page::Extras);
}

void OptionsWindow::applyGeneral()
{
    using optionsview::optionValue;
    const Controls& c = controls;
    // The values go by position, so their order must stay the one writeOptions() takes. Grayed is
    // written as 2: a hand-edited 5 shows grayed and, if the box is left alone, comes back from
    // Apply as 2.
    const bool written = options::writeOptions({optionValue(c.animatedIconBox->checkState()),
                                             optionValue(c.manyStartsBox->checkState()),
                                             optionValue(c.tipsBox->checkState()),
                                             optionValue(c.toolTipsBox->checkState()),
                                             optionValue(c.noSplashBox->checkState())});
    // The old file is still there; the caption is the one thing the player
    // reads on this page.
    if (!written)
        c.root->setWindowTitle(langText(text::Error));
}

void OptionsWindow::applyExtras()
{
    // Gathers all the switches before writing, since writeExtras() takes the full set. Box k gives
    // switch k, the same pairing onLoad() uses.
    options::ExtraSwitches on{};
    for (int k = 0; k < options::ExtraCount; ++k)
        on[k] = controls.extraBoxes[k]->checkState() == Qt::Checked;
    // As on the general page: the old file stays, and the caption says so.
    if (!options::writeExtras(on))
        controls.root->setWindowTitle(langText(text::Error));
}

// Returns an empty string when nothing is selected, which the callers take as "do nothing".
QString OptionsWindow::selected(const QListWidget* list) const
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Draws the selected skin without applying it; only applySkin() does that. With no selection the
// previous preview stays as it was.
void OptionsWindow::previewSkin()
{
    const QString name = selected(controls.skinList);
    if (name.isEmpty())
        return;
    const auto plan = optionsview::previewSlots(listedFile(skins::SkinFolder, name));
    for (int n = 0; n < optionsview::PreviewSlots; ++n)
        controls.skinPreview[n]->setPixmap(optionsview::previewPicture(plan[n]));
}

void OptionsWindow::applySkin()
{
    const QString name = selected(controls.skinList);
    if (name.isEmpty())
        return;
    if (skins::applySkin(listedFile(skins::SkinFolder, name)))
        return;
    // Too short, gone, or not written: the current skin is unchanged.
    const QPixmap error = ui::builtinPicture(skins::ErrorPicture);
    // The error picture covers all the slots, and stays until a change of selection makes
    // previewSkin() draw them again.
    for (QLabel* slot : controls.skinPreview)
        slot->setPixmap(error);
}

// Shows the description of the selected file without switching language. It also overwrites an
// error text that applyLanguage() may have left in the same label.
void OptionsWindow::describeLanguage()
{
    const QString name = selected(controls.languageList);
    if (name.isEmpty())
        return;
    controls.languageDescription->setText(
        language::languageDescription(listedFile(language::LanguageFolder, name)));
}

void OptionsWindow::applyLanguage()
{
    const QString name = selected(controls.languageList);
    if (name.isEmpty())
        return;
    // Too short, gone, or not written: the current language is unchanged.
    if (!language::applyLanguage(listedFile(language::LanguageFolder, name)))
        controls.languageDescription->setText(langText(text::Error));
}

void OptionsWindow::goToGame()
{
    // This window is passed along as the one to switch from; showHelp() uses open(), which is told
    // nothing about it.
    ui::switchTo(ui::WindowId::Game, this);
}

void OptionsWindow::goToEditor()
{
    ui::switchTo(ui::WindowId::Editor, this);
}

void OptionsWindow::showHelp()
{
    ui::open(ui::WindowId::Help);
}
