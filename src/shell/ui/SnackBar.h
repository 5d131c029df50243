#pragma once
// The short message along the bottom of the window that goes by itself: a
// title and a text, never a route, so the page beneath keeps working and its
// taps pass through. One per navigator: a newer message replaces the shown one
// and its time starts again.
#include "platform/DisplayText.h"

#include <QFrame>
#include <QPointer>

class Navigator;
class QLabel;
class QTimer;

class SnackBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDefaultSeconds = 3;

    // Shows `title` and `message` as plain text on `navigator` for `seconds`
    // (the default when not above 0).
    static SnackBar *show(Navigator *navigator, const DisplayText &title, const DisplayText &message,
        int seconds = kDefaultSeconds);
    // The one shown on `navigator`, nullptr when none is.
    static SnackBar *shownOn(const Navigator *navigator);

    QString title() const;
    QString message() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit SnackBar(Navigator *navigator);
    void setTexts(const DisplayText &title, const DisplayText &message);
    void place();

    // Held as a widget: its filter still sees it while QWidget's destructor
    // runs, when it is no longer a Navigator.
    QPointer<QWidget> m_navigator;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QTimer *m_timer = nullptr;
    QColor m_background;
};
