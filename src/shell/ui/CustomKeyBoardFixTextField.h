#pragma once
// Stand exactly where their text field would stand and show it unchanged;
// the callers configure the field itself.
#include <QLineEdit>
#include <QWidget>

class CustomKeyBoardFixTextField : public QWidget {
    Q_OBJECT
public:
    explicit CustomKeyBoardFixTextField(QLineEdit *field, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

private:
    QLineEdit *m_field;
};

// The same for a form field (one with a validator).
class CustomKeyBoardFixTextField2 : public QWidget {
    Q_OBJECT
public:
    explicit CustomKeyBoardFixTextField2(QLineEdit *formField, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

private:
    QLineEdit *m_field;
};
