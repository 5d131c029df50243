#pragma once
// A month calendar over a MonthCalendarModel: the month's name between the
// previous and next arrows, the weekdays, and six weeks of day buttons named
// "<prefix>.<yyyy-MM-dd>". Today is ringed, the picked day filled, and each
// day draws its markers (dots) or its event tiles.
#include "reservations/MonthCalendarModel.h"
#include "shell/ui/UiUtil.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QGridLayout;
class QLabel;
class TouchButton;

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
    // Redraws from the model.
    void refresh();

Q_SIGNALS:
    void dayTapped(QDate day);

private:
    MonthCalendarModel *m_model;
    QString m_prefix;
    UiUtil::ThemeColors m_colors;
    QLabel *m_title = nullptr;
    TouchButton *m_previous = nullptr;
    TouchButton *m_next = nullptr;
    QGridLayout *m_grid = nullptr;
};
