#pragma once
#include <QLabel>

// The face of a digit key that the owner puts in its own button.
class ButtonText : public QLabel {
    Q_OBJECT
public:
    explicit ButtonText(const QString &label, QWidget *parent = nullptr);
};
