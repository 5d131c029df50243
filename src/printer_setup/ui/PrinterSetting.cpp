#include "printer_setup/ui/PrinterSetting.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Step = PrinterSettingController::Step;
using Flag = PrinterSettingController::Flag;
using Text = PrinterSettingController::Text;
using Logo = PrinterSettingController::Logo;

constexpr int kCaption = 14;

std::optional<qint64> printerIdOf(const QJsonObject &arguments)
{
    const QJsonValue v = arguments.value(QStringLiteral("printerId"));
    if (v.isDouble()) return qint64(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const qint64 id = v.toString().toLongLong(&ok);
        if (ok) return id;
    }
    return std::nullopt;
}

std::optional<QString> typeOf(const QJsonObject &arguments)
{
    const QJsonValue v = arguments.value(QStringLiteral("printerType"));
    if (v.isString() && !v.toString().isEmpty()) return v.toString();
    return std::nullopt;
}

QPixmap logoPreview(const std::optional<QString> &base64)
{
    QPixmap pm;
    if (base64) pm.loadFromData(QByteArray::fromBase64(base64->toLatin1()));
    return pm.isNull() ? pm : pm.scaled(60, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

struct FlagRow {
    Flag flag;
    const char *label;
    const char *element;
};
const FlagRow kLayoutFlags[] = {
    {Flag::Barcode, "Barcode", "barcode"}, {Flag::CustomerDetails, "Customer Details", "customerDetails"},
    {Flag::OrderType, "Order Type", "orderType"}, {Flag::OrderNumber, "Order No", "orderNumber"},
    {Flag::InvoiceNumber, "Invoice No", "invoiceNumber"}, {Flag::ShowTime, "Show Time", "showTime"},
    {Flag::OpenDrawer, "Open Cash drawer", "openDrawer"}, {Flag::SplitPrint, "Seperate Items Print", "splitPrint"},
    {Flag::DepartmentVisibility, "Department Visibility", "departmentVisibility"},
};
}  // namespace

PrinterSetting::PrinterSetting(const QJsonObject &arguments, QWidget *parent)
    : Page(QStringLiteral("printerSetting"), parent),
      m_controller(new PrinterSettingController(printerIdOf(arguments), typeOf(arguments), this))
{
    setTitle(PrinterSetupTexts::formTitle);
    SettingsRowKit::darkPage(*this);
    TouchButton *test = button(QStringLiteral("\U0001F5A8 ") + PrinterSetupTexts::test, QStringLiteral("test"), titleBar());
    test->setMinimumWidth(110);
    addTrailing(test);
    PrinterSettingController *c = m_controller;
    connect(test, &QPushButton::clicked, c, [c] { c->spawn(c->testPrinter(), QStringLiteral("test")); });

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 8, 12, 12);
    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(nameOf(QStringLiteral("scroll")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget();
    m_sections = new QBoxLayout(QBoxLayout::LeftToRight, body);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(16);
    // Takes what is left below the stacked sections (bottom to top, it comes first).
    m_sections->addStretch(0);
    m_sections->addWidget(connectionSection(), 1, Qt::AlignTop);
    m_divider = new QFrame(body);
    m_divider->setFrameShape(QFrame::VLine);
    m_divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors().edge.name()));
    m_sections->addWidget(m_divider);
    m_sections->addWidget(layoutSection(), 1, Qt::AlignTop);
    scroll->setWidget(body);
    // setWidget turns the body's fill on: the page's own ground shows through.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    m_save = button(PrinterSetupTexts::save, QStringLiteral("save"), content());
    m_save->setMinimumHeight(56);
    m_save->setBackground(colors().primary);
    m_save->setLabelColor(colors().text);
    column->addWidget(m_save);
    connect(m_save, &QPushButton::clicked, c, [c] { c->spawn(c->savePrinter(false), QStringLiteral("save")); });
    QPointer<PrinterSetting> self(this);
    connect(c, &PrinterSettingController::closeRequested, this, [self] {
        if (self) Navigator::close(self);
    });
    connect(c, &ScreenController::changed, this, &PrinterSetting::render);
    render();
    QTimer::singleShot(0, c, [c] { c->spawn(c->open(), QStringLiteral("open")); });
}

QLineEdit *PrinterSetting::field(const QString &element, Text which, QWidget *parent)
{
    auto *f = name(new QLineEdit(parent), element);
    f->setMinimumHeight(44);
    f->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: 1px solid %1; border-radius: 4px; padding: 0 8px; color: %2; font-size: 16px; }")
                         .arg(colors().edge.name(), colors().text.name()));
    PrinterSettingController *c = m_controller;
    connect(f, &QLineEdit::textEdited, c, [c, which](const QString &t) { c->setText(which, t); });
    m_fields.insert(int(which), f);
    return f;
}

