#pragma once
// The touch keyboard where the operating system has none (a Linux terminal):
// a keyboard of our own, docked along the bottom of the window (along the top
// when it would cover the field being typed into). It types into whichever
// widget has the keyboard focus, as a hardware keyboard would, and never takes
// the focus itself; its own key closes it.
#include "shell/UiSeams.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QStackedWidget;
class TouchButton;

class OnScreenKeyboard : public QWidget {
    Q_OBJECT
public:
    // Keys are named "touchKeyboard.key.<id>": the character itself (letters
    // in small letters), "back", "shift", "symbols", "space", "enter", "close".
    explicit OnScreenKeyboard(QWidget *window);

    // Docks the keyboard in its window, away from the focused field.
    void place();
    bool shifted() const { return m_shifted; }
    bool showsSymbols() const;
    bool builtDark() const { return m_dark; }

    static constexpr int kMaxWidth = 1280;
    static constexpr int kMaxHeight = 360;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TouchButton *key(const QString &label, const QString &id, int stretch, QHBoxLayout *row);
    void type(const QString &text);
    void press(int key, const QString &text);
    void setShifted(bool on);
    void toggleSymbols();

    QStackedWidget *m_layers = nullptr;
    TouchButton *m_symbols = nullptr;
    QList<TouchButton *> m_letters;
    bool m_shifted = false;
    bool m_dark;
};

// The `TouchKeyboard` seam over it: one keyboard at a time, in the window
// that holds the focus. A button tapped to call the keyboard up (the tool
// strip's icon) may have taken the focus from the field: the keyboard then
// gives it back to the last text field that had it.
class OnScreenTouchKeyboard : public TouchKeyboard {
public:
    OnScreenTouchKeyboard();
    void show() override;
    void close() override;
    OnScreenKeyboard *keyboard() const { return m_keyboard; }

private:
    QPointer<OnScreenKeyboard> m_keyboard;
    QPointer<QWidget> m_lastField;
    QObject m_context;  // ends the focus watch with the seam
};
