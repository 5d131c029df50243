#include "shifts/AdminCodePad.h"

#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shifts/PinEntry.h"
#include "shifts/ShiftTexts.h"
#include "shifts/StaffDialogs.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAdminCode, "kovra.shifts.admincode")

AdminCodePad::AdminCodePad(QObject *parent) : ScreenController(parent) {}

void AdminCodePad::press(const QString &caption)
{
    const PinKeyEffect effect = pressPinKey(m_entered, caption, QLatin1String("Clear"), QLatin1String("Enter"));
    if (effect.changed) notifyChanged();
    if (effect.check) spawn(check(), QStringLiteral("check"));
}

QCoro::Task<void> AdminCodePad::check()
{
    const Alive alive = this->alive();
    bool failed = false;
    try {
        const QString code = Pref::getPref(QStringLiteral("ADMIN_ACCESS_CODE"), QString());
        if (!code.isEmpty() && m_entered.size() == kLength && m_entered == code) {
            if (!openAdminTools) throw std::runtime_error("the admin tools cannot be opened here");
            co_await openAdminTools();
            co_return;
        }
    } catch (const std::exception &e) {
        qCWarning(lcAdminCode).noquote() << "the admin code check failed:" << e.what();
        failed = true;
    }
    if (!alive) co_return;
    if (failed) {
        co_await AlertBox::showAlert(ShiftTexts::invalidPin, ShiftTexts::warning);
        co_return;
    }
    m_entered.clear();
    notifyChanged();
    co_await StaffDialogs::sorry(ShiftTexts::incorrectPin);
}
