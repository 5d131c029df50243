#pragma once
// The best of several runs, in milliseconds: the least disturbed by the
// machine's other work.
#include <QElapsedTimer>
#include <algorithm>
#include <array>

template <class F>
double bestMs(int rounds, F &&work)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The best of several runs of each piece of work, run in turns so that all
// see the same machine: on a shared one a ratio between them then holds
// where the figures themselves drift.
template <class... F>
std::array<double, sizeof...(F)> bestInTurns(int rounds, F &&...works)
{
    std::array<double, sizeof...(F)> best;
    best.fill(1e300);
    for (int r = 0; r < rounds; ++r) {
        std::size_t i = 0;
        (
            [&] {
                QElapsedTimer t;
                t.start();
                works();
                best[i] = std::min(best[i], double(t.nsecsElapsed()) / 1e6);
                ++i;
            }(),
            ...);
    }
    return best;
}
