#include "printer_setup/PrinterSettingController.h"

#include "catalogue/CategoryObject.h"
#include "platform/Get.h"
#include "printer_setup/PrinterSetupAsks.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "settings/MultiSelectPrompt.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "platform/FilePicker.h"
#include "shell/SnackBarAsk.h"
#include "state/KovraController.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

using json = nlohmann::ordered_json;

int PrinterSettingController::stepValue(Step step) const
{
    const PrinterForm &f = m_form;
    switch (step) {
    case Step::Copies: return f.copies;
    case Step::BeepCount: return f.beepCount;
    case Step::Font: return f.font;
    case Step::CustomerWidth: return f.customerWidth;
    case Step::CustomerHeight: return f.customerHeight;
    case Step::DepartmentWidth: return f.departmentWidth;
    case Step::DepartmentHeight: return f.departmentHeight;
    case Step::ItemWidth: return f.itemWidth;
    case Step::ItemHeight: return f.itemHeight;
    case Step::SubItemWidth: return f.subItemWidth;
    case Step::SubItemHeight: return f.subItemHeight;
    }
    return 0;
}

void PrinterSettingController::step(Step which, int delta)
{
    PrinterForm &f = m_form;
    int *value = nullptr;
    switch (which) {
    case Step::Copies: value = &f.copies; break;
    case Step::BeepCount: value = &f.beepCount; break;
    case Step::Font: value = &f.font; break;
    case Step::CustomerWidth: value = &f.customerWidth; break;
    case Step::CustomerHeight: value = &f.customerHeight; break;
    case Step::DepartmentWidth: value = &f.departmentWidth; break;
    case Step::DepartmentHeight: value = &f.departmentHeight; break;
    case Step::ItemWidth: value = &f.itemWidth; break;
    case Step::ItemHeight: value = &f.itemHeight; break;
    case Step::SubItemWidth: value = &f.subItemWidth; break;
    case Step::SubItemHeight: value = &f.subItemHeight; break;
    }
    if (!value) return;
    // Down stops at 0; up has no bound.
    if (delta < 0 && *value <= 0) return;
    *value += delta;
    notifyChanged();
}

bool PrinterSettingController::flag(Flag which) const
{
    const PrinterForm &f = m_form;
    switch (which) {
    case Flag::Enable: return f.enable;
    case Flag::Barcode: return f.barcode;
    case Flag::CustomerDetails: return f.customerDetails;
    case Flag::OrderType: return f.orderType;
    case Flag::OrderNumber: return f.orderNumber;
    case Flag::InvoiceNumber: return f.invoiceNumber;
    case Flag::ShowTime: return f.showTime;
    case Flag::OpenDrawer: return f.openDrawer;
    case Flag::SplitPrint: return f.splitPrint;
    case Flag::DepartmentVisibility: return f.departmentVisibility;
    case Flag::Beep: return f.beep;
    }
    return false;
}

void PrinterSettingController::setFlag(Flag which, bool on)
{
    PrinterForm &f = m_form;
    bool *value = nullptr;
    switch (which) {
    case Flag::Enable: value = &f.enable; break;
    case Flag::Barcode: value = &f.barcode; break;
    case Flag::CustomerDetails: value = &f.customerDetails; break;
    case Flag::OrderType: value = &f.orderType; break;
    case Flag::OrderNumber: value = &f.orderNumber; break;
    case Flag::InvoiceNumber: value = &f.invoiceNumber; break;
    case Flag::ShowTime: value = &f.showTime; break;
    case Flag::OpenDrawer: value = &f.openDrawer; break;
    case Flag::SplitPrint: value = &f.splitPrint; break;
    case Flag::DepartmentVisibility: value = &f.departmentVisibility; break;
    case Flag::Beep: value = &f.beep; break;
    }
    if (!value) return;
    *value = on;
    notifyChanged();
}

void PrinterSettingController::setText(Text field, const QString &text)
{
    PrinterForm &f = m_form;
    switch (field) {
    case Text::Name: f.name = text; break;
    case Text::Address: f.address = text; break;
    case Text::Port: f.port = text; break;
    case Text::Hr: f.hr = text; break;
    case Text::Pw: f.pw = text; break;
    // Only the header and footer redraw as they are typed.
    case Text::Header: f.header = text; notifyChanged(); break;
    case Text::Footer: f.footer = text; notifyChanged(); break;
    }
}

void PrinterSettingController::chooseMech(const QString &mech)
{
    m_form.mech = mech;
    notifyChanged();
    spawn(discover(mech), QStringLiteral("discover"));
}

void PrinterSettingController::chooseType(const QString &type)
{
    m_form.type = type;
    notifyChanged();
    if (type == PrinterChoices::receipt) spawn(offerHeader(), QStringLiteral("offerHeader"));
}

void PrinterSettingController::chooseDevice(int index)
{
    if (index < 0 || index >= m_devices.size()) return;
    m_chosen = index;
    m_form.address = PrinterDiscovery::addressFor(m_form.mech, m_devices.at(index));
    notifyChanged();
}

QCoro::Task<void> PrinterSettingController::discover(QString mech)
{
    const PrinterDiscovery::Sources sources = PrinterDiscovery::current();
    if (mech == PrinterChoices::usb) {
        for (const DiscoveredPrinter &d : PrinterDiscovery::usb(sources)) m_devices.append(d);
        notifyChanged();
    } else if (mech == PrinterChoices::ip) {
        // Each answer shows as it comes; none once the screen has closed.
        QPointer<PrinterSettingController> self(this);
        // Made before the await: a temporary inside it is not safe with this compiler.
        const std::function<void(const DiscoveredPrinter &)> found = [self](const DiscoveredPrinter &d) {
            if (!self) return;
            self->m_devices.append(d);
            self->notifyChanged();
        };
        (void)co_await PrinterDiscovery::network(sources, found);
    }
}

