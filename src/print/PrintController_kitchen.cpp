// Kitchen routing: which printer takes which lines of a ticket, in which
// layout; and the order another terminal relays to this one as main terminal.
#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "store/TableModelObject.h"
#include "events/EventController.h"
#include "platform/AsyncLock.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/KitchenReceipt.h"
#include "print/PrintController.h"
#include "print/PrintTexts.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <functional>

using json = nlohmann::ordered_json;

class PrintController::KitchenHandOver {
public:
    explicit KitchenHandOver(std::function<void()> release) : m_release(std::move(release)) {}
    ~KitchenHandOver() { settle(); }
    KitchenHandOver(const KitchenHandOver &) = delete;
    KitchenHandOver &operator=(const KitchenHandOver &) = delete;
    void settle()
    {
        if (!m_release) return;
        const std::function<void()> release = std::move(m_release);
        m_release = nullptr;
        release();
    }

private:
    std::function<void()> m_release;
};

void PrintController::Delivery::settle() const
{
    if (handOver) handOver->settle();
}

namespace {
const QString kOrderPrinter = QStringLiteral("PRINTER_ORDER");

QString lineKey(const OrderModel &line) { return line.id.value_or(QStringLiteral("0")); }

QString flightKey(const QString &ticketId, const PrinterObject &printer)
{
    return ticketId + u'\n' + QString::number(printer.id) + u'\n' + printer.ipAddress + u'\n' + printer.printerName;
}

// The product ids of meta_data "selected_products", each a stored product;
// none when any part of that does not hold.
std::vector<ProductObject> selectedProducts(DatabaseController &db, const PrinterObject &printer)
{
    if (!printer.meta_data) return {};
    const json meta = json::parse(printer.meta_data->toStdString(), nullptr, false);
    if (!meta.is_object()) return {};
    const auto list = meta.find("selected_products");
    if (list == meta.end() || !list->is_array()) return {};
    std::vector<ProductObject> products;
    for (const json &id : *list) {
        if (!id.is_number_integer()) return {};
        std::optional<ProductObject> product = db.menu().productByIdSync(id.get<qint64>());
        if (!product) return {};
        products.push_back(std::move(*product));
    }
    return products;
}

// The lines of a printer with a category list ("[1, 2]"); "[]" takes them all.
OrderLines linesForCategories(DatabaseController &db, const PrinterObject &printer, const OrderLines &candidates)
{
    const QString text = *printer.associatedCategory;
    if (text == QLatin1String("[]")) return candidates;
    QString bare = text;
    bare.remove(u'[').remove(u']');
    QList<qint64> categories;
    for (const QString &part : bare.split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok) categories << id;
    }
    for (const qint64 uber : db.menu().getUberAndHubsterCategory()) categories << uber;
    const std::vector<ProductObject> selected = selectedProducts(db, printer);
    OrderLines taken;
    for (const OrderModel &line : candidates) {
        if (!line.menu.categoryId || !categories.contains(*line.menu.categoryId)) continue;
        const qint64 category = *line.menu.categoryId;
        const bool narrowed = std::any_of(selected.begin(), selected.end(),
            [&](const ProductObject &p) { return p.categoryId == category; });
        const bool chosen = std::any_of(selected.begin(), selected.end(),
            [&](const ProductObject &p) { return p.id == line.menu.id; });
        if (!narrowed || chosen) taken.push_back(line);
    }
    return taken;
}

bool hasBatch(const OrderModel &line) { return line.comboBatch && !line.comboBatch->isEmpty(); }
}  // namespace

int PrintController::kitchenLinesInFlight() const
{
    int n = 0;
    for (const QHash<QString, int> &lines : m_inFlight) n += static_cast<int>(lines.size());
    return n;
}

std::shared_ptr<PrintController::KitchenHandOver> PrintController::holdInFlight(const QString &key,
    const OrderLines &lines)
{
    QStringList ids;
    for (const OrderModel &line : lines) {
        ids << lineKey(line);
        ++m_inFlight[key][ids.back()];
    }
    QPointer<PrintController> self(this);
    return std::make_shared<KitchenHandOver>([self, key, ids] {
        if (!self) return;
        auto printer = self->m_inFlight.find(key);
        if (printer == self->m_inFlight.end()) return;
        for (const QString &id : ids) {
            auto line = printer->find(id);
            if (line != printer->end() && --line.value() <= 0) printer->erase(line);
        }
        if (printer->isEmpty()) self->m_inFlight.erase(printer);
    });
}

