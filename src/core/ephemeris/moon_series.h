#pragma once
#include <array>

namespace velor {

// Which power of the eccentricity factor E scales a term: rows with the Sun's
// mean anomaly M once carry E, twice carry E squared.
enum class MoonFactor { one, e, e_squared };

// One term of the Moon's series: coefficient (degrees) times the factor times
// the sine (or, for the parallax, cosine) of d * D + m * M + m_moon * M' + f * F.
struct MoonTerm {
    double coefficient;
    MoonFactor factor;
    int d;
    int m;
    int m_moon;
    int f;
};

// Source: the periodic terms of the Moon's longitude, latitude and parallax
// in J. Meeus, Astronomical Formulae for Calculators (Willmann-Bell), chapter
// on the Moon's position, an abridgement of E. W. Brown's lunar theory (the
// Improved Lunar Ephemeris, 1954), as programmed in P. Duffett-Smith,
// Astronomy with your Personal Computer (Cambridge University Press, 2nd ed.
// 1990), routine MOON. The mean elements and their long-period corrections
// (moon.cpp) come from the same chapter.
// Rows in their published order; each sum runs from the first row to the last.
// Longitude, degrees, sine terms.
static constexpr std::array<MoonTerm, 50> longitude_series = {{
    {6.28875, MoonFactor::one, 0, 0, 1, 0},  // 1
    {1.274018, MoonFactor::one, 2, 0, -1, 0},  // 2
    {0.658309, MoonFactor::one, 2, 0, 0, 0},  // 3
    {0.213616, MoonFactor::one, 0, 0, 2, 0},  // 4
    {-0.185596, MoonFactor::e, 0, 1, 0, 0},  // 5
    {-0.114336, MoonFactor::one, 0, 0, 0, 2},  // 6
    {0.058793, MoonFactor::one, 2, 0, -2, 0},  // 7
    {0.057212, MoonFactor::e, 2, -1, -1, 0},  // 8
    {0.05332, MoonFactor::one, 2, 0, 1, 0},  // 9
    {0.045874, MoonFactor::e, 2, -1, 0, 0},  // 10
    {0.041024, MoonFactor::e, 0, -1, 1, 0},  // 11
    {-0.034718, MoonFactor::one, 1, 0, 0, 0},  // 12
    {-0.030465, MoonFactor::e, 0, 1, 1, 0},  // 13
    {0.015326, MoonFactor::one, 2, 0, 0, -2},  // 14
    {-0.012528, MoonFactor::one, 0, 0, 1, 2},  // 15
    {-0.01098, MoonFactor::one, 0, 0, -1, 2},  // 16
    {0.010674, MoonFactor::one, 4, 0, -1, 0},  // 17
    {0.010034, MoonFactor::one, 0, 0, 3, 0},  // 18
    {0.008548, MoonFactor::one, 4, 0, -2, 0},  // 19
    {-0.00791, MoonFactor::e, 2, 1, -1, 0},  // 20
    {-0.006783, MoonFactor::e, 2, 1, 0, 0},  // 21
    {0.005162, MoonFactor::one, -1, 0, 1, 0},  // 22
    {0.005, MoonFactor::e, 1, 1, 0, 0},  // 23
    {0.003862, MoonFactor::one, 4, 0, 0, 0},  // 24
    {0.004049, MoonFactor::e, 2, -1, 1, 0},  // 25
    {0.003996, MoonFactor::one, 2, 0, 2, 0},  // 26
    {0.003665, MoonFactor::one, 2, 0, -3, 0},  // 27
    {0.002695, MoonFactor::e, 0, -1, 2, 0},  // 28
    {0.002602, MoonFactor::one, -2, 0, 1, -2},  // 29
    {0.002396, MoonFactor::e, 2, -1, -2, 0},  // 30
    {-0.002349, MoonFactor::one, 1, 0, 1, 0},  // 31
    {0.002249, MoonFactor::e_squared, 2, -2, 0, 0},  // 32
    {-0.002125, MoonFactor::e, 0, 1, 2, 0},  // 33
    {-0.002079, MoonFactor::e_squared, 0, 2, 0, 0},  // 34
    {0.002059, MoonFactor::e_squared, 2, -2, -1, 0},  // 35
    {-0.001773, MoonFactor::one, 2, 0, 1, -2},  // 36
    {-0.001595, MoonFactor::one, 2, 0, 0, 2},  // 37
    {0.00122, MoonFactor::e, 4, -1, -1, 0},  // 38
    {-0.00111, MoonFactor::one, 0, 0, 2, 2},  // 39
    {0.000892, MoonFactor::one, -3, 0, 1, 0},  // 40
    {-0.000811, MoonFactor::e, 2, 1, 1, 0},  // 41
    {0.000761, MoonFactor::e, 4, -1, -2, 0},  // 42
    {0.000704, MoonFactor::e_squared, -2, -2, 1, 0},  // 43
    {0.000693, MoonFactor::e, 2, 1, -2, 0},  // 44
    {0.000598, MoonFactor::e, 2, -1, 0, -2},  // 45
    {0.00055, MoonFactor::one, 4, 0, 1, 0},  // 46
    {0.000538, MoonFactor::one, 0, 0, 4, 0},  // 47
    {0.000521, MoonFactor::e, 4, -1, 0, 0},  // 48
    {0.000486, MoonFactor::one, -1, 0, 2, 0},  // 49
    {0.000717, MoonFactor::e_squared, 0, -2, 1, 0},  // 50
}};

// Latitude, degrees, sine terms.
static constexpr std::array<MoonTerm, 45> latitude_series = {{
    {5.128189, MoonFactor::one, 0, 0, 0, 1},  // 1
    {0.280606, MoonFactor::one, 0, 0, 1, 1},  // 2
    {0.277693, MoonFactor::one, 0, 0, 1, -1},  // 3
    {0.173238, MoonFactor::one, 2, 0, 0, -1},  // 4
    {0.055413, MoonFactor::one, 2, 0, -1, 1},  // 5
    {0.046272, MoonFactor::one, 2, 0, -1, -1},  // 6
    {0.032573, MoonFactor::one, 2, 0, 0, 1},  // 7
    {0.017198, MoonFactor::one, 0, 0, 2, 1},  // 8
    {0.009267, MoonFactor::one, 2, 0, 1, -1},  // 9
    {0.008823, MoonFactor::one, 0, 0, 2, -1},  // 10
    {0.008247, MoonFactor::e, 2, -1, 0, -1},  // 11
    {0.004323, MoonFactor::one, 2, 0, -2, -1},  // 12
    {0.0042, MoonFactor::one, 2, 0, 1, 1},  // 13
    {0.003372, MoonFactor::e, -2, -1, 0, 1},  // 14
    {0.002472, MoonFactor::e, 2, -1, -1, 1},  // 15
    {0.002222, MoonFactor::e, 2, -1, 0, 1},  // 16
    {0.002072, MoonFactor::e, 2, -1, -1, -1},  // 17
    {0.001877, MoonFactor::e, 0, -1, 1, 1},  // 18
    {0.001828, MoonFactor::one, 4, 0, -1, -1},  // 19
    {-0.001803, MoonFactor::e, 0, 1, 0, 1},  // 20
    {-0.00175, MoonFactor::one, 0, 0, 0, 3},  // 21
    {0.00157, MoonFactor::e, 0, -1, 1, 1},  // 22
    {-0.001487, MoonFactor::one, 1, 0, 0, 1},  // 23
    {-0.001481, MoonFactor::e, 0, 1, 1, 1},  // 24
    {0.001417, MoonFactor::e, 0, -1, -1, 1},  // 25
    {0.00135, MoonFactor::e, 0, -1, 0, 1},  // 26
    {0.00133, MoonFactor::one, -1, 0, 0, 1},  // 27
    {0.001106, MoonFactor::one, 0, 0, 3, 1},  // 28
    {0.00102, MoonFactor::one, 4, 0, 0, -1},  // 29
    {0.000833, MoonFactor::one, 4, 0, -1, 1},  // 30
    {0.000781, MoonFactor::one, 0, 0, 1, -3},  // 31
    {0.00067, MoonFactor::one, 4, 0, -2, 1},  // 32
    {0.000606, MoonFactor::one, 2, 0, 0, -3},  // 33
    {0.000597, MoonFactor::one, 2, 0, 2, -1},  // 34
    {0.000492, MoonFactor::e, 2, -1, 1, -1},  // 35
    {0.00045, MoonFactor::one, -2, 0, 2, -1},  // 36
    {0.000439, MoonFactor::one, 0, 0, 3, -1},  // 37
    {0.000423, MoonFactor::one, 2, 0, 2, 1},  // 38
    {0.000422, MoonFactor::one, 2, 0, -3, -1},  // 39
    {-0.000367, MoonFactor::e, 2, 1, -1, 1},  // 40
    {-0.000353, MoonFactor::e, 2, 1, 0, 1},  // 41
    {0.000331, MoonFactor::one, 4, 0, 0, 1},  // 42
    {0.000317, MoonFactor::e, 2, -1, 1, 1},  // 43
    {0.000306, MoonFactor::e_squared, 2, -2, 0, -1},  // 44
    {-0.000283, MoonFactor::one, 0, 0, 1, 3},  // 45
}};

// Parallax, degrees, cosine terms. The sum starts from row 1 plus the constant
// 0.950724 and then adds rows 2 to 30.
static constexpr std::array<MoonTerm, 30> parallax_series = {{
    {0.051818, MoonFactor::one, 0, 0, 1, 0},  // 1
    {0.009531, MoonFactor::one, 2, 0, -1, 0},  // 2
    {0.007843, MoonFactor::one, 2, 0, 0, 0},  // 3
    {0.002824, MoonFactor::one, 0, 0, 2, 0},  // 4
    {0.000857, MoonFactor::one, 2, 0, 1, 0},  // 5
    {0.000533, MoonFactor::e, 2, -1, 0, 0},  // 6
    {0.000401, MoonFactor::e, 2, -1, -1, 0},  // 7
    {0.00032, MoonFactor::e, 0, -1, 1, 0},  // 8
    {-0.000271, MoonFactor::one, 1, 0, 0, 0},  // 9
    {-0.000264, MoonFactor::e, 0, 1, 1, 0},  // 10
    {-0.000198, MoonFactor::one, 0, 0, -1, 2},  // 11
    {0.000173, MoonFactor::one, 0, 0, 3, 0},  // 12
    {0.000167, MoonFactor::one, 4, 0, -1, 0},  // 13
    {-0.000111, MoonFactor::e, 0, 1, 0, 0},  // 14
    {0.000103, MoonFactor::one, 4, 0, -2, 0},  // 15
    {-0.000084, MoonFactor::one, -2, 0, 2, 0},  // 16
    {-0.000083, MoonFactor::e, 2, 1, 0, 0},  // 17
    {0.000079, MoonFactor::one, 2, 0, 2, 0},  // 18
    {0.000072, MoonFactor::one, 4, 0, 0, 0},  // 19
    {0.000064, MoonFactor::e, 2, -1, 1, 0},  // 20
    {-0.000063, MoonFactor::e, 2, 1, -1, 0},  // 21
    {0.000041, MoonFactor::e, 1, 1, 0, 0},  // 22
    {0.000035, MoonFactor::e, 0, -1, 2, 0},  // 23
    {-0.000033, MoonFactor::one, -2, 0, 3, 0},  // 24
    {-0.00003, MoonFactor::one, 1, 0, 1, 0},  // 25
    {-0.000029, MoonFactor::one, -2, 0, 0, 2},  // 26
    {-0.000029, MoonFactor::e, 0, 1, 2, 0},  // 27
    {0.000026, MoonFactor::e_squared, 2, -2, 0, 0},  // 28
    {-0.000023, MoonFactor::one, -2, 0, 1, 2},  // 29
    {0.000019, MoonFactor::e, 4, -1, -1, 0},  // 30
}};

}  // namespace velor
