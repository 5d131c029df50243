#pragma once
// The staff PIN pad's model: four digits, then the staff member is found by
// PIN, the role's permission checked, the current staff member recorded, and
// the page closed with the outcome (closed() comes once).
//
// The check runs asynchronously: keys keep working during its pause, and the
// digits there when the pause ends are the ones looked up.
#include "shell/ScreenController.h"
#include "store/StaffObject.h"

#include <QMetaType>
#include <QString>
#include <chrono>
#include <optional>

Q_DECLARE_METATYPE(StaffObject)

class LockKey : public ScreenController {
    Q_OBJECT
public:
    static constexpr int kLength = 4;
    static constexpr std::chrono::milliseconds kPause{500};

    LockKey(std::optional<QString> permission, bool returnStaff, QObject *parent = nullptr);

    const std::optional<QString> &permission() const { return m_permission; }
    bool returnStaff() const { return m_returnStaff; }
    QString entered() const { return m_entered; }
    bool isClosed() const { return m_closed; }

    // A key's caption: "0".."9", "<" (remove the last) or "." (check now).
    void press(const QString &caption);

Q_SIGNALS:
    // The page's outcome: true, false, or the StaffObject found (return-staff mode).
    void closed(QVariant result);

private:
    QCoro::Task<void> check();
    QCoro::Task<void> lookUp(Alive alive);
    void close(QVariant result);
    void clearEntry();

    std::optional<QString> m_permission;
    bool m_returnStaff = false;
    QString m_entered;
    bool m_closed = false;
};
