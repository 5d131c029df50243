#include "kiosk/ui/SuggesionDialog.h"

#include "kiosk/KioskTexts.h"
#include "shell/ui/UiUtil.h"
#include "kiosk/ui/KioskSuggestedButton.h"
#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSuggestionColumns = 3;
constexpr int kGap = 5;
constexpr int kCellWidth = 190;
constexpr int kSuggestionCellHeight = int(kCellWidth / 0.9);
constexpr int kGridHeight = 500;
}  // namespace

SuggesionDialog::SuggesionDialog(QList<OrderModel> lines, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.suggestion"), parent), m_lines(std::move(lines))
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    setCardColor(k.kioskPanel);
    setCornerRadius(14);
    setPadding(24, 16);
    title(DisplayText(KioskTexts::suggestionsTitle, 22, k.text), 22)->setAlignment(Qt::AlignCenter);

    QScrollArea *area = nullptr;
    QWidget *holder = scroller(QStringLiteral("grid"), &area);
    m_grid = new QGridLayout(holder);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(kGap);
    const int rows = int((m_lines.size() + kSuggestionColumns - 1) / kSuggestionColumns);
    const int width = kSuggestionColumns * kCellWidth + (kSuggestionColumns - 1) * kGap + 4;
    area->setFixedWidth(width + 14);
    area->setFixedHeight(std::min(kGridHeight, rows * kSuggestionCellHeight + (rows - 1) * kGap + 4));
    column()->addWidget(area, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    TouchButton *skip = button(QStringLiteral("skip"), KioskTexts::skip);
    skip->setFixedHeight(56);
    skip->setFontPixelSize(20);
    skip->setBackground(k.kioskAccent);
    skip->setLabelColor(k.kioskOnAccent);
    connect(skip, &QPushButton::clicked, this, [this] { answer(QVariant::fromValue(QList<OrderModel>())); });
    m_add = button(QStringLiteral("add"), KioskTexts::add);
    m_add->setFixedHeight(56);
    m_add->setFontPixelSize(20);
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_chosen.isEmpty()) return;
        QList<OrderModel> out;
        for (int i : m_chosen) out.append(m_lines[i]);
        answer(QVariant::fromValue(out));
    });
    buttons->addWidget(skip, 1);
    buttons->addWidget(m_add, 1);
    column()->addLayout(buttons);
    render();
}

CardDialog *SuggesionDialog::build(const SuggestionAsk &ask, RouteOptions *)
{
    if (ask.lines.isEmpty()) return nullptr;
    return new SuggesionDialog(ask.lines);
}

void SuggesionDialog::toggle(int index)
{
    if (m_chosen.contains(index)) m_chosen.removeAll(index);
    else m_chosen.append(index);
    render();
}

void SuggesionDialog::render()
{
    if (m_tiles.isEmpty()) {
        QWidget *holder = m_grid->parentWidget();
        for (int i = 0; i < m_lines.size(); ++i) {
            auto *tile = new KioskSuggestedButton(m_lines[i], false, [this, i] { toggle(i); }, holder);
            tile->setObjectName(nameOf(QString::number(i)));
            tile->setFixedSize(kCellWidth, kSuggestionCellHeight);
            m_grid->addWidget(tile, i / kSuggestionColumns, i % kSuggestionColumns);
            m_tiles.append(tile);
        }
    }
    for (int i = 0; i < m_tiles.size(); ++i) m_tiles[i]->setSelected(m_chosen.contains(i));
    const bool any = !m_chosen.isEmpty();
    const UiUtil::ThemeColors k = UiUtil::theme();
    m_add->setEnabled(any);
    m_add->setBackground(any ? k.success : k.kioskOff);
    m_add->setLabelColor(any ? k.onColour : k.kioskOnOff);
}
