#pragma once
// One day of the cloud's reservations ("Days Bookings"), handed over by the
// listing: grouped by the hour of "reservation_time", in the order each hour
// first appears; accept, reject and print per card. Accepted cards stay,
// dimmed; the list is never fetched again here.
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class TableBookingDayController : public ScreenController {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;
    struct Group {
        std::optional<int> hour;  // none: a time without an hour
        QString heading;
        std::vector<Json> bookings;
    };

    TableBookingDayController(std::vector<Json> bookings, QString status, QString dayText, QObject *parent = nullptr);

    const QString &status() const { return m_status; }
    // "dd/MM/yyyy", as the form takes it.
    const QString &dayText() const { return m_dayText; }
    std::vector<Group> groups() const;

    // 0..12 give "<h> AM" (12 is "12 AM"), 13..23 "<h - 12> PM".
    static QString formatToAmPmFormat(int hour);
    static std::optional<int> hourOf(const Json &booking);
    // A value as the card shows it: its text form, "null" when absent.
    static QString text(const Json &booking, const char *key);
    // The notes, "No Notes" when empty.
    static QString notes(const Json &booking);

    bool showsAccept() const;
    bool showsGap() const;
    bool showsReject() const;
    bool isAccepted(const Json &booking) const { return m_accepted.contains(text(booking, "reservation_id")); }
    bool isBusy() const { return m_busy; }

    // Answers the cloud; when it took "ACCEPT", prints the slip, dims the card
    // and says "Hurray". A refused answer marks nothing (its snack bar says so).
    QCoro::Task<void> accept(Json booking);
    // Answers "REJECT"; the card stays as it was.
    QCoro::Task<void> reject(Json booking);
    void print(const Json &booking) const;
    // The form's completion: true closes the form and says "Hurray".
    void added(bool result);

Q_SIGNALS:
    // An answer went out: the listing fetches again.
    void answered();
    // The form should close.
    void closeForm();

private:
    std::vector<Json> m_bookings;
    QString m_status;
    QString m_dayText;
    QSet<QString> m_accepted;
    bool m_busy = false;
};
