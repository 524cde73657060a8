/*
 * Checks the board's painting through pixels grabbed from the offscreen fixture. A fresh board is
 * 368 pixels square, with 40-pixel squares inside a 24-pixel border; light squares are silver and
 * dark squares gray. Each test changes one setting (orientation, textures, piece set, border,
 * coordinates, lines, size) and compares colours at computed points, often on a 536-pixel board
 * whose squares are 61 pixels. Several tests depend on PaintControl to normalise the size. Others
 * depend on textures being tiled from the control's origin rather than restarting on each square.
 */
#include "BoardFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace
{
// The bare colours of a light and a dark square on the default board.
const QColor Silver(192, 192, 192);
const QColor Gray(128, 128, 128);

// A texture in which every pixel tells its own position.
QPixmap PositionTexture()
{
    // Red is x × 12 and green is y × 12, at most 228, so any drawn pixel shows which texel it came
    // from.
    QImage texture(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            texture.setPixelColor(x, y, QColor(x * 12, y * 12, 77));
    return QPixmap::fromImage(texture);
}
} // namespace

TEST_F(TBoardFixture, FreshBoardIsSquareWithBuiltInPieces)
{
    // 368 = 8 × 40 + 2 × 24: eight 40-pixel squares and a 24-pixel border on each side.
    EXPECT_EQ(Board->size(), QSize(368, 368));
    EXPECT_EQ(Board->PieceSize, 40);
    EXPECT_EQ(Board->SizeOfSquare(), 40);
    EXPECT_TRUE(Board->Version().isEmpty());
    EXPECT_FALSE(Board->Thinking());
    Board->SetResizeMinSize(5000);
    // The request of 5000 is clamped to 1000.
    EXPECT_EQ(Board->ResizeMinSize(), 1000);
}

TEST_F(TBoardFixture, SquareColoursInBothOrientations)
{
    // An empty board, so every square centre shows the bare square colour.
    Board->SetPosition(std::string(64, ' '));
    for (const bool whiteOnTop : {false, true})
    {
        SCOPED_TRACE(whiteOnTop ? "white on top" : "white below");
        Board->SetWhiteOnTop(whiteOnTop);
        const QImage shot = Shot();
        // The top-left square is light either way; a8, h1 and e4 are light, a1, h8 and e5 dark.
        EXPECT_EQ(shot.pixelColor(24 + 20, 24 + 20), Silver);
        for (const Square light : {Square::A8, Square::H1, Square::E4})
            EXPECT_EQ(shot.pixelColor(CentreOf(light)), Silver) << SquareName(light);
        for (const Square dark : {Square::A1, Square::H8, Square::E5})
            EXPECT_EQ(shot.pixelColor(CentreOf(dark)), Gray) << SquareName(dark);
    }
    // The loop ends with White on top, so the top-left playing pixel (24, 24) belongs to H1.
    EXPECT_EQ(Board->SquareAt(24, 24), Square::H1);
}

TEST_F(TBoardFixture, SquareAtFollowsTheGeometry)
{
    Board->resize(536, 536);
    Board->PaintControl();
    // (536 − 48) / 8 = 61.
    ASSERT_EQ(Board->SizeOfSquare(), 61);
    EXPECT_EQ(Board->SquareAt(24, 24), Square::A8);
    // 511 = 24 + 8 × 61 − 1 is the last playing pixel; 512 and 23 fall in the border.
    EXPECT_EQ(Board->SquareAt(511, 511), Square::H1);
    EXPECT_EQ(Board->SquareAt(23, 100), Square::None);
    EXPECT_EQ(Board->SquareAt(512, 100), Square::None);
}

TEST_F(TBoardFixture, TextureRunsThroughAllSquaresOfItsColour)
{
    Board->SetPosition(std::string(64, ' '));
    Board->resize(536, 536);
    Board->SetSquareDark(PositionTexture());
    ASSERT_EQ(Board->SizeOfSquare(), 61);
    const QImage shot = Shot();
    const QImage texture = PositionTexture().toImage();
    int darkSquares = 0;
    for (int q = 1; q <= 64; ++q)
    {
        const auto square = static_cast<Square>(q);
        // The point is taken off-centre so that it lands on differing texels; its expected colour
        // is read at (x mod 20, y mod 20), which holds only if the texture is tiled from the
        // control's origin across all dark squares.
        const QPoint at = CentreOf(square) + QPoint(3, -7);
        const QColor expected = TChessBrd::IsLightSquare(square)
                                    ? Silver
                                    : texture.pixelColor(at.x() % 20, at.y() % 20);
        EXPECT_EQ(shot.pixelColor(at), expected) << SquareName(square);
        darkSquares += TChessBrd::IsLightSquare(square) ? 0 : 1;
    }
    EXPECT_EQ(darkSquares, 32);
}

TEST_F(TBoardFixture, PieceIsDrawnAtItsOffset)
{
    // 160 / 4 gives 40-pixel rows, and 240 is six pieces of 40.
    Board->SetCustomPieceSet(SolidPieceSet(240, 160));
    Board->resize(536, 536);
    Board->PaintControl();
    // 61-pixel squares and 40-pixel pieces: 10 pixels in from the square's corner.
    const QRect a1 = Board->SquareRect(Square::A1);
    const QImage shot = Shot();
    // With 61-pixel squares and 40-pixel pieces, the piece covers offsets 10 to 49, exactly 40
    // pixels, so offsets 9 and 50 must not be red.
    EXPECT_EQ(shot.pixelColor(a1.topLeft() + QPoint(10, 10)), Qt::red);
    EXPECT_EQ(shot.pixelColor(a1.topLeft() + QPoint(49, 49)), Qt::red);
    EXPECT_NE(shot.pixelColor(a1.topLeft() + QPoint(9, 30)), Qt::red);
    EXPECT_NE(shot.pixelColor(a1.topLeft() + QPoint(50, 30)), Qt::red);
    // The black king sits in the blue row of the set.
    EXPECT_EQ(shot.pixelColor(CentreOf(Square::E8)), Qt::blue);
}

TEST_F(TBoardFixture, BuiltInPiecesAreSeeThroughAroundTheirShape)
{
    Board->resize(536, 536);
    Board->PaintControl();
    const QRect a1 = Board->SquareRect(Square::A1);
    const QImage shot = Shot();
    // The corner of the rook's picture shows the square; its middle does not.
    EXPECT_EQ(shot.pixelColor(a1.topLeft() + QPoint(11, 11)), Gray);
    EXPECT_NE(shot.pixelColor(a1.center()), Gray);
}

TEST_F(TBoardFixture, BorderColourAndBitmap)
{
    Board->SetBorderColor(QColor(51, 95, 168));
    // On the fresh board, x 5 lies inside the border, x 0 is the outer frame, x 23 the inner
    // frame, and x 344 = 24 + 320 is the first pixel right of the playing area.
    EXPECT_EQ(PixelAt(5, 100), QColor(51, 95, 168));
    EXPECT_EQ(PixelAt(0, 100), Qt::black) << "outer frame in the line style";
    EXPECT_EQ(PixelAt(23, 100), Qt::black) << "inner frame just outside the playing area";
    EXPECT_EQ(PixelAt(344, 100), Qt::black);
    Board->SetBorderBitmap(PositionTexture());
    const QImage texture = PositionTexture().toImage();
    // The bitmap is tiled from the control's origin: (5, 100) takes texel (5, 100 mod 20 = 0).
    EXPECT_EQ(PixelAt(5, 100), texture.pixelColor(5, 100 % 20));
}

TEST_F(TBoardFixture, CoordinatesAppearOnTheChosenSides)
{
    Board->SetCoordColor(Qt::yellow);
    const auto yellowIn = [this](const QRect& area)
    {
        const QImage shot = Shot();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                // Letters are smoothed: any clearly yellow pixel counts.
                const QColor pixel = shot.pixelColor(x, y);
                count += pixel.red() > 100 && pixel.green() > 100 && pixel.blue() < 60 ? 1 : 0;
            }
        return count;
    };
    // The strip left of the top 40 pixels of rank 8, and the strip above the first file, both
    // inside the 24-pixel border.
    const QRect west(1, 24, 22, 40);
    const QRect north(24, 1, 40, 22);
    EXPECT_EQ(yellowIn(west), 0);
    Board->SetDisplayCoords(static_cast<CoordSet>(DisplayCoords::West));
    EXPECT_GT(yellowIn(west), 0);
    EXPECT_EQ(yellowIn(north), 0);
    Board->SetDisplayCoords(AllCoords);
    EXPECT_GT(yellowIn(north), 0);
    // The east and south strips start at 345, just past the playing area and its inner frame at
    // 344.
    EXPECT_GT(yellowIn(QRect(345, 24, 22, 40)), 0);
    EXPECT_GT(yellowIn(QRect(24, 345, 40, 22)), 0);
}

