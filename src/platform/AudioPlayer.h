#pragma once
// Sound playback: one player, one sound at a time; starting a sound replaces
// the one playing. MediaAudioPlayer plays through QtMultimedia (GStreamer on
// Debian); tests record what was asked instead.
#include <QString>
#include <memory>

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // `source`: an https address, or a file of the program's own ("assets/...").
    virtual void play(const QString &source) = 0;
    // Applies to what plays now and to what starts later, until set again.
    virtual void setLooping(bool repeat) = 0;
    virtual void stop() = 0;
};

class QMediaPlayer;
class QAudioOutput;

class MediaAudioPlayer : public AudioPlayer {
public:
    MediaAudioPlayer();
    ~MediaAudioPlayer() override;
    void play(const QString &source) override;
    void setLooping(bool repeat) override;
    void stop() override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