OrderLines PrintController::withoutInFlight(const QString &key, OrderLines lines) const
{
    const auto printer = m_inFlight.constFind(key);
    if (printer == m_inFlight.constEnd()) return lines;
    std::erase_if(lines, [&](const OrderModel &line) { return printer->contains(lineKey(line)); });
    return lines;
}

QCoro::Task<void> PrintController::handOverKitchen(Delivery d)
{
    if (d.ticket && d.printer.printerMech == PrintTexts::viaMainPos) {
        // The main terminal prints and marks them; nothing is left in flight here.
        d.settle();
        co_await sentPrint(std::move(d.printer), std::move(d.bytes), d.reprintKot, std::move(d.ticket), std::move(d.lines),
            d.autoPrint);
        co_return;
    }
    co_await deliver(std::move(d));
}

QCoro::Task<void> PrintController::printToKitchen(std::optional<QString> ticketId, KitchenPrintOptions options)
{
    const bool missingId = !ticketId || ticketId->isEmpty();
    json payload{{"TYPE", "KITCHEN"}, {"TICKET_ID", missingId ? json(nullptr) : json(ticketId->toStdString())},
        {"reprintKot", options.reprintKot}, {"fromOnlineOrder", options.fromOnlineOrder},
        {"PRINTED_FROM", Pref::getPref(PrintTexts::terminalName, QString()).toStdString()}};
    printToSlave(options.fromRelayPos, std::move(payload));
    if (missingId) {
        AlertBox::errorAlert(QStringLiteral("Invalid Ticket id"));
        if (!options.ticketObject) co_return;
    }
    // Two prints of one ticket close together would both find its waiting lines unprinted.
    const QString lockKey = missingId ? options.ticketObject->ticketId : *ticketId;
    std::shared_ptr<AsyncLock> &slot = m_kitchenLocks[lockKey];
    if (!slot) slot = std::make_shared<AsyncLock>();
    const std::shared_ptr<AsyncLock> lock = slot;
    {
        AsyncLock::Guard guard = co_await lock->lock();
        co_await routeKitchen(std::move(ticketId), std::move(options));
    }
    const auto held = m_kitchenLocks.find(lockKey);
    if (held != m_kitchenLocks.end() && held->second == lock && !lock->isLocked() && lock->waiting() == 0)
        m_kitchenLocks.erase(held);
}

