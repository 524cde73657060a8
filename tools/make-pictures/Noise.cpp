/*
 * Makes tileable gradient noise: each lattice corner gets a pseudo-random direction from a hash of
 * its wrapped coordinates and the seed, and a point's value blends the four corners' dot products
 * with a smooth fade. Wrapping the corner coordinates modulo the period makes the corner at the
 * period equal corner 0, so values at u = 0 and u = 1 match. At and Fractal both call Stretched
 * with equal periods; each further octave doubles the periods and halves the weight.
 */
#include "Noise.h"

#include <cmath>
#include <numbers>

namespace Pictures
{
namespace
{

// Multiplies and xor-shifts the corner and the seed into 32 bits; the same three inputs always
// give the same result.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double Fade(double t)
{
    // The curve 6t⁵ − 15t⁴ + 10t³ runs from 0 to 1 with flat ends, so cells join without creases;
    // Fade(0.5) is 0.5.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

int Wrap(int value, int period)
{
    // In C++ the remainder keeps the sign of the left operand, so Wrap(−1, 4) turns −1 into 3.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

} // namespace

double TTileableNoise::Gradient(int x, int y, int periodU, int periodV, double dx, double dy) const
{
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(Wrap(x, periodU)),
                                 static_cast<std::uint32_t>(Wrap(y, periodV)), m_seed);
    // The low 16 bits of the hash choose an angle in [0, 2π), and the corner's gradient is the
    // unit vector at that angle.
    const double angle = (h & 0xffffu) / 65536.0 * 2.0 * std::numbers::pi;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

double TTileableNoise::At(double u, double v, int period) const
{
    return Stretched(u, v, period, period, 1);
}

double TTileableNoise::Fractal(double u, double v, int period, int octaves) const
{
    return Stretched(u, v, period, period, octaves);
}

double TTileableNoise::Stretched(double u, double v, int periodU, int periodV, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    for (int octave = 0; octave < octaves; ++octave)
    {
        // With u = 0.3 and a period of 4, x is 1.2, so x0 = 1 and dx = 0.2; at x0 = 3 the
        // neighbour 4 wraps to corner 0.
        const double x = u * periodU;
        const double y = v * periodV;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double dx = x - x0;
        const double dy = y - y0;
        const double top =
            std::lerp(Gradient(x0, y0, periodU, periodV, dx, dy),
                      Gradient(x0 + 1, y0, periodU, periodV, dx - 1.0, dy), Fade(dx));
        const double bottom =
            std::lerp(Gradient(x0, y0 + 1, periodU, periodV, dx, dy - 1.0),
                      Gradient(x0 + 1, y0 + 1, periodU, periodV, dx - 1.0, dy - 1.0), Fade(dx));
        // The weights run 1, 0.5, 0.25 and so on, so each octave adds finer detail that matters
        // less.
        sum += weight * std::lerp(top, bottom, Fade(dy));
        weight *= 0.5;
        periodU *= 2;
        periodV *= 2;
    }
    return sum;
}

} // namespace Pictures
