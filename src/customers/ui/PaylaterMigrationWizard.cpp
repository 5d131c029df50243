#include "customers/ui/PaylaterMigrationWizard.h"

#include "customers/MigrationTexts.h"
#include "customers/PaylaterMigrationWizardController.h"
#include "platform/Decimals.h"
#include "platform/ui/TouchButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace mt = migrationtexts;

namespace {
constexpr int kCardGap = 12;
}  // namespace

PaylaterMigrationWizard::PaylaterMigrationWizard(QWidget *parent)
    : Page(QStringLiteral("migrationWizard"), parent), m_controller(new PaylaterMigrationWizardController(this))
{
    setTitle(QString());
    connect(m_controller, &ScreenController::changed, this, &PaylaterMigrationWizard::render);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    render();
}

void PaylaterMigrationWizard::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->spawn(m_controller->loadData(), QStringLiteral("load"));
}

int PaylaterMigrationWizard::columnsFor(int width) const { return std::max(1, (width - kCardGap) / (kCardWidth + kCardGap)); }

void PaylaterMigrationWizard::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    if (columnsFor(event->size().width()) == m_columns) return;
    render();
}

void PaylaterMigrationWizard::render()
{
    delete m_body;
    m_columns = columnsFor(width());
    auto *scroll = name(new QScrollArea(content()), QStringLiteral("cards"));
    m_body = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *grid = new QWidget(scroll);
    grid->setAutoFillBackground(false);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(kCardGap, kCardGap, kCardGap, kCardGap);
    cells->setSpacing(kCardGap);
    const auto &models = m_controller->models();
    for (std::size_t i = 0; i < models.size(); ++i)
        cells->addWidget(card(models[i], grid), int(i) / m_columns, int(i) % m_columns, Qt::AlignTop);
    for (int c = 0; c < m_columns; ++c) cells->setColumnStretch(c, 1);
    cells->setRowStretch(int(models.size() + m_columns - 1) / m_columns, 1);
    scroll->setWidget(grid);
    scroll->viewport()->setAutoFillBackground(false);
    content()->layout()->addWidget(scroll);
    scroll->show();
}

QWidget *PaylaterMigrationWizard::card(const PaylaterUserModel &model, QWidget *parent)
{
    const UiUtil::ThemeColors &t = colors();
    const QString id = model.customer.customerId;
    const QString prefix = QStringLiteral("card.") + id;
    auto *frame = name(new QFrame(parent), prefix);
    const QColor ground = t.band;
    // Matched by a property: the dots of an object name would read as classes.
    frame->setProperty("migrationCard", true);
    frame->setStyleSheet(QStringLiteral("QFrame[migrationCard=\"true\"]{background:%1;border-radius:10px;}QLabel{background:transparent;}")
                             .arg(ground.name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    const auto line = [&](const QString &text, const QString &part) {
        QLabel *l = label(text, 16, prefix + QLatin1Char('.') + part, frame);
        l->setWordWrap(true);
        column->addWidget(l);
    };
    line(mt::customerId + id, QStringLiteral("id"));
    line(mt::name + model.customer.name, QStringLiteral("name"));
    line(mt::ticketCount + QString::number(model.tickets.size()), QStringLiteral("tickets"));
    line(mt::laterValue + utils::shortestDecimal(model.laterValue()), QStringLiteral("value"));
    line(mt::totalCredit + utils::fixed2(model.credit), QStringLiteral("credit"));
    TouchButton *migrate = button(mt::migrateRecord, prefix + QStringLiteral(".migrate"), frame);
    migrate->setEnabled(!m_controller->migrating());
    PaylaterMigrationWizardController *c = m_controller;
    connect(migrate, &QPushButton::clicked, c, [c, model] { c->spawn(c->migrate(model), QStringLiteral("migrate")); });
    column->addSpacing(4);
    column->addWidget(migrate);
    return frame;
}
