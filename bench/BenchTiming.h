#pragma once
// The best of several runs, in milliseconds: the least disturbed by the
// machine's other work.
#include <QElapsedTimer>
#include <algorithm>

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
