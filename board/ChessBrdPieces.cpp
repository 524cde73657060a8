// The piece pictures: cutting a piece set into masked pictures, and the board's saved picture.
#include "board/ChessBrd.h"

#include <string_view>

#include <QDir>
#include <QTemporaryFile>

namespace
{
// A letter's position here picks its picture: position / 6 is the colour row pair (uppercase 0,
// lowercase 1), position % 6 the column.
constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// One cell of the set with its mask turned into transparency: black mask pixels are opaque.
QImage MaskedPicture(const QImage& set, int column, int pictureRow, int size)
{
    QImage picture = set.copy(column * size, pictureRow * size, size, size)
                         .convertToFormat(QImage::Format_ARGB32);
    // Each picture row has its mask in the row directly beneath it.
    const QImage mask = set.copy(column * size, (pictureRow + 1) * size, size, size);
    for (int y = 0; y < size; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        // A mask pixel darker than mid-grey makes the piece pixel opaque; any lighter one makes it
        // fully transparent.
        for (int x = 0; x < size; ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]),
                            qGray(maskLine[x]) < 128 ? 255 : 0);
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

bool TChessBrd::IsValidPieceSet(const QImage& set)
{
    // The 3:2 shape means six columns by four rows of square cells, e.g. 384 by 256 gives 64-pixel
    // cells.
    return !set.isNull() && set.width() > 0 && set.height() > 0 &&
           set.width() * 2 == set.height() * 3;
}

void TChessBrd::BuildPieceImages()
{
    // A custom set of the wrong shape falls back to the built-in set.
    const QImage& chosen = IsValidPieceSet(m_CustomPieceSet) ? m_CustomPieceSet : m_BuiltInPieceSet;
    const QImage set = chosen.convertToFormat(QImage::Format_RGB32);
    // A set under four pixels high gives size 0, and every picture is then empty.
    PieceSize = set.height() / 4;
    for (int colour = 0; colour < 2; ++colour)
    {
        for (int kind = 0; kind < 6; ++kind)
        {
            const int index = colour * 6 + kind;
            // Colour c takes picture row 2c, with its masks in row 2c + 1.
            m_PieceImages[static_cast<std::size_t>(index)] =
                PieceSize > 0 ? MaskedPicture(set, kind, 2 * colour, PieceSize) : QImage();
            PieceImageIndex[static_cast<std::size_t>(colour)][static_cast<std::size_t>(kind)] =
                index;
        }
    }
}

int TChessBrd::ImageIndexOf(char piece) const
{
    const std::size_t p = PieceLetters.find(piece);
    // Any character outside the twelve letters gives -1, which the drawing code treats as no
    // picture.
    if (piece == '\0' || p == std::string_view::npos)
        return -1;
    return PieceImageIndex[p / 6][p % 6];
}

void TChessBrd::GetPieceBitmap(int index, QPixmap* bitmap) const
{
    // A null target or an index out of range leaves the target untouched.
    if (bitmap == nullptr || index < 0 || index >= static_cast<int>(m_PieceImages.size()))
        return;
    *bitmap = QPixmap::fromImage(m_PieceImages[static_cast<std::size_t>(index)]);
}

QString TChessBrd::SaveBoardPicture()
{
    EnsureCanvas();
    // The file is created exclusively under a fresh name, so no existing file is overwritten.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/~XXXXXX.BMP"));
    // The file stays after this object goes, so the caller owns it.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    if (!m_canvas.save(&file, "BMP") || !file.flush())
    {
        // A failed write deletes the partial file and gives an empty name.
        file.remove();
        return {};
    }
    return file.fileName();
}