QCoro::Task<void> PrintController::routeKitchen(std::optional<QString> ticketId, KitchenPrintOptions options)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning() << "no store on this terminal: the kitchen print is dropped";
        co_return;
    }
    const bool printVoid = Pref::getPrefBool(QStringLiteral("PRINT_VOID_ORDER"), false);
    const bool onlineOnKitchen = Pref::getPrefBool(QStringLiteral("PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER"), false);
    std::optional<TicketsObject> ticket = options.ticketObject;

    if (options.reprintKot && ticketId && !ticketId->isEmpty()) {
        if (std::optional<TicketsObject> stored = co_await db->tickets().getTicketById(*ticketId)) {
            stored->marked_as_complete_by_kds = false;
            stored->writeKds.clear();
            ticket = stored;
            // The kitchen displays show it open again; the print does not wait for that.
            QPointer<DatabaseController> store(db);
            spawn([](QPointer<DatabaseController> store, TicketsObject t) -> QCoro::Task<void> {
                if (!store) co_return;
                const QString id = t.ticketId;
                co_await store->tickets().updateticketSingle(std::move(t));
                if (store) co_await store->tickets().relayTicketToOtherPos(id);
            }(store, *stored),
                QStringLiteral("PrintController.printToKitchen"));
        }
    }

    std::vector<PrinterObject> printers;
    if (options.printerObject) {
        if (!options.printerObject->isDelete) printers.push_back(*options.printerObject);
    } else {
        const QString type = options.fromOnlineOrder && !onlineOnKitchen ? kOrderPrinter : PrintTexts::kitchenPrinter;
        printers = co_await db->menu().loadPrinterByType(type);
    }
    if (printers.empty() && options.askedByStaff) {
        spawn(utils::alertAlert(PrintTexts::noPrinter), QStringLiteral("PrintController.printToKitchen"));
        co_return;
    }

    if (!ticket && ticketId && !ticketId->isEmpty()) ticket = co_await db->tickets().getTicketById(*ticketId);
    if (!ticket) co_return;

    OrderLines candidates = db->tickets().getTickets(ticket->ticketId);
    if (!options.reprintKot && !options.fromOnlineOrder)
        std::erase_if(candidates, [](const OrderModel &l) { return l.printKot != 0; });
    if (candidates.empty()) co_return;

    for (const PrinterObject &printer : printers) {
        const QString key = flightKey(ticket->ticketId, printer);
        OrderLines lines;
        const bool allCategories = !printer.associatedCategory || printer.associatedCategory->trimmed().isEmpty();
        if (allCategories) {
            lines = candidates;
        } else {
            try {
                lines = linesForCategories(*db, printer, candidates);
                if (lines.empty()) continue;
            } catch (const std::exception &e) {
                qWarning().noquote() << "routing of" << printer.printerName << "failed, it takes every line:" << e.what();
                lines = candidates;
            }
        }
        if (!options.reprintKot) lines = withoutInFlight(key, std::move(lines));
        if (lines.empty()) continue;
        if (!allCategories && !printVoid && std::all_of(lines.begin(), lines.end(), [](const OrderModel &l) { return l.voidItem == 1; }))
            continue;
        // One combo's lines print together; lines of no combo come last.
        std::stable_sort(lines.begin(), lines.end(), [](const OrderModel &a, const OrderModel &b) {
            if (hasBatch(a) != hasBatch(b)) return hasBatch(a);
            return hasBatch(a) && *a.comboBatch < *b.comboBatch;
        });
        if (ticket->ticketStatus == QLatin1String("VOID") && !printVoid) co_return;

        QByteArray bytes;
        try {
            if (printer.splitPrint) {
                bytes = co_await KitchenReceipt::groupedReceipt(printer, *ticket, lines, options.reprintKot);
            } else if ((options.fromOnlineOrder && !onlineOnKitchen) || Pref::getPrefBool(QStringLiteral("AlternativePricingInKitchen"), false)) {
                bytes = co_await KitchenReceipt::getKitchenBillReceipt(printer, *ticket, lines, options.reprintKot);
            } else {
                KitchenReceipt::Groups groups;
                for (const OrderModel &l : lines) groups[l.menu.categoryId.value_or(0)].push_back(l);
                bytes = co_await KitchenReceipt::getKitchenReceipt(printer, *ticket, lines, options.reprintKot,
                    std::move(groups));
            }
        } catch (const std::exception &e) {
            // This printer gets nothing and its lines stay unmarked for the retry.
            qWarning().noquote() << "kitchen ticket for" << printer.printerName << "could not be laid out:" << e.what();
            CrashReporter::capture(e, QStringLiteral("print"), {{QStringLiteral("name"), QStringLiteral("print")}});
            continue;
        }
        Delivery d{printer, std::move(bytes), lines, ticket, options.reprintKot, options.autoPrint,
            holdInFlight(key, lines)};
        spawn(handOverKitchen(std::move(d)), QStringLiteral("PrintController.printToKitchen"));
    }
}

void PrintController::relayedOrder(json data)
{
    QPointer<PrintController> self(this);
    spawn(
        [](QPointer<PrintController> self, json data) -> QCoro::Task<void> {
            std::optional<TicketsObject> ticket;
            try {
                ticket = TicketsObject::fromJson(data.at("data"));
            } catch (const std::exception &) {
                // The frame's contents stay out of the log: they name a customer.
                qWarning() << "relayed order dropped: its ticket does not read";
                co_return;
            }
            const auto type = data.find("type");
            const QString kind = type != data.end() && type->is_string() ? QString::fromStdString(type->get<std::string>()) : QString();
            if (!self) co_return;
            try {
                if (kind == PrintTexts::receiptPrinter) {
                    co_await self->printToPrinter(std::move(*ticket), std::nullopt);
                } else if (kind == PrintTexts::kitchenPrinter) {
                    // The lines are this terminal's own: only the ticket comes with the frame.
                    KitchenPrintOptions options;
                    const QString id = ticket->ticketId;
                    options.ticketObject = std::move(ticket);
                    co_await self->printToKitchen(id, std::move(options));
                }
            } catch (const std::exception &e) {
                qWarning().noquote() << "relayed order not printed:" << e.what();
            }
        }(self, std::move(data)),
        QStringLiteral("PrintController.relayedOrder"));
}
