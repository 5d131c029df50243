#pragma once
// The kiosk's first screen, "/LandingScreen" (its state and actions are
// LandingController): while the event server is connected, the venue's
// pictures turning full screen with their headlines, the shade, the logo
// (a long press runs a full sync) and, after a tap, "HOW WOULD YOU LIKE YOUR
// ORDER ?" with "EAT IN" and "TAKE OUT"; otherwise the offline notice. It
// lies at the bottom of the kiosk's routes and has no way back.
#include "kiosk/ui/KioskPage.h"

#include <QStringList>
#include <chrono>

class Carousel;
class LandingController;
class OnlineWidget;
class QLabel;
class QStackedLayout;
class QVariantAnimation;
class TouchButton;

class LandingScreen : public KioskPage {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFadeIn{1'000};
    static constexpr std::chrono::milliseconds kSlideIn{500};
    static constexpr std::chrono::milliseconds kSlide{1'000};

    explicit LandingScreen(QWidget *parent = nullptr);
    LandingController *controller() const { return m_controller; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void back() override {}

private:
    void render();
    void placeStage();
    void showHeadline(int index);
    void setPictures();
    QWidget *card(const QString &element, const QString &text, const QString &picture, QRgb fill);

    LandingController *m_controller;
    QStackedLayout *m_area = nullptr;
    QWidget *m_waiting = nullptr;
    QWidget *m_holder = nullptr;
    QWidget *m_stage = nullptr;
    Carousel *m_carousel = nullptr;
    QWidget *m_shade = nullptr;
    QLabel *m_lineOne = nullptr;
    QLabel *m_lineTwo = nullptr;
    TouchButton *m_logo = nullptr;
    QWidget *m_prompt = nullptr;
    QWidget *m_eatIn = nullptr;
    QVariantAnimation *m_entrance = nullptr;
    qreal m_rise = 0;  // 0..1 of the entrance slide done
    bool m_shown = false;
    bool m_entered = false;
    quint64 m_pictureRound = 0;
    QStringList m_shownPaths{QStringLiteral("\n")};  // none shown yet
};
