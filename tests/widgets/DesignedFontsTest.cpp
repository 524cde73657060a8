// The program's own fonts serve the families the layouts name, whatever the machine has
// installed; the test program loads them at its start as the game does.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
struct TServedFamily
{
    const char* Designed;
    bool Bold;
    const char* Served;
};

QFont Font(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The darkness of the text drawn black on white, summed over its pixels.
double Ink(const QFont& font, const QString& text)
{
    QImage image(200, 30, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(5, 20, text);
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - line[x];
    }
    return ink;
}
} // namespace

TEST(DesignedFonts, ServeEveryDesignedFamilyAndWeight)
{
    constexpr TServedFamily Rows[] = {
        {"Arial", false, "Liberation Sans"}, {"Arial", true, "Liberation Sans"},
        {"Tahoma", false, "Tahoma"},         {"Tahoma", true, "Tahoma"},
        {"MS Sans Serif", false, "Tahoma"},  {"MS Sans Serif", true, "Tahoma"},
    };
    for (const TServedFamily& row : Rows)
    {
        const QFontInfo served(Font(row.Designed, 13, row.Bold));
        EXPECT_EQ(served.family(), QString::fromLatin1(row.Served))
            << row.Designed << (row.Bold ? " bold" : "");
        EXPECT_EQ(served.bold(), row.Bold) << row.Designed;
    }
}

TEST(DesignedFonts, BoldTahomaIsDrawnHeavierAndSetWider)
{
    // The bold face's own outlines are as thin as the regular ones; the renderer must thicken
    // them, and the bold face's wider advances must stay.
    const QString caption = QStringLiteral("Spielverlauf sichern");
    const QFont regular = Font("Tahoma", 13, false);
    const QFont bold = Font("Tahoma", 13, true);
    const double regularInk = Ink(regular, caption);
    const double boldInk = Ink(bold, caption);
    EXPECT_GT(boldInk, 1.3 * regularInk);
    EXPECT_GT(QFontMetrics(bold).horizontalAdvance(caption),
              QFontMetrics(regular).horizontalAdvance(caption) * 11 / 10);
}
