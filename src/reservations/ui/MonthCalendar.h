#pragma once
// A month calendar over a MonthCalendarModel: the month's name between the
// previous and next arrows, the weekdays, and six weeks of day buttons named
// "<prefix>.<yyyy-MM-dd>". Today is ringed, the picked day filled, and each
// day draws its markers (dots) or its event tiles. With a Style, the header
// and weekday texts are its own, out-of-month days are shaded darker, the
// tiles are buttons named "<eventPrefix>.<yyyy-MM-dd>.<tile name>" showing
// their titles, and a month change fades the weeks in.
#include "reservations/MonthCalendarModel.h"
#include "shell/ui/UiUtil.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <functional>

class QGridLayout;
class QLabel;
class TouchButton;

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    struct Style {
        QString monthPattern = QStringLiteral("MMMM yyyy");  // QLocale's, in English
        QStringList weekdays;                                 // Monday first; empty: English short names
        QString eventPrefix;                                  // set: tiles are buttons
        int fadeMs = 0;                                       // a month change's fade, before Timing's scale
    };

    MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent = nullptr);
    MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, Style style, QWidget *parent = nullptr);
    // Redraws from the model.
    void refresh();

Q_SIGNALS:
    void dayTapped(QDate day);
    // A tile button of `day`, by its index in the model's tiles of that day.
    void tileTapped(QDate day, int index);

private:
    void changeMonth(bool next);

    MonthCalendarModel *m_model;
    QString m_prefix;
    UiUtil::ThemeColors m_colors;
    Style m_style;
    QWidget *m_weeks = nullptr;
    QLabel *m_title = nullptr;
    TouchButton *m_previous = nullptr;
    TouchButton *m_next = nullptr;
    QGridLayout *m_grid = nullptr;
};
