#include "printer_setup/PrinterSettingController.h"

#include "catalogue/CategoryObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "data/DownloadStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBox.h"
#include "shell/PrintService.h"
#include "shell/Pref.h"
#include "shell/Toast.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPrinterForm, "kovra.printer_setup.form")

using json = nlohmann::ordered_json;

namespace {
// A size, copies or font field of a stored printer, read as a whole number;
// an unreadable one keeps the form's value.
void readWhole(const QString &stored, int &into, const char *field)
{
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    if (ok)
        into = value;
    else
        qCWarning(lcPrinterForm).noquote() << "the printer's" << field << "is not a whole number; the form keeps" << into;
}

std::optional<QString> readLogo(const std::optional<QString> &stored, const char *field)
{
    if (!stored || stored->isEmpty()) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        qCWarning(lcPrinterForm).noquote() << "the printer's" << field << "is not base64; the form has none";
        return std::nullopt;
    }
    return stored;
}

qint64 settingNumber(const char *key)
{
    return Pref::getPref(QString::fromLatin1(key), QStringLiteral("0")).trimmed().toLongLong();
}
}  // namespace

PrinterSettingController::PrinterSettingController(std::optional<qint64> printerId, std::optional<QString> type, QObject *parent)
    : ScreenController(parent), m_printerId(printerId), m_typeArgument(std::move(type)),
      m_categories(std::make_shared<std::vector<CategoryObject>>())
{
    if (m_typeArgument == PrinterChoices::kitchen) m_form.itemWidth = 2;
}

const std::vector<CategoryObject> &PrinterSettingController::categories() const { return *m_categories; }

QCoro::Task<void> PrinterSettingController::open()
{
    const auto alive = this->alive();
    spawn(discover(PrinterChoices::ip), QStringLiteral("discover"));
    if (auto *db = Get::find<DatabaseController>()) *m_categories = db->menu().getAllCategory();
    co_await loadPrinter();
    if (!alive) co_return;
    if (m_typeArgument) m_form.type = *m_typeArgument;
    notifyChanged();
}

QCoro::Task<void> PrinterSettingController::loadPrinter()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const auto alive = this->alive();
    const std::optional<PrinterObject> stored = co_await db->people().getPrinterById(m_printerId);
    if (!alive) co_return;
    m_edited = stored;
    if (stored) fill(*stored);
    notifyChanged();
}

void PrinterSettingController::fill(const PrinterObject &p)
{
    // Each field on its own: one unreadable value leaves the others loaded.
    PrinterForm &f = m_form;
    f.name = p.printerName;
    f.address = p.ipAddress;
    if (p.portNum) f.port = *p.portNum;
    f.relayIp = p.relayIp.value_or(QString());
    f.relayPort = p.relayPort.value_or(QString());
    f.header = p.header;
    f.footer = p.footer;
    readWhole(p.font, f.font, "font");
    readWhole(p.copies, f.copies, "copies");
    f.marginTop = p.margintop;
    f.marginBottom = p.marginbottom;
    f.marginLeft = p.marginleft;
    f.marginRight = p.marginright;
    readWhole(p.itemWidth, f.itemWidth, "itemWidth");
    readWhole(p.itemHeight, f.itemHeight, "itemHeight");
    readWhole(p.subItemWidth, f.subItemWidth, "subItemWidth");
    readWhole(p.subItemHeight, f.subItemHeight, "subItemHeight");
    readWhole(p.customerNameWidth, f.customerWidth, "customerNameWidth");
    readWhole(p.customerNameHeight, f.customerHeight, "customerNameHeight");
    readWhole(p.departmentWidth, f.departmentWidth, "departmentWidth");
    readWhole(p.departmentHeight, f.departmentHeight, "departmentHeight");
    f.relayServer = p.relayServer;
    f.enable = p.enable;
    f.barcode = p.barCodeVisibility;
    f.orderType = p.orderTypeVisibility;
    f.customerDetails = p.customerDetailsVisibility;
    f.orderNumber = p.orderNumberVisibility;
    f.invoiceNumber = p.invoiceNumberVisibility;
    f.departmentVisibility = p.departmentVisibility;
    f.openDrawer = p.openDrawer;
    f.showTime = p.timeVisibility;
    f.beep = p.beep.value_or(false);
    f.splitPrint = p.splitPrint;
    f.topLogo = readLogo(p.topLogo, "topLogo");
    f.bottomLogo = readLogo(p.bottomLogo, "bottomLogo");
    f.mech = p.printerMech.isEmpty() ? PrinterChoices::ip : p.printerMech;
    if (!p.printerType.isEmpty()) f.type = p.printerType;

    const json meta = p.meta_data ? json::parse(p.meta_data->toStdString(), nullptr, false) : json();
    if (meta.is_object()) {
        f.meta = meta;
    } else if (p.meta_data && !p.meta_data->isEmpty()) {
        qCWarning(lcPrinterForm) << "the printer's meta_data is not a JSON object; the form starts from none";
    }
    const auto key = [&](const char *name) -> const json * {
        const auto it = f.meta.find(name);
        return it == f.meta.end() ? nullptr : &*it;
    };
    const auto unreadable = [](const char *name) {
        qCWarning(lcPrinterForm).noquote() << "the printer's meta_data" << name << "is unreadable; the form keeps its value";
    };
    if (const json *v = key("beep_count")) {
        if (v->is_number_integer()) f.beepCount = int(v->get<qint64>());
        else unreadable("beep_count");
    }
    if (const json *v = key("pw")) {
        if (v->is_string()) f.pw = QString::fromStdString(v->get<std::string>());
        else unreadable("pw");
    }
    if (const json *v = key("hr")) {
        if (v->is_string()) f.hr = QString::fromStdString(v->get<std::string>());
        else unreadable("hr");
    }
    if (const json *v = key("selected_products")) {
        QList<qint64> ids;
        bool ok = v->is_array();
        if (ok)
            for (const json &id : *v) {
                if (!id.is_number_integer()) {
                    ok = false;
                    break;
                }
                ids << id.get<qint64>();
            }
        if (ok) f.products = ids;
        else unreadable("selected_products");
    }
    f.categories = parseCategories(p.associatedCategory.value_or(QString()));
}