QCoro::Task<void> PrinterSettingController::selectBluetooth()
{
    const auto alive = this->alive();
    const PrinterDiscovery::Sources sources = PrinterDiscovery::current();
    const QList<PairedBluetooth::Device> paired = co_await PrinterDiscovery::bluetooth(sources);
    if (!alive) co_return;
    BluetoothDeviceAsk ask;
    for (const PairedBluetooth::Device &d : paired) ask.names << d.name;
    const std::optional<int> picked = co_await DialogHost::current().ask(ask);
    if (!alive || !picked || *picked < 0 || *picked >= paired.size()) co_return;
    m_form.port = paired.at(*picked).name;
    m_form.address = paired.at(*picked).address;
    notifyChanged();
}

QCoro::Task<void> PrinterSettingController::selectCategories()
{
    const auto alive = this->alive();
    if (m_edited && m_form.categories.isEmpty())
        m_form.categories = parseCategories(m_edited->associatedCategory.value_or(QString()));
    auto *prompt = Get::find<MultiSelectPrompt>();
    if (!prompt) co_return;
    QList<MultiSelectPrompt::Choice> rows;
    for (const CategoryObject &c : *m_categories) rows.append({c.catId, c.catName});
    const QString title = PrinterSetupTexts::selectCategories;
    const QList<qint64> selected = m_form.categories;
    const std::optional<QList<qint64>> chosen = co_await prompt->select(title, rows, selected);
    if (!alive || !chosen) co_return;
    m_form.categories = *chosen;
    notifyChanged();
}

QJsonObject PrinterSettingController::pickerArguments() const
{
    QJsonArray selected, categories;
    for (qint64 id : m_form.products) selected.append(id);
    for (qint64 id : m_form.categories) categories.append(id);
    return QJsonObject{{QStringLiteral("selected"), selected}, {QStringLiteral("categories"), categories}};
}

QCoro::Task<void> PrinterSettingController::selectProducts()
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    const auto alive = this->alive();
    const QString route = PrinterSetupTexts::pickProductsRoute;
    const QJsonObject arguments = pickerArguments();
    const std::optional<QVariant> result = co_await nav->push(route, arguments);
    if (alive) takePickedProducts(result);
}

void PrinterSettingController::takePickedProducts(const std::optional<QVariant> &result)
{
    QList<qint64> ids;
    if (result && result->isValid()) {
        const QVariantList list = result->toList();
        for (const QVariant &v : list) {
            bool ok = false;
            const qint64 id = v.toLongLong(&ok);
            if (ok) ids << id;
        }
    }
    m_form.products = ids;
    notifyChanged();
}

std::optional<QString> PrinterSettingController::predefinedHeader(const json &answer)
{
    if (!answer.is_object()) return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) return std::nullopt;
    const auto text = [&](const char *key) {
        const auto it = data->find(key);
        return it != data->end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    const QString pad = QStringLiteral("    ");
    const QStringList lines{pad + text("name"), pad + PrinterSetupTexts::taxInvoice, pad + PrinterSetupTexts::gst + text("gst_no"),
        pad + text("address"), pad + text("mobile"), pad + text("email"), pad + text("website"), pad};
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<void> PrinterSettingController::offerHeader()
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const auto alive = this->alive();
    const ApiResult<json> answer = co_await sync->backOffice().getResMetaData();
    if (!alive || !answer.ok()) co_return;
    const std::optional<QString> header = predefinedHeader(answer.value());
    if (!header) co_return;
    ChoiceAsk ask;
    ask.title = DisplayText(PrinterSetupTexts::alert);
    ask.message = DisplayText(PrinterSetupTexts::headerQuestion);
    ask.buttons = QStringList{PrinterSetupTexts::cancel, PrinterSetupTexts::ok};
    const std::optional<int> pressed = co_await DialogHost::current().ask(ask);
    if (!alive || pressed != 1) co_return;
    m_form.header = *header;
    notifyChanged();
}

bool PrinterSettingController::setLogo(Logo which, const QString &path)
{
    // The size first: a large file is never read.
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    if (info.size() > kMaxLogoBytes) {
        SnackBarAsk ask;
        ask.title = DisplayText(PrinterSetupTexts::alert);
        ask.message = DisplayText(PrinterSetupTexts::fileTooLarge);
        spawn(DialogHost::current().ask(ask), QStringLiteral("logoTooLarge"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kMaxLogoBytes + 1);
    if (bytes.size() > kMaxLogoBytes) return false;
    const QString text = QString::fromLatin1(bytes.toBase64());
    (which == Logo::Top ? m_form.topLogo : m_form.bottomLogo) = text;
    notifyChanged();
    return true;
}

bool PrinterSettingController::canChooseLogo() { return FilePicker::isRegistered(); }

QCoro::Task<void> PrinterSettingController::chooseLogo(Logo which)
{
    const auto alive = this->alive();
    const QString title = which == Logo::Top ? PrinterSetupTexts::uploadTopLogo : PrinterSetupTexts::uploadBottomLogo;
    const QStringList anyFile;
    const std::optional<QString> path = co_await FilePicker::current().openFile(title, anyFile);
    if (alive && path) setLogo(which, *path);
}
