#pragma once
// The kiosk's on-screen alphanumeric keyboard: it types into one text field
// (digits, capital letters, a blank, and a key that removes the last
// character), so the customer never needs the operating system's keyboard.
#include <QWidget>

class QLineEdit;

class KioskKeyboard : public QWidget {
    Q_OBJECT
public:
    // Keys are named "<prefix>.key.<label>", "<prefix>.key.space" and "<prefix>.key.back".
    KioskKeyboard(QLineEdit *target, const QString &prefix, QWidget *parent = nullptr);

    static constexpr int kHeight = 350;
};