QWidget *PrinterSetting::labelledField(const QString &caption, QLineEdit *f, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(label(caption, kCaption, {}, box));
    v->addWidget(f);
    return box;
}

QWidget *PrinterSetting::stepper(const QString &element, Step which, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    TouchButton *plus = button(QStringLiteral("+"), element + QStringLiteral(".plus"), box);
    QLabel *value = label(QString(), 18, element + QStringLiteral(".value"), box);
    value->setMinimumWidth(36);
    value->setAlignment(Qt::AlignCenter);
    TouchButton *minus = button(QStringLiteral("-"), element + QStringLiteral(".minus"), box);
    for (TouchButton *b : {plus, minus}) b->setFixedSize(kTouchHeight, kTouchHeight);
    PrinterSettingController *c = m_controller;
    connect(plus, &QPushButton::clicked, c, [c, which] { c->step(which, 1); });
    connect(minus, &QPushButton::clicked, c, [c, which] { c->step(which, -1); });
    h->addWidget(plus);
    h->addWidget(value);
    h->addWidget(minus);
    h->addStretch(1);
    m_steps.insert(int(which), value);
    return box;
}

QWidget *PrinterSetting::connectionSection()
{
    auto *section = name(new QWidget(), QStringLiteral("connection"));
    auto *v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    PrinterSettingController *c = m_controller;

    auto *top = new QHBoxLayout();
    QLabel *note = label(PrinterSetupTexts::sameNetwork, 15, {}, section);
    note->setWordWrap(true);
    top->addWidget(note, 1);
    top->addWidget(label(PrinterSetupTexts::enable, 16, {}, section));
    m_enable = name(new SettingsSwitch(section), QStringLiteral("enable"));
    connect(m_enable, &QAbstractButton::clicked, c, [c] { c->setFlag(Flag::Enable, !c->flag(Flag::Enable)); });
    top->addWidget(m_enable);
    v->addLayout(top);

    const auto pair = [&](QWidget *a, QWidget *b) {
        auto *h = new QHBoxLayout();
        h->addWidget(a, 1);
        h->addWidget(b, 1);
        v->addLayout(h);
    };
    pair(labelledField(PrinterSetupTexts::name, field(QStringLiteral("name"), Text::Name, section), section),
        labelledField(PrinterSetupTexts::printerIp, field(QStringLiteral("address"), Text::Address, section), section));
    pair(labelledField(PrinterSetupTexts::hrLength, field(QStringLiteral("hr"), Text::Hr, section), section),
        labelledField(PrinterSetupTexts::printWidth, field(QStringLiteral("pw"), Text::Pw, section), section));

    auto *devices = name(new QWidget(section), QStringLiteral("devices"));
    m_devices = new QVBoxLayout(devices);
    m_devices->setContentsMargins(0, 0, 0, 0);
    m_devices->setSpacing(4);
    v->addWidget(devices);

    m_mech = name(new QComboBox(section), QStringLiteral("mech"));
    m_mech->addItems(PrinterChoices::mechs);
    m_mech->setMinimumHeight(44);
    QFont choiceFont = m_mech->font();
    choiceFont.setPixelSize(16);  // the dark page's stylesheet would shrink it
    m_mech->setFont(choiceFont);
    connect(m_mech, &QComboBox::textActivated, c, &PrinterSettingController::chooseMech);
    auto *mechBox = new QWidget(section);
    auto *mv = new QVBoxLayout(mechBox);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(2);
    mv->addWidget(label(PrinterSetupTexts::printerType, kCaption, {}, mechBox));
    mv->addWidget(m_mech);
    pair(labelledField(PrinterSetupTexts::port, field(QStringLiteral("port"), Text::Port, section), section), mechBox);

    v->addWidget(label(PrinterSetupTexts::printerCategory, kCaption, {}, section));
    m_type = name(new QComboBox(section), QStringLiteral("type"));
    for (const QString &t : PrinterChoices::types) m_type->addItem(PrinterChoices::typeLabel(t), t);
    m_type->setMinimumHeight(44);
    m_type->setFont(choiceFont);
    connect(m_type, &QComboBox::activated, c, [this, c](int index) { c->chooseType(m_type->itemData(index).toString()); });
    v->addWidget(m_type);

    TouchButton *bluetooth = button(PrinterSetupTexts::selectBluetooth, QStringLiteral("bluetooth"), section);
    connect(bluetooth, &QPushButton::clicked, c, [c] { c->spawn(c->selectBluetooth(), QStringLiteral("bluetooth")); });
    m_bluetooth = bluetooth;
    v->addWidget(bluetooth);

    m_kitchen = new QWidget(section);
    auto *kh = new QHBoxLayout(m_kitchen);
    kh->setContentsMargins(0, 0, 0, 0);
    TouchButton *categories = button(PrinterSetupTexts::selectCategory, QStringLiteral("categories"), m_kitchen);
    TouchButton *products = button(PrinterSetupTexts::selectProducts, QStringLiteral("products"), m_kitchen);
    connect(categories, &QPushButton::clicked, c, [c] { c->spawn(c->selectCategories(), QStringLiteral("categories")); });
    connect(products, &QPushButton::clicked, c, [c] { c->spawn(c->selectProducts(), QStringLiteral("products")); });
    m_products = products;
    kh->addWidget(categories, 1);
    kh->addWidget(products, 1);
    v->addWidget(m_kitchen);
    v->addStretch(1);
    return section;
}

