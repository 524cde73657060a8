// Wallpaper panel: the picture's placements, tiling, stretching, auto size and load errors.
#include "widgets/WallPaper.h"

#include <stdexcept>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// Prepared gives the panel this window colour, so any pixel outside a single, non-tiled picture
// should read it.
const QColor Background(Qt::white);
const QColor Marker(Qt::green); // the picture's top-left 2 × 2 pixels
const QColor Body(Qt::red);

// A picture of the given size, red with a green top-left corner, as the bytes of a file.
QByteArray PictureFile(int w, int h, const char* format = "PNG")
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Body);
    // The marker covers pixels 0 and 1 in each direction, so the pixel two right and two down from
    // the picture's corner is always Body.
    QPainter(&image).fillRect(0, 0, 2, 2, Marker);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // When no writer exists for the format, the bytes stay empty, and the format test skips that
    // format.
    image.save(&buffer, format);
    return bytes;
}

// Sets the background, a picture of w × h and the placement on the given panel, then returns that
// panel so a grab can follow in one expression.
TWallPaper& Prepared(TWallPaper& paper, int w, int h, TImagePosition position)
{
    QPalette palette = paper.palette();
    palette.setColor(QPalette::Window, Background);
    paper.setPalette(palette);
    // Every placement row is worked out from this 100 × 80 panel: right edge 100 - 30 = 70, bottom
    // 80 - 20 = 60, centre ((100 - 30) / 2, (80 - 20) / 2) = (35, 30).
    paper.resize(100, 80);
    TAdvImage image;
    image.LoadFromData(PictureFile(w, h));
    paper.SetAdvImage(image);
    paper.SetImagePosition(position);
    return paper;
}

// The name becomes the instance's test name through the generator given last to
// INSTANTIATE_TEST_SUITE_P.
struct PlacementRow
{
    const char* name;
    TImagePosition position;
    int pictureWidth;
    int pictureHeight;
    QPoint at; // where the picture's top-left corner lands
};

class WallPaperPlacement : public ::testing::TestWithParam<PlacementRow>
{
};
} // namespace

TEST_P(WallPaperPlacement, PutsThePictureInPlace)
{
    const PlacementRow& row = GetParam();
    TWallPaper paper;
    const QImage image =
        Prepared(paper, row.pictureWidth, row.pictureHeight, row.position).grab().toImage();
    // Marker at the expected corner and Body two pixels further pin the corner exactly: a picture
    // one pixel off would show Body or background at one of them.
    EXPECT_EQ(image.pixelColor(row.at), Marker);
    EXPECT_EQ(image.pixelColor(row.at + QPoint(2, 2)), Body);
    // Left of and above a single picture lies the background.
    if (row.position != TImagePosition::ipTiled && row.at.x() > 0)
    {
        // Tiled rows skip this check because a neighbouring tile lies there; corners at x = 0 or y
        // = 0 have no pixel beyond them.
        EXPECT_EQ(image.pixelColor(row.at - QPoint(1, 0)), Background);
    }
    if (row.position != TImagePosition::ipTiled && row.at.y() > 0)
    {
        EXPECT_EQ(image.pixelColor(row.at - QPoint(0, 1)), Background);
    }
}

// The 150 × 120 pictures are larger than the panel, so they are expected at (0, 0) rather than at
// a negative offset. Tiles of 30 × 20 start at multiples of 30 and 20: (90, 60) is the fourth
// column and third row, cut to 10 × 20 but still holding its marker.
INSTANTIATE_TEST_SUITE_P(
    Rows, WallPaperPlacement,
    ::testing::Values(
        PlacementRow{"top_left", TImagePosition::ipTopLeft, 30, 20, {0, 0}},
        PlacementRow{"top_right", TImagePosition::ipTopRight, 30, 20, {70, 0}},
        PlacementRow{"bottom_left", TImagePosition::ipBottomLeft, 30, 20, {0, 60}},
        PlacementRow{"bottom_right", TImagePosition::ipBottomRight, 30, 20, {70, 60}},
        PlacementRow{"centre", TImagePosition::ipCenter, 30, 20, {35, 30}},
        PlacementRow{
            "centre_of_a_larger_picture_is_the_corner", TImagePosition::ipCenter, 150, 120, {0, 0}},
        PlacementRow{"larger_picture_at_the_bottom_right_stays_in_the_corner",
                     TImagePosition::ipBottomRight,
                     150,
                     120,
                     {0, 0}},
        PlacementRow{"tiles_second_row_second_column", TImagePosition::ipTiled, 30, 20, {30, 20}},
        PlacementRow{"tiles_cut_at_the_edge", TImagePosition::ipTiled, 30, 20, {90, 60}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WallPaper, StretchesOverTheWholeControl)
{
    TWallPaper paper;
    const QImage image = Prepared(paper, 10, 10, TImagePosition::ipStretched).grab().toImage();
    // Stretching 10 × 10 over 100 × 80 scales by 10 across and 8 down, and (99, 79) is the panel's
    // far corner.
    EXPECT_EQ(image.pixelColor(3, 3), Marker); // 2 × 2 became 20 × 16
    EXPECT_EQ(image.pixelColor(99, 79), Body);
}

TEST(WallPaper, AutoSizeTakesThePictureSize)
{
    TWallPaper paper;
    Prepared(paper, 30, 20, TImagePosition::ipTopLeft);
    // The panel keeps its 100 × 80 until auto size is turned on, and then it takes the picture's
    // 30 × 20.
    EXPECT_EQ(paper.size(), QSize(100, 80));
    paper.SetAutoSize(true);
    EXPECT_EQ(paper.size(), QSize(30, 20));
}

TEST(AdvImage, ReadsTheUsualFormatsAndNamesWhatWentWrong)
{
    for (const char* format : {"BMP", "JPEG", "PNG", "ICO", "GIF"})
    {
        SCOPED_TRACE(format);
        TAdvImage image;
        const QByteArray bytes = PictureFile(16, 16, format);
        if (bytes.isEmpty())
            continue; // no writer for it here; reading is what matters
        image.LoadFromData(bytes);
        EXPECT_FALSE(image.Empty());
        EXPECT_EQ(image.Width(), 16);
    }
    TAdvImage image;
    try
    {
        // ADD_FAILURE is reached only when no exception comes, and the exact text is checked.
        image.LoadFromData(QByteArray());
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Empty image stream created");
    }
    try
    {
        image.LoadFromData(QByteArray("kein Bild, nur Text"));
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Could not load image. Invalid format");
    }
    // After both failed loads the image is still empty.
    EXPECT_TRUE(image.Empty());
    TWallPaper paper;
    // A path that does not exist makes LoadPicture answer false and leaves the panel's image
    // empty.
    EXPECT_FALSE(paper.LoadPicture(QStringLiteral("/nicht/vorhanden.bmp")));
    EXPECT_TRUE(paper.AdvImage().Empty());
}
