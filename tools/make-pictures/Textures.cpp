/*
 * Generates the board and panel textures pixel by pixel from noise: three 256-pixel marble tiles
 * and three brushed wallpapers 128 pixels wide. Every pixel is sampled at u and v in 0..1 across
 * the tile, and each texture uses its own fixed seeds.
 */
#include "Textures.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QColor>

namespace Pictures
{
namespace
{

constexpr int SquareTile = 256;
constexpr int PanelTile = 128;

// Parameters of one marble. The colours are mixed in the order base, cloud, vein; the integer wave
// counts set how many vein bands cross the tile each way; the remaining fields scale the
// turbulence, the vein colour and the grain.
struct TMarble
{
    QColor Base;
    QColor Cloud;
    QColor Vein;
    double VeinStrength;
    int WaveU;
    int WaveV;
    double Turbulence;
    double Grain;
    std::uint32_t Seed;
};

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(std::lerp(a.redF(), b.redF(), t)),
                            static_cast<float>(std::lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(std::lerp(a.blueF(), b.blueF(), t)));
}

// Adds amount to each 0..255 channel, rounded and clamped, so a negative amount darkens.
QColor Lighter(const QColor& colour, double amount)
{
    const auto shift = [amount](int channel)
    { return std::clamp(static_cast<int>(std::lround(channel + amount)), 0, 255); };
    return QColor(shift(colour.red()), shift(colour.green()), shift(colour.blue()));
}

// Clouded stone crossed by thin veins; the veins follow a wave that wraps around the tile.
QImage Marble(int size, const TMarble& marble)
{
    const TTileableNoise clouds(marble.Seed);
    const TTileableNoise flow(marble.Seed + 1);
    const TTileableNoise grain(marble.Seed + 2);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const double u = static_cast<double>(x) / size;
            const double v = static_cast<double>(y) / size;
            QColor colour = Mix(marble.Base, marble.Cloud, 0.5 + 1.1 * clouds.Fractal(u, v, 2, 6));
            // Main veins, sharp with a soft edge, and fainter veins crossing them.
            const double turbulence = marble.Turbulence * flow.Fractal(u, v, 2, 5);
            // WaveU and WaveV are integers, so moving one full tile in u or v changes the phase by
            // a whole number and the sine meets itself at the edges.
            const double phase = marble.WaveU * u + marble.WaveV * v + turbulence;
            const double wave = 1.0 - std::abs(std::sin(2.0 * std::numbers::pi * phase));
            // wave is 1 on a vein's centre line. The 16th power gives the sharp core and the 4th
            // power the soft edge: wave 0.9 gives 0.7 × 0.185 + 0.3 × 0.656 ≈ 0.33.
            const double vein = 0.7 * std::pow(wave, 16.0) + 0.3 * std::pow(wave, 4.0);
            // The crossing veins also use integer multiples (2 × WaveV and −3 × WaveU), so they
            // wrap too, and the 20th power keeps them thin.
            const double crossPhase =
                2 * marble.WaveV * u - 3 * marble.WaveU * v + 1.4 * turbulence;
            const double cross =
                std::pow(1.0 - std::abs(std::sin(2.0 * std::numbers::pi * crossPhase)), 20.0);
            colour = Mix(colour, marble.Vein, marble.VeinStrength * (vein + 0.45 * cross));
            colour = Lighter(colour, marble.Grain * grain.At(u, v, size / 2));
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// Fine horizontal streaks like brushed metal.
QImage Brushed(int width, int height, const QColor& base, double depth, std::uint32_t seed)
{
    const TTileableNoise streaks(seed);
    const TTileableNoise clouds(seed + 1);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            const double streak = streaks.Stretched(u, v, 2, height / 2, 3);
            const double cloud = clouds.Fractal(u, v, 2, 3);
            image.setPixelColor(x, y, Lighter(base, depth * (streak + 0.6 * cloud)));
        }
    }
    return image;
}

} // namespace

QImage BoardBorderTexture()
{
    // Arguments follow TMarble's field order. Marble also uses Seed + 1 and Seed + 2, and the
    // seeds 11, 23 and 37 keep those derived seeds from overlapping.
    return Marble(SquareTile, {QColor(34, 64, 122), QColor(50, 90, 156), QColor(90, 130, 196), 0.4,
                               1, 2, 0.5, 4.0, 11});
}

QImage LightSquareTexture()
{
    return Marble(SquareTile, {QColor(80, 126, 182), QColor(100, 146, 200), QColor(160, 192, 230),
                               0.34, 2, 1, 0.5, 3.0, 23});
}

QImage DarkSquareTexture()
{
    return Marble(SquareTile, {QColor(78, 82, 92), QColor(98, 102, 112), QColor(138, 144, 156), 0.4,
                               1, 2, 0.5, 3.0, 37});
}

QImage PanelWallpaper()
{
    // Brushed uses seed and seed + 1, so 51, 53 and 57 give three distinct pairs.
    return Brushed(PanelTile, PanelTile, QColor(44, 82, 148), 9.0, 51);
}

QImage MenuWallpaper()
{
    return Brushed(PanelTile, PanelTile, QColor(34, 64, 120), 8.0, 53);
}

QImage HeaderWallpaper()
{
    // The tile is only 27 rows high, the height of the header strip it fills above the board in
    // the window preview.
    return Brushed(PanelTile, 27, QColor(40, 76, 140), 7.0, 57);
}

} // namespace Pictures
