#include "terminals/ui/WindcaveListing.h"

#include "terminals/WindcaveListingController.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kWindcaveListingTextSize = 14;
}

WindcaveListing::WindcaveListing(QWidget *parent)
    : Page(QStringLiteral("windcaveListing"), parent), m_controller(new WindcaveListingController(this))
{
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = name(new QScrollArea(content()), QStringLiteral("scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *holder = new QWidget(scroll);
    auto *stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    m_table = name(new QWidget(holder), QStringLiteral("table"));
    stack->addWidget(m_table);
    stack->addStretch(1);
    m_grid = new QGridLayout(m_table);
    m_grid->setContentsMargins(12, 8, 12, 8);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(6);
    for (int c = 0; c < int(WindcaveListingController::kColumnShares.size()); ++c)
        m_grid->setColumnStretch(c, WindcaveListingController::kColumnShares[size_t(c)]);
    scroll->setWidget(holder);
    column->addWidget(scroll);
    connect(m_controller, &WindcaveListingController::changed, this, &WindcaveListing::render);
    render();
}

void WindcaveListing::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    m_controller->load();
}

void WindcaveListing::render()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto cell = [this](const QString &text, const QString &element, int row, int col, bool bold) {
        QLabel *l = label(text, kWindcaveListingTextSize, element, m_table);
        l->setWordWrap(!bold);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A long log text wraps rather than widening its column; a column is
        // never narrower than its header's name.
        if (!bold) {
            l->setMinimumWidth(1);
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        m_grid->addWidget(l, row, col);
    };
    const QStringList &header = WindcaveListingController::header();
    for (int c = 0; c < header.size(); ++c) cell(header[c], QStringLiteral("header.%1").arg(c), 0, c, true);
    const QList<QStringList> &rows = m_controller->rows();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) cell(rows[r][c], QStringLiteral("cell.%1.%2").arg(r).arg(c), r + 1, c, false);
}
