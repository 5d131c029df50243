#include "printer_setup/ui/LabelGroupPrint.h"

#include "platform/Decimals.h"
#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/Config.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/UiUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

LabelGroupPrint::LabelGroupPrint(QWidget *parent) : Page(QStringLiteral("labelGroup"), parent), m_controller(new LabelGroupController(this))
{
    SettingsRowKit::darkPage(*this);
    m_search = name(new QLineEdit(titleBar()), QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("Search products ..."));
    m_search->setMinimumSize(320, 44);
    m_search->setClearButtonEnabled(true);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border-radius: 22px; padding: 0 16px; font-size: 16px; }")
                                .arg(colors().outlinedBackground.name(), colors().text.name()));
    addTrailing(m_search);
    connect(m_search, &QLineEdit::textEdited, m_controller, &LabelGroupController::search);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 10, 16, 16);
    m_busy = new BusyIndicator(colors().text, content());
    column->addWidget(m_busy, 1, Qt::AlignCenter);
    m_grid = new QWidget();
    m_cells = new QGridLayout(m_grid);
    m_cells->setSpacing(10);
    m_cells->setContentsMargins(0, 0, 0, 0);
    column->addWidget(UiUtil::clearScroll(m_grid, content(), nameOf(QStringLiteral("grid"))), 1);

    m_print = button(QStringLiteral("\U0001F5A8"), QStringLiteral("print"), this);
    m_print->setFixedSize(64, 64);
    m_print->setRadius(-1);
    m_print->setFontPixelSize(28);
    m_print->setBackground(colors().warning);
    m_print->setLabelColor(colors().onColour);
    connect(m_print, &QPushButton::clicked, this, &LabelGroupPrint::openSettings);

    connect(m_controller, &ScreenController::changed, this, &LabelGroupPrint::render);
    render();
    LabelGroupController *c = m_controller;
    QTimer::singleShot(0, c, [c] { c->spawn(c->load(), QStringLiteral("load")); });
}

void LabelGroupPrint::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    m_print->move(width() - m_print->width() - 24, height() - m_print->height() - 24);
    m_print->raise();
    if (LabelGroupController::columnsFor(width()) != m_columns) render();
}

void LabelGroupPrint::render()
{
    m_busy->setVisible(!m_controller->loaded());
    m_grid->parentWidget()->parentWidget()->setVisible(m_controller->loaded());
    while (QLayoutItem *item = m_cells->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->setObjectName(QString());
            for (QObject *child : old->findChildren<QObject *>()) child->setObjectName(QString());
            old->deleteLater();
        }
        delete item;
    }
    m_columns = LabelGroupController::columnsFor(width());
    int at = 0;
    QPointer<LabelGroupPrint> self(this);
    for (const ProductObject &p : m_controller->shown()) {
        TouchButton *tile = button(QString(), QStringLiteral("tile.%1").arg(p.id), m_grid);
        tile->setAccessibleName(p.name);
        tile->setMinimumHeight(110);
        tile->setBackground(colors().dim);
        tile->setRadius(10);
        // The columns share the width: a long name wraps inside its tile
        // instead of pushing the grid past the screen.
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        auto *over = new QGridLayout(tile);
        over->setContentsMargins(6, 6, 6, 6);
        const QString lines = p.name + u'\n' + Config::currency() + utils::shortestDecimal(p.salePrice) + u'\n' + p.code.value_or(QString());
        auto *text = name(new QLabel(lines.trimmed(), tile), QStringLiteral("tile.%1.text").arg(p.id));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        text->setStyleSheet(QStringLiteral("color:%1;font-size:16px;background:transparent;").arg(colors().text.name()));
        over->addWidget(text, 0, 0);
        if (m_controller->isSelected(p.id)) {
            auto *tick = name(new QLabel(QStringLiteral("\u2714"), tile), QStringLiteral("tick.%1").arg(p.id));
            tick->setStyleSheet(QStringLiteral("color:%1;font-size:30px;background:transparent;").arg(colors().success.name()));
            tick->setAttribute(Qt::WA_TransparentForMouseEvents);
            over->addWidget(tick, 0, 0, Qt::AlignCenter);
        }
        const qint64 id = p.id;
        connect(tile, &QPushButton::clicked, this, [self, id] {
            if (self) self->m_controller->toggle(id);
        });
        m_cells->addWidget(tile, at / m_columns, at % m_columns);
        ++at;
    }
    // Columns a short list leaves empty keep their share too.
    for (int c = 0; c < std::max(m_cells->columnCount(), m_columns); ++c) {
        m_cells->setColumnStretch(c, c < m_columns ? 1 : 0);
        m_cells->setColumnMinimumWidth(c, c < m_columns ? 1 : 0);
    }
    // Only the row below the last tile takes the spare height.
    const int spare = (at + m_columns - 1) / m_columns;
    for (int r = 0; r < std::max(m_cells->rowCount(), spare + 1); ++r) m_cells->setRowStretch(r, r == spare ? 1 : 0);
    m_print->raise();
}

void LabelGroupPrint::openSettings()
{
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    spawn(nav->showDialog(new LabelPrintSettingDialog(m_controller->selected())), QStringLiteral("LabelGroupPrint.settings"));
}

