// The Extras page button's two built-in faces.
#include <QImage>
#include <gtest/gtest.h>

static void initExtrasResources()
{
    Q_INIT_RESOURCE(gridelle);
}

namespace {

int brightRed(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            count += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return count;
}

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
    EXPECT_GT(brightRed(pressed), 4 * brightRed(normal) + 100);
}

} // namespace