QWidget *PrinterSetting::layoutSection()
{
    auto *section = name(new QWidget(), QStringLiteral("layout"));
    auto *v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    PrinterSettingController *c = m_controller;

    const auto textBox = [&](const QString &element, Text which) {
        auto *t = name(new QPlainTextEdit(section), element);
        t->setFixedHeight(4 * t->fontMetrics().lineSpacing() + 16);
        t->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: 1px solid %1; border-radius: 4px; color: %2; }")
                             .arg(colors().edge.name(), colors().text.name()));
        connect(t, &QPlainTextEdit::textChanged, c, [c, t, which] { c->setText(which, t->toPlainText()); });
        return t;
    };
    m_header = textBox(QStringLiteral("header"), Text::Header);
    m_footer = textBox(QStringLiteral("footer"), Text::Footer);
    auto *texts = new QHBoxLayout();
    for (auto [caption, box] : {std::pair{PrinterSetupTexts::header, m_header}, std::pair{PrinterSetupTexts::footer, m_footer}}) {
        auto *col = new QVBoxLayout();
        col->addWidget(label(caption, kCaption, {}, section));
        col->addWidget(box);
        texts->addLayout(col, 1);
    }
    v->addLayout(texts);

    TouchButton *font = button(PrinterSetupTexts::fontSizeSettings + QStringLiteral("  \u25BE"), QStringLiteral("fontSize"), section);
    QPointer<PrinterSetting> self(this);
    connect(font, &QPushButton::clicked, this, [self] {
        if (self) self->openFontDialog();
    });
    v->addWidget(font);

    auto *copies = new QHBoxLayout();
    copies->addWidget(label(PrinterSetupTexts::copies, 16, {}, section));
    copies->addWidget(stepper(QStringLiteral("copies"), Step::Copies, section), 1);
    v->addLayout(copies);

    m_logos = new QWidget(section);
    auto *lh = new QHBoxLayout(m_logos);
    lh->setContentsMargins(0, 0, 0, 0);
    for (auto [which, caption, element] : {std::tuple{Logo::Top, PrinterSetupTexts::uploadTopLogo, QStringLiteral("logo.top")},
             std::tuple{Logo::Bottom, PrinterSetupTexts::uploadBottomLogo, QStringLiteral("logo.bottom")}}) {
        auto *col = new QVBoxLayout();
        col->addWidget(label(caption, kCaption, {}, m_logos));
        TouchButton *b = button(PrinterSetupTexts::choose, element, m_logos);
        b->setMinimumHeight(60);
        const Logo w = which;
        connect(b, &QPushButton::clicked, c, [c, w] { c->spawn(c->chooseLogo(w), QStringLiteral("logo")); });
        (which == Logo::Top ? m_topLogo : m_bottomLogo) = b;
        col->addWidget(b);
        lh->addLayout(col, 1);
    }
    v->addWidget(m_logos);

    auto *grid = new QVBoxLayout();
    for (int rowStart = 0; rowStart < 9; rowStart += 3) {
        auto *h = new QHBoxLayout();
        for (int i = rowStart; i < rowStart + 3; ++i) {
            const FlagRow &f = kLayoutFlags[i];
            QLabel *l = label(QString::fromUtf8(f.label), 14, {}, section);
            l->setWordWrap(true);
            auto *toggle = name(new SettingsSwitch(section), QStringLiteral("flag.") + QString::fromLatin1(f.element));
            const Flag which = f.flag;
            connect(toggle, &QAbstractButton::clicked, c, [c, which] { c->setFlag(which, !c->flag(which)); });
            m_flags.insert(int(which), toggle);
            h->addWidget(l, 1);
            h->addWidget(toggle);
        }
        grid->addLayout(h);
    }
    v->addLayout(grid);

    auto *beep = new QHBoxLayout();
    beep->addStretch(1);
    beep->addWidget(label(PrinterSetupTexts::beep, 16, {}, section));
    auto *beepSwitch = name(new SettingsSwitch(section), QStringLiteral("flag.beep"));
    connect(beepSwitch, &QAbstractButton::clicked, c, [c] { c->setFlag(Flag::Beep, !c->flag(Flag::Beep)); });
    m_flags.insert(int(Flag::Beep), beepSwitch);
    beep->addWidget(beepSwitch);
    beep->addWidget(stepper(QStringLiteral("beepCount"), Step::BeepCount, section));
    v->addLayout(beep);
    v->addStretch(1);
    return section;
}

