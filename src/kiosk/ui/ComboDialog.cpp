#include "kiosk/ui/ComboDialog.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskComboController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/ui/KioskComboDetail.h"
#include "kiosk/ui/KioskPicture.h"
#include "platform/Decimals.h"
#include "platform/DisplayText.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace comboDialogParts {
constexpr int kBoxWidth = 500;
constexpr int kBoxHeight = 450;

// A card that answers a tap.
class ComboCard : public QFrame {
public:
    std::function<void()> onTap;
    using QFrame::QFrame;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (onTap && rect().contains(event->position().toPoint())) onTap();
    }
};
}  // namespace comboDialogParts
using namespace comboDialogParts;

QString ComboDialog::plusPrice(double price) { return QStringLiteral(" + ") + utils::fixed2(price); }

ComboDialog::ComboDialog(const ComboUpgradeAsk &ask, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.comboUpgrade"), parent), m_ask(ask)
{
    const UiUtil::ThemeColors kiosk = UiUtil::theme();
    setCardColor(kiosk.kioskField);
    setCornerRadius(14);
    setPadding(QMargins(20, 20, 20, 20), 14);
    const QColor ink = kiosk.text;
    QLabel *heading = title(DisplayText(KioskTexts::upgradeToCombo), 20);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color:%1;font-size:20px;background:transparent;").arg(ink.name()));

    QScrollArea *area = nullptr;
    QWidget *box = scroller(QStringLiteral("combos"), &area);
    area->setFixedSize(kBoxWidth, kBoxHeight);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSpacing(5);
    const int cellWidth = (kBoxWidth - 30 - 5 - 12) / 2;
    DatabaseController *db = Get::find<DatabaseController>();
    for (int i = 0; i < int(ask.combos.size()); ++i) {
        const ProductsComboObject &link = ask.combos[std::size_t(i)];
        std::optional<ComboObject> combo;
        if (link.comboId && db) combo = db->menu().getcomboById(*link.comboId);
        auto *cell = new ComboCard(box);
        cell->setFixedSize(cellWidth, 200);
        cell->setObjectName(QStringLiteral("card"));
        cell->setStyleSheet(QStringLiteral("QFrame#card{background:%1;border-radius:10px;}")
                                .arg(kiosk.kioskPanel.name()));
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(6);
        if (!combo) {
            cell->setObjectName(nameOf(QStringLiteral("deleted.") + QString::number(i)));
            cell->setStyleSheet(QStringLiteral("QFrame{background:%1;border-radius:10px;}")
                                    .arg(kiosk.kioskCell.name()));
            QLabel *gone = text(QStringLiteral("deletedText.") + QString::number(i), DisplayText(KioskTexts::comboDeleted), 18, ink);
            gone->setAlignment(Qt::AlignCenter);
            column->addWidget(gone, 1);
        } else {
            cell->setObjectName(nameOf(QStringLiteral("combo.") + QString::number(combo->comboId)));
            // White on the white dialog in the light theme: an edge keeps the card apart.
            cell->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border-radius:10px;border:1px solid %3;}")
                                    .arg(cell->objectName().replace(QLatin1Char('.'), QStringLiteral("\\.")),
                                        kiosk.kioskPanel.name(), kiosk.kioskCellEdge.name()));
            auto *picture = new KioskPicture(combo->image.value_or(QString()), QColor(128, 128, 128, 40), 10, cell);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            column->addWidget(picture, 1);
            auto *row = new QHBoxLayout();
            row->setSpacing(4);
            QLabel *comboName = text(QStringLiteral("name.") + QString::number(combo->comboId),
                DisplayText(KioskComboController::displayName(combo->comboName)), 20, ink);
            comboName->setStyleSheet(QStringLiteral("color:%1;font-size:20px;font-weight:500;background:transparent;").arg(ink.name()));
            comboName->setWordWrap(true);
            comboName->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(comboName, 1);
            QLabel *price = text(QStringLiteral("price.") + QString::number(combo->comboId), DisplayText(plusPrice(combo->comboPrice)), 13, ink);
            price->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(price, 0, Qt::AlignVCenter);
            column->addLayout(row);
            const ComboObject chosen = *combo;
            cell->onTap = [this, chosen] { spawn(choose(chosen), QStringLiteral("ComboDialog.choose")); };
        }
        grid->addWidget(cell, i / 2, i % 2);
    }
    grid->setRowStretch(int(ask.combos.size() + 1) / 2, 1);
    column()->addWidget(area, 0, Qt::AlignHCenter);

    TouchButton *noThanks = answerButton(QStringLiteral("noThanks"), KioskTexts::noThanks,
        QVariant::fromValue(ComboUpgradeAnswer{}));
    noThanks->setMinimumSize(250, 50);
    noThanks->setFontPixelSize(18);
    noThanks->setRadius(8);
    noThanks->setBackground(kiosk.text);
    noThanks->setLabelColor(kiosk.canvas);
    column()->addWidget(noThanks, 0, Qt::AlignHCenter);
}

QCoro::Task<void> ComboDialog::choose(ComboObject combo)
{
    if (m_choosing) co_return;
    Navigator *nav = Navigator::of(this);
    if (!nav) co_return;
    m_choosing = true;
    QPointer<ComboDialog> self(this);
    // A copy through its JSON form: the builder works on its own record.
    const ComboBuilderAsk ask{.combo = ComboObject::fromJson(combo.toJson()), .update = false,
        .orderType = m_ask.orderType, .customer = m_ask.customer};
    auto *page = new KioskComboDetail(ask);
    const QVariant closed = co_await nav->push(page);
    // The kiosk's return to its landing took this dialog too: nothing is left to close.
    if (!self) co_return;
    m_choosing = false;
    const std::optional<QList<ComboGroupCart>> groups = KioskComboDetail::resultOf(closed);
    // Left without a result: as "No Thanks", so the product becomes a single line.
    ComboUpgradeAnswer result;
    if (groups) result.bundle = ComboBundleResult{.comboGroups = groups, .combo = combo};
    answer(QVariant::fromValue(result));
}

CardDialog *ComboDialog::build(const ComboUpgradeAsk &ask, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = false;
    options->barrierColor = UiUtil::theme().highlight;
    auto *dialog = new ComboDialog(ask);
    dialog->setMaximumSize(std::max(300, screen.width() - 200), std::max(300, screen.height() - 200));
    return dialog;
}
