#pragma once

// The figures of a benchmark's rounds: each side runs once a round, the
// sides taking turns to go first, and the report gives the median of the
// rounds' own ratios with their spread.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Rounds {

// The value at a fraction of the sorted values, between its neighbours
// (0 the lowest, 0.5 the median, 1 the highest).
inline double at(std::vector<double> v, double fraction)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double x = (double(v.size()) - 1) * fraction;
    const auto i = std::size_t(x);
    return i + 1 >= v.size() ? v.back() : v[i] + (v[i + 1] - v[i]) * (x - double(i));
}

inline double median(const std::vector<double> &v)
{
    return at(v, 0.5);
}

// Whether side `side` of `sides` goes at place `place` in round `round`: the
// order turns by one each round, so every side goes first as often.
inline int sideAt(int round, int place, int sides)
{
    return (round + place) % sides;
}

} // namespace Rounds
