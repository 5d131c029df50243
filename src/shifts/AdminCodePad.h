#pragma once
// The admin-tools code dialog's model. The code belongs to the deployment
// (setting "ADMIN_ACCESS_CODE", kept with the machine's configuration); with
// none set every entry is refused.
#include "shell/ScreenController.h"

#include <QString>
#include <functional>

class AdminCodePad : public ScreenController {
    Q_OBJECT
public:
    static constexpr int kLength = 4;

    explicit AdminCodePad(QObject *parent = nullptr);

    QString entered() const { return m_entered; }
    // A key's caption: "0".."9", "Clear" (remove the last) or "Enter" (check now).
    void press(const QString &caption);

    // Opens the admin tools above the dialog and completes when they close;
    // the dialog sets it.
    std::function<QCoro::Task<void>()> openAdminTools;

private:
    QCoro::Task<void> check();

    QString m_entered;
};
