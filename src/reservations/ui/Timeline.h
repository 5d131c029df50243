#pragma once
// The day timeline's drawing parts over a TimelineLayout:
//  - Timeline: the hour band and the table rows, alternate hours and rows
//    shaded, and a button per bar ("<prefix>.bar.<reservation id>"); it shows
//    the layout from a horizontal offset, which its scroll bar sets.
//  - GanttRowHeader: the table-name column, a blank band then one
//    EmployeeInfo per row, lined up with the timeline's rows.
//  - WeekHeader: one hour's label in the band.
//  - EmployeeInfo: one row's table name.
#include "reservations/TimelineLayout.h"
#include "shell/ui/UiUtil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <vector>

class WeekHeader : public QLabel {
    Q_OBJECT
public:
    WeekHeader(const QString &label, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
};

class EmployeeInfo : public QLabel {
    Q_OBJECT
public:
    EmployeeInfo(const QString &name, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
};

class GanttRowHeader : public QWidget {
    Q_OBJECT
public:
    GanttRowHeader(const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
    void setLayoutOf(const TimelineLayout &layout);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiUtil::ThemeColors m_colors;
    std::vector<EmployeeInfo *> m_names;
};

// One reservation's bar: white text on a dark box, cut to its width.
class TimelineBar : public QAbstractButton {
    Q_OBJECT
public:
    TimelineBar(const QString &text, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiUtil::ThemeColors m_colors;
};

class Timeline : public QWidget {
    Q_OBJECT
public:
    Timeline(QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
    void setLayoutOf(const TimelineLayout &layout);
    // How far the layout is scrolled to the left, in pixels.
    void setOffset(int offset);
    int offset() const { return m_offset; }
    int contentWidth() const { return m_width; }

Q_SIGNALS:
    // Its bar was tapped: the reservation's object id.
    void barTapped(qint64 objectId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QString m_prefix;
    UiUtil::ThemeColors m_colors;
    int m_offset = 0;
    int m_width = 0;
    int m_hourWidth = TimelineLayout::kHourWidth;
    int m_rowCount = 0;
    std::vector<std::pair<WeekHeader *, int>> m_hours;
    std::vector<std::pair<TimelineBar *, QRect>> m_bars;
};
