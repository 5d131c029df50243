#include "platform/AudioPlayer.h"

#include "platform/Assets.h"

#include <QAudioOutput>
#include <QDebug>
#include <QMediaPlayer>
#include <QUrl>

MediaAudioPlayer::MediaAudioPlayer() : m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(), [](QMediaPlayer::Error, const QString &text) {
        qWarning().noquote() << "alert sound: playback failed:" << text;
    });
}

MediaAudioPlayer::~MediaAudioPlayer() = default;

void MediaAudioPlayer::play(const QString &source)
{
    QUrl url;
    if (source.startsWith(QLatin1String("https://")) || source.startsWith(QLatin1String("http://"))) {
        url = QUrl(source);
    } else {
        const QString file = Assets::path(source);
        if (file.isEmpty()) {
            qWarning().noquote() << "alert sound:" << source << "is not installed; nothing plays";
            return;
        }
        url = QUrl::fromLocalFile(file);
    }
    m_player->stop();
    m_player->setSource(url);
    m_player->play();
}

void MediaAudioPlayer::setLooping(bool repeat) { m_player->setLoops(repeat ? QMediaPlayer::Infinite : QMediaPlayer::Once); }

void MediaAudioPlayer::stop() { m_player->stop(); }