QString PrinterSettingController::categoryText(const QList<qint64> &ids)
{
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QList<qint64> PrinterSettingController::parseCategories(const QString &text)
{
    QString inner = text;
    inner.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QList<qint64> ids;
    for (const QString &piece : inner.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok) return {};
        ids << id;
    }
    return ids;
}

PrinterObject PrinterSettingController::record(const std::optional<PrinterObject> &edited) const
{
    const PrinterForm &f = m_form;
    json meta = f.meta;
    meta["beep_count"] = f.beepCount;
    json products = json::array();
    for (qint64 id : f.products) products.push_back(id);
    meta["selected_products"] = products;
    meta["pw"] = f.pw.toStdString();
    meta["hr"] = f.hr.toStdString();

    PrinterObject p;
    p.id = edited ? edited->id : 0;
    p.terminalId = settingNumber("TERMINAL_ID");
    p.userId = settingNumber("USER_ID");
    p.printerName = f.name;
    p.printerType = f.type;
    p.ipAddress = f.address;
    p.portNum = f.port;
    p.associatedCategory = categoryText(f.categories);
    p.header = f.header;
    p.topLogo = f.topLogo.value_or(QString());
    p.bottomLogo = f.bottomLogo.value_or(QString());
    p.footer = f.footer;
    p.font = QString::number(f.font);
    p.copies = QString::number(f.copies);
    p.relayIp = f.relayIp;
    p.relayPort = f.relayPort;
    p.margintop = f.marginTop;
    p.marginbottom = f.marginBottom;
    p.marginleft = f.marginLeft;
    p.marginright = f.marginRight;
    p.barCodeVisibility = f.barcode;
    p.beep = f.beep;
    p.splitPrint = f.splitPrint;
    p.orderTypeVisibility = f.orderType;
    p.customerDetailsVisibility = f.customerDetails;
    p.orderNumberVisibility = f.orderNumber;
    p.invoiceNumberVisibility = f.invoiceNumber;
    p.timeVisibility = f.showTime;
    p.openDrawer = f.openDrawer;
    p.printerId = edited && edited->printerId ? *edited->printerId : Clock::nowMs();
    p.isDelete = false;
    p.relayServer = f.relayServer;
    p.enable = f.enable;
    p.departmentWidth = QString::number(f.departmentWidth);
    p.departmentHeight = QString::number(f.departmentHeight);
    p.customerNameWidth = QString::number(f.customerWidth);
    p.customerNameHeight = QString::number(f.customerHeight);
    p.itemWidth = QString::number(f.itemWidth);
    p.itemHeight = QString::number(f.itemHeight);
    p.subItemWidth = QString::number(f.subItemWidth);
    p.subItemHeight = QString::number(f.subItemHeight);
    p.departmentVisibility = f.departmentVisibility;
    p.isSync = 0;
    p.printerMech = f.mech;
    p.meta_data = QString::fromStdString(meta.dump());
    return p;
}

QCoro::Task<std::optional<bool>> PrinterSettingController::savePrinter(bool respondBack)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return std::nullopt;
    const auto alive = this->alive();
    if (!m_edited) {
        if (m_form.name.isEmpty() || m_form.address.isEmpty()) {
            Toast::show(PrinterSetupTexts::requiredFields, 3);
            co_return std::nullopt;
        }
        const PrinterObject fresh = record(std::nullopt);
        co_await db->downloads().insertPrinter(fresh);
        const std::optional<PrinterObject> stored = co_await db->people().getPrinterById(fresh.printerId);
        if (!alive) co_return std::nullopt;
        m_edited = stored;
    } else {
        PrinterObject changed = record(m_edited);
        db->downloads().updatePrinter(changed);
        m_edited = changed;
    }
    notifyChanged();
    if (!respondBack) {
        emit closeRequested();
        co_return std::nullopt;
    }
    co_return true;
}

QCoro::Task<void> PrinterSettingController::testPrinter()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const auto alive = this->alive();
    const std::optional<TicketsObject> ticket = db->tickets().getlastTicket();
    if (!ticket) {
        co_await AlertBox::showAlert(DisplayText(PrinterSetupTexts::sampleOrder), DisplayText(PrinterSetupTexts::sorry));
        co_return;
    }
    const std::optional<bool> saved = co_await savePrinter(true);
    if (!saved || !alive) co_return;
    const std::optional<qint64> printerId = m_edited ? m_edited->printerId : std::nullopt;
    const std::optional<PrinterObject> printer = co_await db->people().getPrinterById(printerId);
    if (!printer || !alive) co_return;
    m_edited = printer;
    notifyChanged();
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    if (printer->printerType == PrinterChoices::kitchen) {
        KitchenPrintOptions options;
        options.printerObject = *printer;
        options.reprintKot = true;
        co_await print->printToKitchen(ticket->ticketId, options);
    } else if (printer->printerType == PrinterChoices::receipt) {
        co_await print->printToPrinter(*ticket, *printer);
    } else if (printer->printerType == PrinterChoices::order) {
        KitchenPrintOptions options;
        options.printerObject = *printer;
        options.fromOnlineOrder = true;
        co_await print->printToKitchen(ticket->ticketId, options);
    }
}
