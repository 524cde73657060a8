#include "widgets/DesignedFonts.h"

#include <array>
#include <utility>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QtEndian>

namespace
{
struct TFace
{
    const char* Resource;
    // A bold face whose outlines are no heavier than the regular face's: see MarkedSemiBold.
    bool ThinBold;
};

constexpr std::array<TFace, 4> Faces = {{
    {":/fonts/LiberationSans-Regular.ttf", false},
    {":/fonts/LiberationSans-Bold.ttf", false},
    {":/fonts/tahoma.ttf", false},
    {":/fonts/tahomabd.ttf", true},
}};

struct TSubstitution
{
    const char* Designed;
    const char* Served;
};

// Liberation Sans has Arial's widths. Tahoma was drawn to MS Sans Serif's widths at the window's
// 11-pixel size; unlike the bitmap-only free MS Sans Serif it scales and has a bold face.
constexpr std::array<TSubstitution, 2> Substitutions = {{
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Tahoma"},
}};

// Places in a TrueType file: its table directory and the OS/2 table's weight and style bits.
constexpr qsizetype TableCountOffset = 4;
constexpr qsizetype TableDirectoryOffset = 12;
constexpr qsizetype TableRecordSize = 16;
constexpr qsizetype TableOffsetInRecord = 8;
constexpr qsizetype WeightClassOffset = 4;
constexpr qsizetype SelectionOffset = 62;
constexpr quint16 SelectionBold = 0x20;
constexpr quint16 SemiBoldWeight = 600;

// Marked as a lighter face, a thin bold face is thickened by the text renderer when bold text is
// asked for, and its advances stay those of a bold face.
QByteArray MarkedSemiBold(QByteArray face)
{
    if (face.size() < TableDirectoryOffset)
        return face;
    const int tableCount = qFromBigEndian<quint16>(face.constData() + TableCountOffset);
    for (int table = 0; table < tableCount; ++table)
    {
        const qsizetype record = TableDirectoryOffset + table * TableRecordSize;
        if (face.size() < record + TableRecordSize)
            break;
        if (face.mid(record, 4) != "OS/2")
            continue;
        const qsizetype os2 =
            qFromBigEndian<quint32>(face.constData() + record + TableOffsetInRecord);
        if (face.size() < os2 + SelectionOffset + 2)
            break;
        qToBigEndian<quint16>(SemiBoldWeight, face.data() + os2 + WeightClassOffset);
        const auto selection = qFromBigEndian<quint16>(face.constData() + os2 + SelectionOffset);
        qToBigEndian<quint16>(selection & ~SelectionBold, face.data() + os2 + SelectionOffset);
        break;
    }
    return face;
}

bool RegisterFace(const TFace& face)
{
    QFile file(QString::fromLatin1(face.Resource));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    if (face.ThinBold)
        data = MarkedSemiBold(std::move(data));
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}
} // namespace

bool LoadDesignedFonts()
{
    // Also when the resources sit in a static library, whose registration the linker may drop.
    Q_INIT_RESOURCE(fonts);
    bool allLoaded = true;
    for (const TFace& face : Faces)
        allLoaded = RegisterFace(face) && allLoaded;
    for (const TSubstitution& substitution : Substitutions)
        QFont::insertSubstitution(QString::fromLatin1(substitution.Designed),
                                  QString::fromLatin1(substitution.Served));
    return allLoaded;
}

QFont CanvasFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}
