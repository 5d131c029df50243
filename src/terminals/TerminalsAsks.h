#pragma once
// What the card and QR terminals ask of the person at the terminal.
#include <QImage>
#include <QPointer>

class WindcaveProgress;

// The QR code of a Pay It Now payment (terminals/ui/PinDialog). Not closed by
// a tap beside it. Answers Close from its close icon; none when its opener
// closes it through the link.
struct PayItNowQrAsk {
    static constexpr const char *name = "payItNowQr";
    QImage image;
    enum class Choice { Close };
    using Answer = Choice;
};

// The Windcave terminal's progress while its transaction runs
// (terminals/ui/WindcaveProgressDialog): the controller holds the terminal's
// two display lines and its two button labels, which change with each status
// reply; `dismissible`: a tap outside closes it. A button tap goes to the
// controller, which sends it on while polling goes on. Gives no answer.
struct WindcaveProgressAsk {
    static constexpr const char *name = "WindcaveProgress";
    QPointer<WindcaveProgress> controller;
    bool dismissible = false;
    using Answer = void;
};