TEST_F(TBoardFixture, GridLinesOnOffAndNeverWhileReplaying)
{
    Board->SetLineStyle(QPen(Qt::green));
    // Rank 5 is empty: the line between its first two squares shows on a bare square.
    const QPoint onLine(24 + 40, 24 + 3 * 40 + 20);
    EXPECT_EQ(PixelAt(onLine.x(), onLine.y()), Silver);
    Board->SetBoardLines(true);
    EXPECT_EQ(PixelAt(onLine.x(), onLine.y()), Qt::green);
    // The line is one pixel wide; the pixel beside it is plain square.
    EXPECT_EQ(PixelAt(onLine.x() + 1, onLine.y()), Silver);

    // In replay mode, no lines appear, neither from a full paint nor from a direct DrawBoardLines
    // call.
    Board->Game().ReplayMode = true;
    Board->PaintControl();
    EXPECT_EQ(PixelAt(onLine.x(), onLine.y()), Silver);
    Board->DrawBoardLines();
    EXPECT_EQ(PixelAt(onLine.x(), onLine.y()), Silver);
    Board->Game().ReplayMode = false;
    Board->PaintControl();
    EXPECT_EQ(PixelAt(onLine.x(), onLine.y()), Qt::green);
}

TEST_F(TBoardFixture, SizeIsNormalisedByThePaint)
{
    Board->SetSizeOfSquare(61);
    // Only the width changes: 8 × 61 + 48 = 536, while the height stays 368.
    EXPECT_EQ(Board->size(), QSize(536, 368));
    Board->PaintControl();
    // The paint squares the control from the mean of its sides: (536 + 368) / 2 = 452, and (452 −
    // 48) / 8 = 50.5, giving 50, so 8 × 50 + 48 = 448.
    EXPECT_EQ(Board->SizeOfSquare(), 50);
    EXPECT_EQ(Board->size(), QSize(448, 448));
    Board->resize(536, 536);
    Board->PaintControl();
    EXPECT_EQ(Board->SizeOfSquare(), 61);
}

