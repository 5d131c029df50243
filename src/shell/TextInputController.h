#pragma once
// A text that a dialog's on-screen keypad types into. The dialog's model owns
// it (one per field) and points the central state's activeTextController at
// the field in use; the keypad edits whatever is pointed at.
#include <QObject>
#include <QString>

class TextInputController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text);

    // A keypad key's label: "<" removes the last character, "Clear" empties
    // the text, any other label is appended.
    void pressKey(const QString &label);

Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QString m_text;
};
