#include "tables/ui/TableDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "tables/TableDialogs.h"
#include "tables/ui/PlainLabel.h"
#include "tables/ui/TableSelector.h"
#include "tables/ui/TableTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

TableDialog::TableDialog(std::optional<qint64> tableId, std::optional<qint64> guest, bool mergeOffered, QWidget *parent)
    : DialogCard(QStringLiteral("tableDialog"), parent)
{
    m_controller = new TableDialogController(tableId, guest, mergeOffered, this);
    const UiUtil::ThemeColors &theme = colors();
    setCornerRadius(4);
    setPadding(QMargins(20, 16, 20, 16), 14);
    QVBoxLayout *column = this->column();
    auto *title = plainLabel(TableTexts::moveMergeTitle, 22, 400, theme.text, this);
    title->setObjectName(nameOf(QStringLiteral("title")));
    column->addWidget(title);

    auto *rows = new QGridLayout();
    rows->setHorizontalSpacing(16);
    rows->addWidget(plainLabel(TableTexts::tableRow, 18, 400, theme.text, this), 0, 0);
    m_table = button(QStringLiteral("table"), QString());
    m_table->setBackground(theme.outlinedBackground);
    m_table->setLabelColor(theme.outlinedText);
    m_table->setBorder(theme.text, 1);
    m_table->setFontPixelSize(16);
    connect(m_table, &QPushButton::clicked, this, [this] { spawn(pickTable(), QStringLiteral("TableDialog.pickTable")); });
    rows->addWidget(m_table, 0, 1);
    rows->addWidget(plainLabel(TableTexts::seatRow, 18, 400, theme.text, this), 1, 0);
    m_seat = new QComboBox(this);
    m_seat->setObjectName(nameOf(QStringLiteral("seat")));
    m_seat->setPlaceholderText(TableTexts::seatHint);
    m_seat->setMinimumHeight(44);
    connect(m_seat, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) m_controller->chooseGuest(m_seat->itemData(index).toLongLong());
    });
    rows->addWidget(m_seat, 1, 1);
    rows->setColumnStretch(1, 1);
    column->addLayout(rows);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    const auto addButton = [&](const QString &label, const QString &id, const QColor &background) {
        TouchButton *b = button(id, label);
        b->setBackground(background);
        b->setLabelColor(theme.text);
        b->setFontPixelSize(16);
        b->setMinimumWidth(110);
        buttons->addWidget(b);
        return b;
    };
    auto *cancel = addButton(TableTexts::cancel, QStringLiteral("cancel"), theme.successKey);
    connect(cancel, &QPushButton::clicked, this, [this] { answer(); });
    m_move = addButton(TableTexts::move, QStringLiteral("move"), UiUtil::withOpacity(theme.warning, 0.5));
    connect(m_move, &QPushButton::clicked, this, [this] { finish(QStringLiteral("update")); });
    m_merge = addButton(TableTexts::merge, QStringLiteral("merge"), UiUtil::withOpacity(theme.danger, 0.5));
    connect(m_merge, &QPushButton::clicked, this, [this] { finish(QStringLiteral("merge")); });
    column->addLayout(buttons);

    connect(m_controller, &ScreenController::changed, this, &TableDialog::refresh);
    refresh();
    spawn(m_controller->load(), QStringLiteral("TableDialog.load"));
}

void TableDialog::refresh()
{
    const bool loaded = m_controller->isLoaded();
    m_table->setVisible(loaded);
    m_table->setText(m_controller->tableBoxText());
    m_seat->clear();
    // The full seat list only once the tables are read.
    const qint64 seats = loaded ? m_controller->getGuestCount() : 1;
    for (qint64 n = 1; n <= seats; ++n) m_seat->addItem(QString::number(n), n);
    const std::optional<qint64> guest = m_controller->chosenGuest();
    m_seat->setCurrentIndex(guest ? m_seat->findData(*guest) : -1);
    m_move->setVisible(m_controller->showsMove());
    m_merge->setVisible(m_controller->showsMerge());
}

QCoro::Task<void> TableDialog::pickTable()
{
    QPointer<TableDialog> self(this);
    const std::optional<TableDataModel> table = co_await TableSelector::pick(this);
    if (!self || !table) co_return;
    m_controller->pick(*table);
}

void TableDialog::finish(const QString &action)
{
    m_result = m_controller->result(action);
    answer(QString::fromStdString(m_result->dump()));
}

void TableDialog::showEvent(QShowEvent *event)
{
    DialogCard::showEvent(event);
    if (QWidget *area = parentWidget()) resize(qMin(area->width() - 40, 520), qMin(area->height() - 40, 300));
}

QCoro::Task<std::optional<nlohmann::ordered_json>> TableDialog::open(
    QWidget *context, std::optional<qint64> tableId, std::optional<qint64> guest, bool mergeOffered)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    const QVariant answer = co_await nav->showDialog(new TableDialog(tableId, guest, mergeOffered));
    if (!answer.isValid()) co_return std::nullopt;
    co_return nlohmann::ordered_json::parse(answer.toString().toStdString(), nullptr, false);
}
