#pragma once
// A keyboard-shortcut layer around a page: bindings of a key (main keyboard
// or numeric keypad), a description and an action, fired on key-down while
// no Ctrl, Alt, Shift or Meta is held and the layer has the keyboard focus.
// F1 shows or hides the list of bindings with their descriptions; Escape
// hides it. Keypad keys carry Qt::KeypadModifier, so main "5" and keypad "5"
// are two bindings.
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

class ShortcutLayer : public QWidget {
    Q_OBJECT
public:
    struct Binding {
        int key = 0;          // Qt::Key
        bool keypad = false;  // the numeric keypad's key
        QString keyName;      // as the list shows it
        QString description;
        std::function<void()> action;
    };

    // The layer holds `content`, filling it.
    explicit ShortcutLayer(QWidget *content, QWidget *parent = nullptr);

    void setBindings(QList<Binding> bindings);
    const QList<Binding> &bindings() const { return m_bindings; }
    bool isListShown() const;
    QWidget *listWidget() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setListShown(bool shown);
    void fillList();

    QList<Binding> m_bindings;
    QWidget *m_content = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};
