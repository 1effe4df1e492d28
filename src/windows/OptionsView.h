#pragma once
// What the options window shows, apart from its widgets: the check-box state
// of an option value and the skin preview.
#include "core/settings/Extras.h"
#include "core/settings/Options.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace optionsview {

// 1 ticked, 0 or absent unticked, 2 grayed. A hand-edited 3 to 9 acts like 2
// for every reader (they only tell 1 and 0 apart), so it shows grayed too.
Qt::CheckState checkState(options::OptionValue value);
// The value written for a check box: 0, 1, or 2 for grayed.
int optionValue(Qt::CheckState state);

// The extras page's check box for an extra: the general page's column and
// rows, the rows going on below the fifth at the same spacing.
QRect extraBoxPlace(options::Extra extra);

constexpr int PreviewSlots = 15;

// Top left corner of preview slot n (0 to 14) in the window.
QPoint previewPosition(int slot);

struct PreviewSlot {
    QString entry;  // the skin file's entry, "none" for the built-in
    int fallback;   // built-in picture when there is no picture file
};

// What the 15 slots show for a skin file ("skins\\name"): entry n+1 of the
// file, the fallback counting 101 upwards and stopping at 114 (the slot's
// own number, not the face the windows use for that index).
std::array<PreviewSlot, PreviewSlots> previewSlots(const QString& skinFile);

// The picture of a slot, by the rule every face follows: "none" or a
// picture file that cannot be read gives the fallback; an empty entry gives
// no picture.
QPixmap previewPicture(const PreviewSlot& slot);

} // namespace optionsview