TEST_F(TBoardFixture, CustomPieceSetMustHaveTheRightShape)
{
    // The accepted sets in these tests have a width of six times a quarter of their height
    // (240×160 and 300×200); 300×180 is refused, so the built-in 40-pixel set stays.
    Board->SetCustomPieceSet(SolidPieceSet(300, 180));
    EXPECT_EQ(Board->PieceSize, 40);
    EXPECT_TRUE(Board->CustomPieceSet().isNull());
    Board->SetCustomPieceSet(SolidPieceSet(300, 200));
    EXPECT_EQ(Board->PieceSize, 50);
    QPixmap king;
    // A 50-pixel set yields 50-pixel pictures; number 11 is blue, which is the black pieces' row.
    Board->GetPieceBitmap(11, &king);
    EXPECT_EQ(king.size(), QSize(50, 50));
    EXPECT_EQ(king.toImage().pixelColor(25, 25), Qt::blue);
    QPixmap untouched;
    Board->GetPieceBitmap(12, &untouched);
    EXPECT_TRUE(untouched.isNull());
    // Called with no output pixmap, it must simply return.
    Board->GetPieceBitmap(0, nullptr);
    // An empty image goes back to the built-in 40-pixel pieces.
    Board->SetCustomPieceSet(QImage());
    EXPECT_EQ(Board->PieceSize, 40);
}

TEST_F(TBoardFixture, SavedPicturesNeverOverwriteEachOther)
{
    Board->SetBorderColor(Qt::red);
    const QString first = Board->SaveBoardPicture();
    // Two saves in a row must get distinct file names, each starting with '~' and ending in
    // ".BMP"; the files are removed after checking.
    const QString second = Board->SaveBoardPicture();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& name : {first, second})
    {
        EXPECT_TRUE(QFileInfo(name).fileName().startsWith('~')) << name.toStdString();
        EXPECT_TRUE(name.endsWith(".BMP")) << name.toStdString();
        const QImage loaded(name, "BMP");
        ASSERT_EQ(loaded.size(), QSize(368, 368));
        EXPECT_EQ(loaded.pixelColor(5, 100), Qt::red);
        QFile::remove(name);
    }
}

TEST_F(TBoardFixture, ShowPositionRepaintsOnlyWhatDiffers)
{
    // Wipe two pawns off the picture only; the earlier position differs from the board on e2.
    Board->DrawSquare(Square::E2);
    Board->DrawSquare(Square::D2);
    std::string earlier = Board->Position();
    // The Position string is indexed from 0, hence the -1.
    earlier[SquareIndex(Square::E2) - 1] = ' ';
    Board->ShowPosition(earlier);
    // e2, where the strings differ, is repainted and is no longer bare; d2, where they agree,
    // keeps its wiped gray.
    EXPECT_NE(PixelAt(CentreOf(Square::E2).x(), CentreOf(Square::E2).y()), Silver);
    EXPECT_EQ(PixelAt(CentreOf(Square::D2).x(), CentreOf(Square::D2).y()), Gray);
}
