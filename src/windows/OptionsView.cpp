/*
 * Stateless translations between stored settings and what the options window draws. Option numbers
 * become check states and go back again, and extras and preview slots get their places. For a
 * skin, previewSlots() plans the pictures and previewPicture() then loads them one slot at a time.
 */
#include "windows/OptionsView.h"

#include "core/settings/Skins.h"
#include "windows/ChromeFiles.h"

namespace optionsview {

Qt::CheckState checkState(options::OptionValue value)
{
    if (value == 1)
        return Qt::Checked;
    if (value == 0)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

int optionValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

QRect extraBoxPlace(options::Extra extra)
{
    // The rows of the general page's boxes (6, 24, 45, 66, 87) and on; every
    // box 16 high, so no label loses its descenders.
    const int row = int(extra);
    if (row == 0)
        return QRect(102, 6, 394, 16);
    // Row 1 lands at 24 and row 4 at 24 + 21 * 3 = 87.
    return QRect(102, 24 + 21 * (row - 1), 394, 16);
}

QPoint previewPosition(int slot)
{
    static const QPoint positions[PreviewSlots] = {
        {177, 42}, {420, 0},  {258, 42}, {339, 42}, {420, 42}, {177, 21}, {258, 21}, {177, 0},
        {339, 21}, {96, 42},  {96, 21},  {96, 0},   {258, 0},  {339, 0},  {420, 21},
    };
    return slot >= 0 && slot < PreviewSlots ? positions[slot] : QPoint();
}

std::array<PreviewSlot, PreviewSlots> previewSlots(const QString& skinFile)
{
    std::array<PreviewSlot, PreviewSlots> plan;
    int counter = 100;
    for (int n = 0; n < PreviewSlots; ++n) {
        // Slot 0 gets 101 and slot 13 gets 114; slot 14 gets 114 again.
        if (counter < 114)
            ++counter;
        plan[n] = {skins::skinFilePicture(skinFile, n + 1), counter};
    }
    return plan;
}

QPixmap previewPicture(const PreviewSlot& slot)
{
    return chromefiles::picture(skins::faceSource(slot.entry, slot.fallback));
}

} // namespace optionsview
