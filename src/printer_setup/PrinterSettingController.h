#pragma once
// The printer form without its widgets: the form's state, loading a stored
// printer, the connection and layout choices, saving and the test print.
//   PrinterSettingController.cpp         loading, saving, the test print
//   PrinterSettingController_choices.cpp the kinds, devices, categories, products, logos, header
#include "printer_setup/PrinterDiscovery.h"
#include "shell/ScreenController.h"
#include "store/PrinterObject.h"

#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

struct CategoryObject;
struct TicketsObject;

// What the form holds, with a new printer's values.
struct PrinterForm {
    QString name;
    QString address;
    QString port = QStringLiteral("9100");
    QString relayIp;
    QString relayPort;
    bool relayServer = false;
    bool enable = true;
    QString mech = QStringLiteral("IP");
    QString type = QStringLiteral("PRINTER_RECEIPT");
    QList<qint64> categories;
    QList<qint64> products;
    QString hr = QStringLiteral("40");
    QString pw = QStringLiteral("558");
    int beepCount = 1;
    nlohmann::ordered_json meta = nlohmann::ordered_json::object();
    QString header;
    QString footer;
    std::optional<QString> topLogo;
    std::optional<QString> bottomLogo;
    int font = 5;
    int copies = 1;
    int itemWidth = 1;
    int itemHeight = 2;
    int subItemWidth = 1;
    int subItemHeight = 2;
    int customerWidth = 2;
    int customerHeight = 2;
    int departmentWidth = 2;
    int departmentHeight = 2;
    QString marginTop = QStringLiteral("4");
    QString marginBottom = QStringLiteral("10");
    QString marginLeft = QStringLiteral("4");
    QString marginRight = QStringLiteral("4");
    bool barcode = false;
    bool customerDetails = true;
    bool orderType = true;
    bool orderNumber = true;
    bool invoiceNumber = true;
    bool showTime = true;
    bool openDrawer = false;
    bool splitPrint = false;
    bool departmentVisibility = true;
    bool beep = false;
};

class PrinterSettingController : public ScreenController {
    Q_OBJECT
public:
    static constexpr qint64 kMaxLogoBytes = 524288;

    enum class Text { Name, Address, Port, Hr, Pw, Header, Footer };
    enum class Step { Copies, BeepCount, Font, CustomerWidth, CustomerHeight, DepartmentWidth, DepartmentHeight,
        ItemWidth, ItemHeight, SubItemWidth, SubItemHeight };
    enum class Flag { Enable, Barcode, CustomerDetails, OrderType, OrderNumber, InvoiceNumber, ShowTime, OpenDrawer,
        SplitPrint, DepartmentVisibility, Beep };
    enum class Logo { Top, Bottom };

    PrinterSettingController(std::optional<qint64> printerId, std::optional<QString> type, QObject *parent = nullptr);

    const PrinterForm &form() const { return m_form; }
    // The stored record the form edits; none for a new printer ("Save", else "Update").
    const std::optional<PrinterObject> &edited() const { return m_edited; }
    const std::vector<CategoryObject> &categories() const;
    const QList<DiscoveredPrinter> &devices() const { return m_devices; }
    std::optional<int> chosenDevice() const { return m_chosen; }
    int stepValue(Step step) const;
    bool flag(Flag flag) const;

    // Loads the printer and the categories and starts the discovery for "IP",
    // side by side; then takes the type argument.
    QCoro::Task<void> open();
    QCoro::Task<void> loadPrinter();

    void setText(Text field, const QString &text);
    void step(Step step, int delta);
    void setFlag(Flag flag, bool on);
    // The "Printer Type" list: the kind, and its discovery.
    void chooseMech(const QString &mech);
    // The "Printer Category" list; "PRINTER_RECEIPT" offers the predefined header.
    void chooseType(const QString &type);
    void chooseDevice(int index);
    QCoro::Task<void> discover(QString mech);
    QCoro::Task<void> selectBluetooth();
    QCoro::Task<void> selectCategories();
    // The product picker's page, given the selected products and categories;
    // its result (a list of product ids) replaces the selection, none empties it.
    QCoro::Task<void> selectProducts();
    QJsonObject pickerArguments() const;
    void takePickedProducts(const std::optional<QVariant> &result);
    QCoro::Task<void> offerHeader();
    // The logo from the file at `path`: refused (false) above 512 KB.
    bool setLogo(Logo which, const QString &path);
    QCoro::Task<void> chooseLogo(Logo which);
    static bool canChooseLogo();

    // Nothing when refused; true when saved with respondBack; with it false
    // the screen is asked to close (closeRequested) and nothing is given.
    QCoro::Task<std::optional<bool>> savePrinter(bool respondBack = false);
    QCoro::Task<void> testPrinter();

    // Pure: the record as the form would save it over `edited` (none: a new one).
    PrinterObject record(const std::optional<PrinterObject> &edited) const;
    // "[12, 7]"; "[]" for none.
    static QString categoryText(const QList<qint64> &ids);
    // Every piece a whole number, else an empty selection.
    static QList<qint64> parseCategories(const QString &text);
    // The header made of the account's details; none without a "data" object.
    static std::optional<QString> predefinedHeader(const nlohmann::ordered_json &answer);

Q_SIGNALS:
    void closeRequested();

private:
    void fill(const PrinterObject &p);

    std::optional<qint64> m_printerId;
    std::optional<QString> m_typeArgument;
    PrinterForm m_form;
    std::optional<PrinterObject> m_edited;
    std::shared_ptr<std::vector<CategoryObject>> m_categories;
    QList<DiscoveredPrinter> m_devices;
    std::optional<int> m_chosen;
};
