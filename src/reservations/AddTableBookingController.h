#pragma once
// The new-reservation form's state and its booking: name, phone, e-mail, the
// day, start and end, the number of people, the table and comments, checked
// in order and sent to the cloud, which hands the reservation back through
// the down-sync. Nothing is stored here. The handed-over day also sets the
// day of the start and the end, so "reservation_from" and "date" agree.
#include "shell/ScreenController.h"
#include "store/TableModelObject.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class AddTableBookingController : public ScreenController {
    Q_OBJECT
public:
    enum class Refusal { None, Name, People, TimeSlot, EndBeforeStart, Table };

    AddTableBookingController(QString dayText, std::function<void(bool)> done, QObject *parent = nullptr);

    QString name, phone, email, comments;

    const std::optional<QString> &dayText() const { return m_dayText; }
    QDate firstDay() const { return m_today; }
    QDate lastDay() const { return m_today.addDays(365); }
    QDate pickerStart() const { return m_today; }
    // The start and end: the day at 00:00 after a day is picked.
    void pickDay(QDate day);
    void pickStart(QTime time);
    void pickEnd(QTime time);
    QTime startTime() const;
    QTime endTime() const;
    qint64 start() const { return m_start; }
    qint64 end() const { return m_end; }
    const QString &startLabel() const { return m_startLabel; }
    const QString &endLabel() const { return m_endLabel; }
    const std::optional<QString> &startText() const { return m_startText; }

    const std::optional<QString> &people() const { return m_people; }
    void setPeople(const QString &people);
    const std::optional<TableModelObject> &table() const { return m_table; }
    void setTable(TableModelObject table);

    // The first check that fails, in the form's order.
    Refusal check() const;
    static QString refusalText(Refusal refusal);
    // The booking as the cloud takes it, keys in its order.
    nlohmann::ordered_json body() const;
    // Checks, then books: true when the cloud said "status": true (the
    // completion ran). Every refusal says why and keeps the form as it is.
    QCoro::Task<bool> submit();

private:
    std::optional<QString> m_dayText;
    QDate m_today;
    qint64 m_start = 0;
    qint64 m_end = 0;
    QString m_startLabel = QStringLiteral("0");
    QString m_endLabel = QStringLiteral("0");
    std::optional<QString> m_startText;
    std::optional<QString> m_people;
    std::optional<TableModelObject> m_table;
    std::function<void(bool)> m_done;
    bool m_busy = false;
};
