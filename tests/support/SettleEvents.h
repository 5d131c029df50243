#pragma once
// Runs the event loop for `ms` and once more after them, so that detached work
// due within them runs even when a busy machine wakes the wait late
// (QTest::qWait may return without a last pass).
void settleEvents(int ms);
