#pragma once
// Lets the one who opened a dialog close it again, and that dialog only: a
// message that came on top meanwhile stays. Not parented: shared between the
// opener and the host that shows the dialog.
#include <QObject>

class DialogLink : public QObject {
    Q_OBJECT
public:
    void close()
    {
        if (m_closeRequested) return;
        m_closeRequested = true;
        emit closeRequested();
    }
    bool isCloseRequested() const { return m_closeRequested; }
    bool isOpen() const { return m_open; }
    void setOpen(bool open) { m_open = open; }
Q_SIGNALS:
    void closeRequested();

private:
    bool m_closeRequested = false;
    bool m_open = false;
};
