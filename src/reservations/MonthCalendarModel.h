#pragma once
// What a month calendar shows, without the widget: the month on show, the
// days that may be picked, today, the picked day, and per day either markers
// (a count, at most four drawn) or event tiles. Days are dates, never texts.
#include <QColor>
#include <QDate>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class MonthCalendarModel {
public:
    struct Tile {
        QString title;
        QColor colour;
        nlohmann::ordered_json payload;
        QString name;  // the last part of the tile's object name, when it is a button
    };
    static constexpr int kMaxMarkers = 4;

    MonthCalendarModel(QDate first, QDate last, QDate today);

    QDate first() const { return m_first; }
    QDate last() const { return m_last; }
    QDate today() const { return m_today; }
    // The first day of the month on show.
    QDate month() const { return m_month; }
    // Shows the month of `day`, kept within first..last; false when it did not move.
    bool showMonth(QDate day);
    bool showNext() { return showMonth(m_month.addMonths(1)); }
    bool showPrevious() { return showMonth(m_month.addMonths(-1)); }
    bool hasNext() const { return m_month.addMonths(1) <= m_last; }
    bool hasPrevious() const { return m_month > m_first; }
    // The six weeks on show, Monday first.
    std::vector<QDate> gridDays() const;

    bool selectable(QDate day) const { return day.isValid() && day >= m_first && day <= m_last; }
    const std::optional<QDate> &selected() const { return m_selected; }
    void select(QDate day) { m_selected = day; }

    void setMarkers(std::map<QDate, int> markers) { m_markers = std::move(markers); }
    // The markers drawn on `day`: 0..4.
    int markers(QDate day) const;
    void setTiles(std::map<QDate, std::vector<Tile>> tiles) { m_tiles = std::move(tiles); }
    const std::vector<Tile> &tiles(QDate day) const;

private:
    QDate m_first;
    QDate m_last;
    QDate m_today;
    QDate m_month;
    std::optional<QDate> m_selected;
    std::map<QDate, int> m_markers;
    std::map<QDate, std::vector<Tile>> m_tiles;
};
