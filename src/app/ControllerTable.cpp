#include "app/ControllerTable.h"

#include "app/AppScreens.h"
#include "data/DatabaseController.h"
#include "shell/ui/ScreenRegistry.h"

#include <QDebug>

using Kind = Get::Kind;

ControllerTable::ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before)
    : m_rows(std::move(rows)), m_before(std::move(before))
{
}

ControllerTable ControllerTable::standard()
{
    return standard(appScreens());
}

ControllerTable ControllerTable::standard(const ScreenRegistry &screens)
{
    const QString db = QStringLiteral("DatabaseController");
    const QString sync = QStringLiteral("SyncController");
    // The binding order. Each subsystem's screens give the rows of the
    // controllers it has; a controller not on this terminal yet keeps its
    // place here, with its kind and lookups.
    const std::vector<std::pair<QString, std::optional<ControllerRow>>> places{
        {"GlobalStateController", {}},
        {sync, {}},
        {"clusterHeadServer", {}},
        {"SmartConnectController", {}},
        {"NetworkController", {}},
        {"EventController", {}},
        {"PrintController", {}},
        {"PaymentController", {}},
        {"AlertNotification", ControllerRow::notBuilt("AlertNotification", Kind::Permanent)},
        {"OnlineOrderController", {}},
        {"PaymentIntegration", {}},
        {"SelfkioskController", ControllerRow::notBuilt("SelfkioskController", Kind::Permanent, {db})},
        {"ShiftController", {}},
        {"Sync", {}},
        {"OperationsController", {}},
        {"PinController", {}},
        {"CashMachineIntegationController", {}},
        {"RazorpayController", {}},
        {"KdsController", {}},
        {"VoucherController", {}},
        {"loopedController", {}},
        {"TableBookingController", ControllerRow::notBuilt("TableBookingController", Kind::Permanent)},
    };
    std::vector<ControllerRow> rows;
    rows.reserve(places.size());
    for (const auto &[type, unbuilt] : places) {
        if (const ControllerRow *registered = screens.controllerRow(type)) {
            rows.push_back(*registered);
        } else if (unbuilt) {
            rows.push_back(*unbuilt);
        } else {
            qWarning().noquote() << "Start-up: no subsystem registers the controller" << type;
            rows.push_back(ControllerRow::notBuilt(type, Kind::Permanent));
        }
    }
    return ControllerTable(std::move(rows), {{db, [] { return Get::find<DatabaseController>() != nullptr; }}});
}

const ControllerRow *ControllerTable::row(const QString &type) const
{
    for (const ControllerRow &r : m_rows)
        if (r.type == type) return &r;
    return nullptr;
}

void ControllerTable::replaceRow(ControllerRow row)
{
    for (ControllerRow &r : m_rows) {
        if (r.type == row.type) {
            r = std::move(row);
            return;
        }
    }
    qWarning().noquote() << "Start-up: no row" << row.type << "to replace";
}

void ControllerTable::registerAll() const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ControllerRow &r = m_rows[i];
        for (const QString &type : r.looksUp) {
            const ControllerRow *earlier = nullptr;
            for (size_t j = 0; j < i; ++j)
                if (m_rows[j].type == type) earlier = &m_rows[j];
            if (earlier) {
                // An earlier row not built yet has nothing to find.
                if (earlier->find) earlier->find();
            } else if (const auto it = m_before.find(type); it != m_before.end()) {
                it->second();
            } else {
                qWarning().noquote() << "Start-up: row" << r.type << "looks up" << type << "before it is registered";
            }
        }
        if (r.add) r.add();
    }
}
