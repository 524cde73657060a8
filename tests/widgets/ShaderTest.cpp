// Gradient panel: 128 bands, their colours and lengths, the mirror halves.
#include "widgets/Shader.h"

#include <cmath>

#include <QImage>

#include <gtest/gtest.h>

namespace
{
QImage Paint(TShader& shader)
{
    return shader.grab().toImage();
}
} // namespace

TEST(Shader, DrawsBandsOfSixPixelsAcrossA658PixelPanel)
{
    TShader shader;
    shader.resize(658, 40);
    shader.SetDirection(true); // blue to black, left to right
    const QImage image = Paint(shader);
    // Band n starts at n × 658 / 128 (rounded) in the colour 255 - n × 255 / 128 (rounded).
    const struct
    {
        int n;
        int start;
        int blue;
    } bands[] = {{0, 0, 255}, {1, 5, 253}, {2, 10, 251}, {64, 329, 127}, {127, 653, 2}};
    for (const auto& band : bands)
    {
        SCOPED_TRACE(band.n);
        EXPECT_EQ(image.pixelColor(band.start, 20), QColor(0, 0, band.blue));
        // Six pixels long: the fifth after the start still belongs to it unless the next band
        // already starts there (neighbours overlap by up to one pixel).
        EXPECT_EQ(image.pixelColor(band.start + 4, 20), QColor(0, 0, band.blue));
    }
    EXPECT_EQ(image.pixelColor(657, 20), QColor(0, 0, 2));
    EXPECT_EQ(image.pixelColor(657, 0), image.pixelColor(657, 39)); // bands run top to bottom
}

TEST(Shader, MirrorFillsTheSecondHalfWithItsOwnGradient)
{
    TShader shader;
    shader.resize(50, 512); // halves of 256 pixels: band n starts at 2n
    shader.SetFromColor(QColor(190, 202, 227));
    shader.SetToColor(QColor(51, 95, 168));
    shader.SetFromColorMirror(QColor(255, 0, 0));
    shader.SetToColorMirror(QColor(0, 255, 0));
    const QImage image = Paint(shader);
    EXPECT_EQ(image.pixelColor(25, 0), QColor(190, 202, 227));
    EXPECT_EQ(image.pixelColor(25, 255), QColor(52, 96, 168)); // band 127 of the first half
    EXPECT_EQ(image.pixelColor(25, 256), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(25, 511).green(), 253);
}

TEST(Shader, StepsChangeNothingOnScreen)
{
    TShader shader;
    shader.resize(120, 30);
    const QImage before = Paint(shader);
    shader.SetSteps(1000);
    EXPECT_EQ(shader.Steps(), 1000);
    EXPECT_EQ(Paint(shader), before);
}