LabelPrintSettingDialog::LabelPrintSettingDialog(QList<ProductObject> products, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.configureLabel"), parent), m_products(std::move(products))
{
    setCornerRadius(12);
    setPadding(20, 10);
    QLabel *heading = title(DisplayText(QStringLiteral("Configure Label")), 22);
    heading->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(colors().text.name()));
    const QString ink = colors().text.name();
    const QString boxStyle = QStringLiteral("QCheckBox { color: %1; font-size: 16px; } QCheckBox::indicator { width: 28px; height: 28px; }").arg(ink);
    const QList<std::tuple<QString, QString, bool LabelSettings::*>> boxes{{QStringLiteral("name"), QStringLiteral("Name"), &LabelSettings::name},
        {QStringLiteral("price"), QStringLiteral("Price"), &LabelSettings::price}, {QStringLiteral("barcode"), QStringLiteral("Barcode"), &LabelSettings::barCode}};
    for (const auto &[id, text, flag] : boxes) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(nameOf(id));
        box->setStyleSheet(boxStyle);
        box->setChecked(m_settings.*flag);
        box->setMinimumHeight(40);
        connect(box, &QCheckBox::toggled, this, [this, f = flag](bool on) { m_settings.*f = on; });
        column()->addWidget(box);
    }
    auto line = [&](const QString &caption, QWidget *control) {
        auto *h = new QHBoxLayout();
        auto *l = new QLabel(caption, this);
        l->setStyleSheet(QStringLiteral("color:%1;font-size:16px;").arg(ink));
        l->setMinimumWidth(110);
        h->addWidget(l);
        h->addWidget(control, 1);
        column()->addLayout(h);
    };
    auto *unit = new QComboBox(this);
    unit->setObjectName(nameOf(QStringLiteral("unit")));
    for (const LabelSettings::Unit &u : LabelSettings::units()) unit->addItem(u.name);
    unit->setPlaceholderText(QStringLiteral("unit"));
    unit->setCurrentText(m_settings.selectedUnit);
    unit->setMinimumHeight(44);
    connect(unit, &QComboBox::textActivated, this, [this](const QString &name) { m_settings.chooseUnit(name); });
    line(QStringLiteral("Select unit"), unit);
    auto *count = new QLineEdit(m_settings.count, this);
    count->setObjectName(nameOf(QStringLiteral("count")));
    count->setMinimumHeight(44);
    count->setStyleSheet(QStringLiteral("color:%1;font-size:16px;").arg(ink));
    connect(count, &QLineEdit::textEdited, this, [this](const QString &text) { m_settings.count = text; });
    line(QStringLiteral("Count"), count);
    auto *dates = new QHBoxLayout();
    m_packed = button(QStringLiteral("packed"), QString());
    m_expiry = button(QStringLiteral("expiry"), QString());
    for (TouchButton *b : {m_packed, m_expiry}) b->setMinimumSize(150, 44);
    dates->addWidget(m_packed);
    dates->addStretch(1);
    dates->addWidget(m_expiry);
    column()->addLayout(dates);
    connect(m_packed, &QPushButton::clicked, this, [this] { pickDate(true); });
    connect(m_expiry, &QPushButton::clicked, this, [this] { pickDate(false); });
    showDates();
    TouchButton *print = button(QStringLiteral("print"), QStringLiteral("Print"));
    TouchButton *shelf = button(QStringLiteral("shelf"), QStringLiteral("Print Shelf"));
    for (TouchButton *b : {print, shelf}) {
        b->setBackground(UiUtil::theme().warning);
        b->setLabelColor(UiUtil::theme().onColour);
        b->setMinimumHeight(48);
        column()->addWidget(b);
    }
    connect(print, &QPushButton::clicked, this, [this] { ::spawn(m_settings.print(m_products), QStringLiteral("LabelPrintSettingDialog.print")); });
    connect(shelf, &QPushButton::clicked, this, [this] { ::spawn(m_settings.printShelf(m_products), QStringLiteral("LabelPrintSettingDialog.shelf")); });
    widthStrut(420);
}

void LabelPrintSettingDialog::showDates()
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    m_packed->setText(m_settings.packed ? m_settings.packed->toString(format) : QStringLiteral("Packed Date"));
    m_expiry->setText(m_settings.expiry ? m_settings.expiry->toString(format) : QStringLiteral("Expiry Date"));
}

void LabelPrintSettingDialog::pickDate(bool packed)
{
    QPointer<LabelPrintSettingDialog> self(this);
    ::spawn([](QPointer<LabelPrintSettingDialog> dialog, bool isPacked) -> QCoro::Task<void> {
        const QDate today = QDate::currentDate();
        const std::optional<QDate> current = isPacked ? dialog->m_settings.packed : dialog->m_settings.expiry;
        const QDate start = current.value_or(today);
        const QDate first = isPacked ? today.addDays(-365) : today;
        const QDate last = isPacked ? today : today.addDays(365);
        const QString name = isPacked ? QStringLiteral("dlg.packedDate") : QStringLiteral("dlg.expiryDate");
        const std::optional<QDate> picked = co_await DatePicker::pick(dialog, start, first, last, name);
        if (!dialog || !picked) co_return;
        (isPacked ? dialog->m_settings.packed : dialog->m_settings.expiry) = *picked;
        dialog->showDates();
    }(self, packed), QStringLiteral("LabelPrintSettingDialog.date"));
}
