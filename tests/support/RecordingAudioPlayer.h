#pragma once
// An audio player that plays nothing and keeps what it was asked, in order:
// "play:<source>", "loop:on" / "loop:off", "stop".
#include "platform/AudioPlayer.h"

#include <QStringList>
#include <memory>

class RecordingAudioPlayer : public AudioPlayer {
public:
    // Shared, so a test still reads it once the player's owner has it.
    explicit RecordingAudioPlayer(std::shared_ptr<QStringList> calls) : m_calls(std::move(calls)) {}
    void play(const QString &source) override { *m_calls << QStringLiteral("play:") + source; }
    void setLooping(bool repeat) override { *m_calls << (repeat ? QStringLiteral("loop:on") : QStringLiteral("loop:off")); }
    void stop() override { *m_calls << QStringLiteral("stop"); }

private:
    std::shared_ptr<QStringList> m_calls;
};
