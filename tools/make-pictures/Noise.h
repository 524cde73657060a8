#pragma once

#include <cstdint>

namespace Pictures
{

// Gradient noise over the unit square that wraps around at its edges, so that textures made
// from it tile without seams.
class TTileableNoise
{
public:
    explicit TTileableNoise(std::uint32_t seed)
        : m_seed(seed)
    {
    }

    // Noise at (u, v) of the unit square on a lattice of period × period cells; about −0.7..0.7.
    double At(double u, double v, int period) const;

    // Octaves of At, each with twice the period and half the weight of the one before.
    double Fractal(double u, double v, int period, int octaves) const;

    // Like Fractal, but with separate periods across and along, for streaks and grain.
    double Stretched(double u, double v, int periodU, int periodV, int octaves) const;

private:
    double Gradient(int x, int y, int periodU, int periodV, double dx, double dy) const;

    std::uint32_t m_seed;
};

} // namespace Pictures
