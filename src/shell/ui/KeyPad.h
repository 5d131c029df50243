#pragma once
// The on-screen numeric keypad. It keeps no value: each tap hands the key's
// label to the owner, which edits its own text.
#include "platform/ui/TouchButton.h"

#include <QStringList>
#include <QWidget>
#include <functional>

using KeyCallback = std::function<void(const QString &label)>;

// One key: fills its share of the row; label white (dark theme) or grey 700.
class NumberKey : public TouchButton {
    Q_OBJECT
public:
    NumberKey(const QString &label, const QColor &background, KeyCallback onTap, QWidget *parent = nullptr);
    QString label() const { return m_label; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_label;
};

class KeyPad : public QWidget {
    Q_OBJECT
public:
    explicit KeyPad(KeyCallback onKey, QWidget *parent = nullptr);

    // The keys, top row first.
    static const QList<QStringList> &rows();
    // The last part of a key's object name ("dlg.keypad.<id>"): the label, or
    // "dot", "back", "clear", "save".
    static QString keyId(const QString &label);
    NumberKey *key(const QString &label) const;
};
