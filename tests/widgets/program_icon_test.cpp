#include "widgets/Faces.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

// Desktops ask the window icon for the size they show; each must be drawn at
// that size, not scaled from another one.
TEST(ProgramIcon, CarriesEveryDrawnSizeAsItsOwnPicture)
{
    const QIcon icon = ui::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QSize wanted(size, size);
        EXPECT_TRUE(sizes.contains(wanted));
        const QImage drawn(QStringLiteral(":/icon/%1.png").arg(size));
        ASSERT_EQ(drawn.size(), wanted);
        const QImage shown = icon.pixmap(wanted).toImage().convertToFormat(drawn.format());
        EXPECT_EQ(shown, drawn);
    }
}
