#include "app/ControllerTable.h"

#include "customers/VoucherController.h"
#include "data/DatabaseController.h"
#include "events/EventController.h"
#include "events/NetworkController.h"
#include "kiosk/CashMachineIntegationController.h"
#include "kiosk/PaymentController.h"
#include "print/PrintController.h"
#include "print/PrintSeams.h"
#include "shifts/ShiftController.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "state/relay/RelaySeams.h"
#include "sync/ClusterHeadServer.h"
#include "sync/LoopedController.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncDataSeams.h"
#include "sync/SyncServiceAdapter.h"
#include "tables/TablePlanSeams.h"
#include "terminals/OperationsController.h"
#include "terminals/PaymentIntegration.h"
#include "terminals/PinPayment.h"
#include "terminals/RazorpayCheckout.h"
#include "terminals/SmartConnectController.h"

#include <QDebug>

using Kind = Get::Kind;

namespace {
class ShiftRunningFlag : public OpenShiftFlag {
public:
    bool shiftRunning() const override
    {
        const auto *shifts = Get::find<ShiftController>();
        return shifts && shifts->shiftRunning();
    }
};
// The table plan's shift check, on the shift controller.
class ShiftCheckOnController : public ShiftStatusCheck {
public:
    QCoro::Task<void> checkShiftStatus() override
    {
        if (auto *shifts = Get::find<ShiftController>()) co_await shifts->checkShiftStatus();
    }
};
}  // namespace

ControllerTable::ControllerTable(std::vector<ControllerRow> rows, std::map<QString, std::function<bool()>> before)
    : m_rows(std::move(rows)), m_before(std::move(before))
{
}

ControllerTable ControllerTable::standard()
{
    const QString db = QStringLiteral("DatabaseController");
    const QString sync = QStringLiteral("SyncController");
    std::vector<ControllerRow> rows{
        ControllerRow::of<GlobalStateController>(
            "GlobalStateController", Kind::Lazy, {},
            [] { return new GlobalStateController(); },
            [] {
                // What the store and the relay ask of the central state reaches it through these.
                GlobalStateController::registerSeams();
                RelaySeams::registerIn();
            }),
        ControllerRow::of<SyncController>(sync, Kind::Lazy, {},
            [] {
                auto *controller = new SyncController();
                SyncDataSeams::registerIn(controller);
                return controller;
            }),
        ControllerRow::of<ClusterHeadServer>("clusterHeadServer", Kind::Lazy, {},
            [] { return new ClusterHeadServer(); },
            // The central state starts the head through this when `CLUSTER_HEAD` is on.
            [] { ClusterHeadServer::registerStartSeam(); }),
        ControllerRow::of<SmartConnectController>("SmartConnectController", Kind::Replaceable, {},
            [] { return new terminals::SmartConnectController(); }),
        ControllerRow::of<NetworkController>("NetworkController", Kind::Permanent, {},
            [] { return new NetworkController(); }),
        // Reads the effective flavour's event server when built.
        ControllerRow::registeredBy<EventController>("EventController", {sync, db},
            [] { EventController::registerInLocator(); }),
        // Finds the store gateway and the event server at each print.
        ControllerRow::registeredBy<PrintService>("PrintController", {"GlobalStateController"},
            [] { PrintSeams::registerIn(new PrintController()); }),
        // The kiosk's card payment.
        ControllerRow::of<PaymentController>("PaymentController", Kind::Permanent, {"SmartConnectController", "PrintController"},
            [] { return new PaymentController(); }),
        ControllerRow::notBuilt("AlertNotification", Kind::Permanent),
        ControllerRow::notBuilt("OnlineOrderController", Kind::Permanent, {sync}),
        // Each Windcave tender replaces it with a fresh one.
        ControllerRow::of<PaymentIntegration>("PaymentIntegration", Kind::Replaceable, {},
            [] { return new terminals::PaymentIntegration(); }),
        ControllerRow::notBuilt("SelfkioskController", Kind::Permanent, {db}),
        ControllerRow::of<ShiftController>("ShiftController", Kind::Permanent, {},
            [] { return new ShiftController(); },
            // The root screen's open-shift dot reads it through this.
            [] {
                Get::put<OpenShiftFlag>(new ShiftRunningFlag());
                Get::put<ShiftStatusCheck>(new ShiftCheckOnController());
                if (auto *shifts = Get::find<ShiftController>()) shifts->refreshTimer();
            }),
        ControllerRow::of<Sync>("Sync", Kind::Permanent, {sync, db, "EventController"},
            [] {
                auto *controller = Get::find<SyncController>();
                auto *s = new Sync(controller);
                Get::put<SyncService>(new SyncServiceAdapter(controller, s));
                return s;
            }),
        ControllerRow::of<OperationsController>("OperationsController", Kind::Permanent, {},
            [] { return new OperationsController(); },
            // The paid list offers its refund through this.
            [] { Get::put<TicketRefund>(new OperationsRefund()); }),
        ControllerRow::of<PinController>("PinController", Kind::Permanent, {},
            [] { return new PinPaymentController(); }),
        ControllerRow::of<CashMachineIntegationController>("CashMachineIntegationController", Kind::Permanent, {},
            [] { return new CashMachineIntegationController(); }),
        ControllerRow::of<RazorpayController>("RazorpayController", Kind::Lazy, {},
            [] { return new RazorpayCheckout(); }),
        ControllerRow::notBuilt("KdsController", Kind::Permanent, {db}),
        ControllerRow::of<VoucherController>("VoucherController", Kind::Permanent, {},
            [] { return new VoucherController(); }),
        ControllerRow::of<LoopedController>("loopedController", Kind::Permanent, {sync, db},
            [] { return new LoopedController(); }),
        ControllerRow::notBuilt("TableBookingController", Kind::Permanent),
    };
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
