// The Extras page button's two built-in faces.
#include "support/Colours.h"

#include <QImage>
#include <gtest/gtest.h>

static void initExtrasResources()
{
    Q_INIT_RESOURCE(gridelle);
}

namespace {

TEST(ExtrasFaces, NormalAndPressedLikeTheOtherButtons)
{
    initExtrasResources();
    const QImage normal(":/pictures/132.bmp"), pressed(":/pictures/133.bmp");
    for (const QImage* face : {&normal, &pressed}) {
        ASSERT_EQ(face->size(), QSize(82, 21));
        EXPECT_GT(face->colorCount(), 0);
        EXPECT_LE(face->colorCount(), 16);
    }
    // Pressed is the bright one, as with General (116 and 130).
    EXPECT_GT(colours::brightRedPixels(pressed), 4 * colours::brightRedPixels(normal) + 100);
}

} // namespace
