#include "printer_setup/ui/PrinterListing.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/PrinterListingController.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "settings/MultiSelectPrompt.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/AlertBox.h"
#include "shell/ui/UiUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A finger lands anywhere on the row, not only on the box and its text.
class RowCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
}  // namespace

PrinterListing::PrinterListing(QWidget *parent) : Page(QStringLiteral("printerListing"), parent), m_controller(new PrinterListingController(this))
{
    setTitle(PrinterSetupTexts::listTitle);
    SettingsRowKit::darkPage(*this);
    m_filter = name(new QComboBox(titleBar()), QStringLiteral("filter"));
    m_filter->addItems(PrinterListingController::filters());
    m_filter->setMinimumSize(200, 40);
    addTrailing(m_filter);
    PrinterListingController *c = m_controller;
    connect(m_filter, &QComboBox::textActivated, c, &PrinterListingController::setFilter);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 8, 16, 16);
    auto *body = new QWidget();
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(4);
    m_list->addStretch(1);
    column->addWidget(UiUtil::clearScroll(body, content(), nameOf(QStringLiteral("rows"))), 1);
    TouchButton *add = button(QStringLiteral("+"), QStringLiteral("add"), content());
    add->setFixedSize(64, 64);
    add->setRadius(-1);
    add->setFontPixelSize(32);
    add->setBackground(colors().primary);
    add->setLabelColor(colors().text);
    column->addWidget(add, 0, Qt::AlignHCenter);
    QPointer<PrinterListing> self(this);
    connect(add, &QPushButton::clicked, this, [self] {
        if (!self) return;
        QJsonObject arguments;
        if (const auto type = self->m_controller->newPrinterType()) arguments.insert(QStringLiteral("printerType"), *type);
        self->openForm(arguments);
    });
    connect(c, &ScreenController::changed, this, &PrinterListing::render);
    render();
    QTimer::singleShot(0, c, [c] { c->spawn(c->open(), QStringLiteral("open")); });
}

void PrinterListing::openForm(QJsonObject arguments)
{
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    QPointer<PrinterListing> self(this);
    spawn([](QPointer<PrinterListing> page, QPointer<Navigator> on, QJsonObject args) -> QCoro::Task<void> {
        const QString route = PrinterSetupTexts::printerSettingRoute;
        (void)co_await on->pushNamed(route, args);
        if (page) co_await page->m_controller->load();
    }(self, nav, std::move(arguments)), QStringLiteral("PrinterListing.form"));
}

void PrinterListing::copy(qint64 printerId)
{
    QPointer<PrinterListing> self(this);
    spawn([](QPointer<PrinterListing> page, qint64 id) -> QCoro::Task<void> {
        if (!page) co_return;
        const bool copied = co_await page->m_controller->copyPrinter(id);
        if (!copied || !page) co_return;
        co_await AlertBox::showAlert(DisplayText(PrinterSetupTexts::printerCopied), DisplayText(PrinterSetupTexts::alert));
        // "Close": the message, then the list.
        if (page) Navigator::close(page);
    }(self, printerId), QStringLiteral("PrinterListing.copy"));
}

void PrinterListing::render()
{
    m_filter->setCurrentIndex(m_filter->findText(m_controller->filter()));
    while (m_list->count() > 1) {
        QLayoutItem *item = m_list->takeAt(0);
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    QWidget *body = m_list->parentWidget();
    int at = 0;
    QPointer<PrinterListing> self(this);
    for (const PrinterObject &p : m_controller->printers()) {
        const qint64 id = p.printerId.value_or(0);
        const QString row = QStringLiteral("row.%1").arg(id);
        auto *line = name(new QWidget(body), row);
        line->setMinimumHeight(64);
        line->setAttribute(Qt::WA_StyledBackground);
        line->setStyleSheet(QStringLiteral("QWidget#%1 { border-bottom: 1px solid %2; }").arg(line->objectName().replace(QLatin1Char('.'), QStringLiteral("\\.")), colors().edge.name()));
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(8, 4, 8, 4);
        TouchButton *open = button(QStringLiteral("\U0001F5A8  ") + p.printerName, row + QStringLiteral(".open"), line);
        open->setMinimumHeight(kTouchHeight);
        open->setBackground(Qt::transparent);
        open->setLabelColor(colors().text);
        open->setStyleSheet(QStringLiteral("text-align: left;"));
        h->addWidget(open, 1);
        TouchButton *copy = button(QStringLiteral("\U0001F4CB"), row + QStringLiteral(".copy"), line);
        TouchButton *remove = button(QStringLiteral("\U0001F5D1"), row + QStringLiteral(".delete"), line);
        remove->setLabelColor(colors().danger);
        for (TouchButton *b : {copy, remove}) {
            b->setFixedSize(kTouchHeight, kTouchHeight);
            b->setFontPixelSize(22);
            h->addWidget(b);
        }
        copy->setToolTip(PrinterSetupTexts::copyTitle);
        const QString type = p.printerType;
        connect(open, &QPushButton::clicked, this, [self, id, type] {
            if (self) self->openForm(QJsonObject{{QStringLiteral("printerId"), id}, {QStringLiteral("printerType"), type}});
        });
        connect(copy, &QPushButton::clicked, this, [self, id] {
            if (self) self->copy(id);
        });
        connect(remove, &QPushButton::clicked, this, [self, id] {
            if (self) self->m_controller->spawn(self->m_controller->deletePrinter(id), QStringLiteral("delete"));
        });
        m_list->insertWidget(at++, line);
    }
}

CopyTerminalsDialog::CopyTerminalsDialog(const CopyTerminalsAsk &ask, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.copyTerminals"), parent)
{
    QList<MultiSelectPrompt::Choice> rows;
    for (const TerminalObject &t : ask.terminals) rows.append({t.id, t.name});
    m_state = new MultiSelectState(rows, {}, this);
    setPadding(QMargins(20, 16, 20, 12), 8);
    QLabel *heading = this->heading(PrinterSetupTexts::copyTitle, 22);
    heading->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(colors().text.name()));
    const QString boxStyle = QStringLiteral("QCheckBox { color: %1; font-size: 18px; } QCheckBox::indicator { width: 28px; height: 28px; }")
                                 .arg(colors().text.name());
    for (const MultiSelectPrompt::Choice &c : m_state->rows()) {
        auto *box = new RowCheckBox(c.name, this);
        box->setObjectName(nameOf(QStringLiteral("row.%1").arg(c.id)));
        box->setStyleSheet(boxStyle);
        box->setMinimumHeight(44);
        const qint64 id = c.id;
        connect(box, &QCheckBox::toggled, m_state, [s = m_state, id](bool on) { s->setOn(id, on); });
        column()->addWidget(box);
    }
    TouchButton *copy = button(QStringLiteral("copy"), PrinterSetupTexts::copy);
    TouchButton *cancel = answerButton(QStringLiteral("cancel"), PrinterSetupTexts::cancel, QVariant());
    buttonRow({copy, cancel}, 320, 48, 12);
    connect(copy, &QPushButton::clicked, this, [this] { answer(QVariant::fromValue(m_state->selection())); });
    widthStrut(380);
}

QDialog *CopyTerminalsDialog::build(const CopyTerminalsAsk &ask, RouteOptions *) { return new CopyTerminalsDialog(ask); }