void PrinterSetting::openFontDialog()
{
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    spawn(nav->showDialog(new FontSizeDialog(m_controller)), QStringLiteral("PrinterSetting.fontSize"));
}

void PrinterSetting::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeSections();
}

void PrinterSetting::placeSections()
{
    const bool portrait = height() > width();
    m_sections->setDirection(portrait ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    m_divider->setFrameShape(portrait ? QFrame::HLine : QFrame::VLine);
    // Side by side the two share the width; stacked each takes the height it needs.
    m_sections->setStretch(0, portrait ? 1 : 0);
    m_sections->setStretch(1, portrait ? 0 : 1);
    m_sections->setStretch(3, portrait ? 0 : 1);
}

void PrinterSetting::render()
{
    const PrinterForm &f = m_controller->form();
    const auto sync = [&](Text which, const QString &value) {
        QLineEdit *e = m_fields.value(int(which));
        if (e && !e->hasFocus() && e->text() != value) e->setText(value);
    };
    sync(Text::Name, f.name);
    sync(Text::Address, f.address);
    sync(Text::Port, f.port);
    sync(Text::Hr, f.hr);
    sync(Text::Pw, f.pw);
    if (!m_header->hasFocus() && m_header->toPlainText() != f.header) m_header->setPlainText(f.header);
    if (!m_footer->hasFocus() && m_footer->toPlainText() != f.footer) m_footer->setPlainText(f.footer);
    m_enable->setOn(f.enable);
    m_mech->setCurrentIndex(m_mech->findText(f.mech));
    m_type->setCurrentIndex(m_type->findData(f.type));
    m_bluetooth->setVisible(f.mech == PrinterChoices::bluetooth);
    m_kitchen->setVisible(f.type == PrinterChoices::kitchen);
    Navigator *nav = Navigator::of(this);
    m_products->setVisible(nav && nav->hasRoute(PrinterSetupTexts::pickProductsRoute));
    m_logos->setVisible(PrinterSettingController::canChooseLogo());
    for (auto [button, logo] : {std::pair{m_topLogo, f.topLogo}, std::pair{m_bottomLogo, f.bottomLogo}}) {
        const QPixmap preview = logoPreview(logo);
        button->setText(preview.isNull() ? (logo ? QStringLiteral("\u2713") : PrinterSetupTexts::choose) : QString());
        button->setIcon(QIcon(preview));
        button->setIconSize(QSize(60, 50));
    }
    for (auto it = m_flags.begin(); it != m_flags.end(); ++it) it.value()->setOn(m_controller->flag(Flag(it.key())));
    for (auto it = m_steps.begin(); it != m_steps.end(); ++it) it.value()->setText(QString::number(m_controller->stepValue(Step(it.key()))));
    m_save->setText(m_controller->edited() ? PrinterSetupTexts::update : PrinterSetupTexts::save);

    const QList<DiscoveredPrinter> &devices = m_controller->devices();
    if (m_shownDevices != devices.size()) {
        while (QLayoutItem *item = m_devices->takeAt(0)) {
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        PrinterSettingController *c = m_controller;
        for (int i = 0; i < devices.size(); ++i) {
            TouchButton *b = button(devices.at(i).name, QStringLiteral("device.%1").arg(i), m_devices->parentWidget());
            connect(b, &QPushButton::clicked, c, [c, i] { c->chooseDevice(i); });
            m_devices->addWidget(b);
        }
        m_shownDevices = int(devices.size());
    }
    const std::optional<int> chosen = m_controller->chosenDevice();
    for (int i = 0; i < m_devices->count(); ++i)
        if (auto *b = qobject_cast<TouchButton *>(m_devices->itemAt(i)->widget()))
            b->setBorder(chosen == i ? colors().primary : Qt::transparent, chosen == i ? 2 : 0);
}

QString FontSizeDialog::stepName(Step step)
{
    switch (step) {
    case Step::Font: return QStringLiteral("font");
    case Step::CustomerWidth: return QStringLiteral("customerWidth");
    case Step::CustomerHeight: return QStringLiteral("customerHeight");
    case Step::DepartmentWidth: return QStringLiteral("departmentWidth");
    case Step::DepartmentHeight: return QStringLiteral("departmentHeight");
    case Step::ItemWidth: return QStringLiteral("itemWidth");
    case Step::ItemHeight: return QStringLiteral("itemHeight");
    case Step::SubItemWidth: return QStringLiteral("subItemWidth");
    case Step::SubItemHeight: return QStringLiteral("subItemHeight");
    case Step::Copies: return QStringLiteral("copies");
    case Step::BeepCount: return QStringLiteral("beepCount");
    }
    return QString();
}

FontSizeDialog::FontSizeDialog(PrinterSettingController *form, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.fontSize"), parent), m_form(form)
{
    setPadding(QMargins(20, 16, 20, 16), 10);
    QLabel *heading = this->heading(PrinterSetupTexts::fontSizeSettings, 20);
    heading->setStyleSheet(QStringLiteral("color:%1;").arg(colors().text.name()));
    const struct {
        const char *label;
        Step step;
    } cells[] = {{"FONT SIZE", Step::Font}, {"FONT SIZE Customer-W", Step::CustomerWidth},
        {"FONT SIZE Customer-H", Step::CustomerHeight}, {"FONT SIZE Dep-W", Step::DepartmentWidth},
        {"FONT SIZE Dep-H", Step::DepartmentHeight}, {"FONT SIZE Product-W", Step::ItemWidth},
        {"FONT SIZE Product-H", Step::ItemHeight}, {"FONT SIZE Modifier-W", Step::SubItemWidth},
        {"FONT SIZE S-H", Step::SubItemHeight}};
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < 9; ++i) {
        if (i % 2 == 0) {
            row = new QHBoxLayout();
            row->setSpacing(24);
            column()->addLayout(row);
        }
        const Step step = cells[i].step;
        const QString base = stepName(step);
        auto *cell = new QVBoxLayout();
        QLabel *caption = text(base + QStringLiteral(".label"), DisplayText(QString::fromUtf8(cells[i].label)), 14);
        cell->addWidget(caption);
        auto *h = new QHBoxLayout();
        TouchButton *plus = button(base + QStringLiteral(".plus"), QStringLiteral("+"));
        QLabel *value = text(base + QStringLiteral(".value"), DisplayText(QString()), 18);
        value->setMinimumWidth(36);
        value->setAlignment(Qt::AlignCenter);
        TouchButton *minus = button(base + QStringLiteral(".minus"), QStringLiteral("-"));
        for (TouchButton *b : {plus, minus}) b->setFixedSize(48, 48);
        connect(plus, &QPushButton::clicked, m_form, [f = m_form, step] { f->step(step, 1); });
        connect(minus, &QPushButton::clicked, m_form, [f = m_form, step] { f->step(step, -1); });
        h->addWidget(plus);
        h->addWidget(value);
        h->addWidget(minus);
        cell->addLayout(h);
        row->addLayout(cell);
        m_values.insert(int(step), value);
    }
    row->addStretch(1);
    connect(m_form, &ScreenController::changed, this, &FontSizeDialog::render);
    render();
}

void FontSizeDialog::render()
{
    for (auto it = m_values.begin(); it != m_values.end(); ++it) it.value()->setText(QString::number(m_form->stepValue(Step(it.key()))));
}

BluetoothDeviceDialog::BluetoothDeviceDialog(const BluetoothDeviceAsk &ask, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.bluetooth"), parent)
{
    setPadding(QMargins(20, 16, 20, 16), 8);
    QLabel *heading = this->heading(PrinterSetupTexts::selectBluetooth, 20);
    heading->setStyleSheet(QStringLiteral("color:%1;").arg(colors().text.name()));
    for (int i = 0; i < ask.names.size(); ++i) {
        TouchButton *b = answerButton(QStringLiteral("device.%1").arg(i), ask.names.at(i), QVariant::fromValue(i));
        b->setMinimumHeight(48);
        column()->addWidget(b);
    }
    widthStrut(320);
}

QDialog *BluetoothDeviceDialog::build(const BluetoothDeviceAsk &ask, RouteOptions *) { return new BluetoothDeviceDialog(ask); }
