#pragma once
// The staff time clock: one tile per staff member for one day. A tap on a
// tile asks for the member's PIN and offers the step that fits their state.
#include "shell/ui/Page.h"

#include <QColor>
#include <QFrame>
#include <QJsonObject>
#include <map>

class AttendanceUIState;
class QGridLayout;
class QLabel;
class QScrollArea;
class SlideToStart;
class TouchButton;

// One member's tile: name, state mark and the day's worked time.
class ClassTime : public QFrame {
    Q_OBJECT
public:
    ClassTime(qint64 staffId, const QString &name, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
    void setFigures(bool onBreak, bool paidBreak, bool in, qint64 seconds);
    qint64 staffId() const { return m_staffId; }

Q_SIGNALS:
    void tapped(qint64 staffId);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qint64 m_staffId;
    QColor m_textColor;
    QColor m_in;   // the mark of a member clocked in
    QColor m_out;
    QLabel *m_mark;
    QLabel *m_state;
    QLabel *m_duration;
};

class AttendanceUI : public Page {
    Q_OBJECT
public:
    explicit AttendanceUI(bool fromShiftPanel, QWidget *parent = nullptr);
    // "/AttendanceUI": {"shiftPanel": bool} (the table plan's menu sends "flag").
    static AttendanceUI *fromArguments(const QJsonObject &arguments);
    AttendanceUIState *state() const { return m_state; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void rebuildTiles();
    void closeWithWhatIsOver();
    // The lock layer over the tiles, the slide centred on it, and the tile columns.
    void placeOverlay();

    AttendanceUIState *m_state;
    QLabel *m_day = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_tiles = nullptr;
    std::map<qint64, ClassTime *> m_byStaff;
    QList<qint64> m_order;
    QWidget *m_overlay = nullptr;
    SlideToStart *m_slide = nullptr;
    TouchButton *m_calendar = nullptr;
    bool m_opened = false;
    int m_columns = 0;
};
