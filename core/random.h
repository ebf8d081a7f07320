// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own random numbers: the same seed gives the same numbers with every
// compiler and standard library, which the distributions of <random> do not promise.
//
// The generator is xoshiro256** (Blackman and Vigna), seeded through splitmix64; a
// uniform deviate takes the top 53 bits, a normal deviate comes from two uniform ones
// by the Box–Muller transform. Only integer arithmetic and the correctly rounded sqrt
// decide the uniform numbers; the normal ones also go through log and cos, whose last
// bit a maths library may round differently, which moves a value rounded afterwards to
// 0.1 mgon or 1 mm only when it lies within that bit of a rounding boundary.
//
// Nothing here knows about Qt.
#pragma once

#include <cmath>
#include <cstdint>

namespace rng {

/// splitmix64: one step from the state, which it advances.
inline std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) {
        for (std::uint64_t& word : s_)
            word = splitmix64(seed);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    /// Uniform in [0, 1), a multiple of 2⁻⁵³.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

    /// A standard normal deviate (mean 0, standard deviation 1).
    double normal() {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        double u1 = uniform();
        while (u1 <= 0)
            u1 = uniform();
        const double u2 = uniform();
        const double r = std::sqrt(-2.0 * std::log(u1));
        const double angle = 6.283185307179586 * u2;
        spare_ = r * std::sin(angle);
        hasSpare_ = true;
        return r * std::cos(angle);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t s_[4] = {};
    double spare_ = 0;
    bool hasSpare_ = false;
};

} // namespace rng
