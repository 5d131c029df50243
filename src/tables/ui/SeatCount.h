#pragma once
// The guest keypad: the typed number over the digits, "Clear" and "Ok". It
// does not close itself: "Ok" hands the count to the handler, which closes it
// or moves on. Names: "seatCount", "seatCount.text", "seatCount.key.<digit>",
// "seatCount.clear", "seatCount.ok".
#include "shell/ui/DialogCard.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QLineEdit;
class SeatCountController;

class SeatCount : public DialogCard {
    Q_OBJECT
public:
    explicit SeatCount(std::function<void(qint64)> handler, QWidget *parent = nullptr);
    SeatCountController *controller() const { return m_controller; }

    // Opens the keypad not closed by a tap beside it; the count given, none when it went away.
    static QCoro::Task<std::optional<qint64>> ask(QWidget *context);

protected:
    void showEvent(QShowEvent *event) override;

private:
    SeatCountController *m_controller = nullptr;
    QLineEdit *m_text = nullptr;
};
