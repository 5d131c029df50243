#include "settings/ui/TerminalScreen.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/TerminalScreenController.h"
#include "settings/TerminalTexts.h"
#include "sync/Sync.h"
#include "sync/ui/SyncUI.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr QSize kTile{150, 100};
constexpr int kTileGap = 10;

// The full-sync dialog over the page's navigator, until it closes.
QCoro::Task<void> runSyncUI(QPointer<TerminalScreen> page)
{
    Navigator *nav = page ? Navigator::of(page) : nullptr;
    auto *sync = Get::find<Sync>();
    if (!nav || !sync) co_return;
    co_await SyncUI::run(nav, false, false, sync);
}
}  // namespace

TerminalCountdownDialog::TerminalCountdownDialog(const QString &name, TerminalScreenController *controller, QWidget *parent)
    : DialogCard(QStringLiteral("terminal.countdown"), parent)
{
    setCardColor(colors().alertDialogBackground);
    setCornerRadius(8);
    setPadding(QMargins(32, 28, 32, 20), 20);
    QVBoxLayout *column = this->column();
    // Names come from the back-end: plain text, never markup.
    column->addWidget(text(QStringLiteral("text"), DisplayText(TerminalTexts::loggingInAs + name), 30));
    TouchButton *cancel = button(QStringLiteral("cancel"), TerminalTexts::cancel);
    cancel->setLabelColor(colors().cancelLabel);
    cancel->setBackground(Qt::transparent);
    column->addWidget(cancel, 0, Qt::AlignRight);
    QPointer<TerminalScreenController> target(controller);
    connect(cancel, &QPushButton::clicked, this, [target] {
        if (target) target->answerCountdown(false);
    });
}

TerminalScreen::TerminalScreen(QJsonObject arguments, QWidget *parent) : Page(QStringLiteral("terminal"), parent)
{
    m_controller = new TerminalScreenController(std::move(arguments), this);
    m_controller->showSyncUI = [page = QPointer<TerminalScreen>(this)]() { return runSyncUI(page); };
    setBackVisible(false);

    auto *refresh = name(new TouchButton(QString(), titleBar()), QStringLiteral("refresh"));
    refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refresh->setIconSize(QSize(28, 28));
    refresh->setBackground(Qt::transparent);
    refresh->setPreferredSize(QSize(kBarHeight, kBarHeight));
    refresh->setLongPressEnabled(true);
    connect(refresh, &QPushButton::clicked, m_controller, [this] { m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData")); });
    connect(refresh, &TouchButton::longPressed, m_controller, &TerminalScreenController::toggleManualMode);
    addTrailing(refresh);

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(content());
    outer->addWidget(m_stack);

    auto *busyPage = new QWidget(m_stack);
    auto *busyColumn = new QVBoxLayout(busyPage);
    auto *busy = name(new BusyIndicator(colors().primary, busyPage), QStringLiteral("busy"));
    busyColumn->addWidget(busy, 0, Qt::AlignCenter);
    m_stack->addWidget(busyPage);

    auto *scroll = new QScrollArea(m_stack);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget(scroll);
    auto *centre = new QHBoxLayout(holder);
    m_column = name(new QWidget(holder), QStringLiteral("column"));
    centre->addStretch();
    centre->addWidget(m_column);
    centre->addStretch();
    scroll->setWidget(holder);
    m_stack->addWidget(scroll);

    auto *column = new QVBoxLayout(m_column);
    column->setSpacing(16);
    auto *heading = label(TerminalTexts::selectTerminal, 32, QStringLiteral("heading"), m_column);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto *divider = new QFrame(m_column);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    m_noTerminals = name(new QWidget(m_column), QStringLiteral("noTerminals"));
    auto *noColumn = new QVBoxLayout(m_noTerminals);
    noColumn->setContentsMargins(0, 0, 0, 0);
    auto *apology = label(TerminalTexts::noTerminals, 20, QStringLiteral("apology"), m_noTerminals);
    apology->setWordWrap(true);
    noColumn->addWidget(apology);
    m_linkRow = name(new QWidget(m_noTerminals), QStringLiteral("linkRow"));
    auto *linkLine = new QHBoxLayout(m_linkRow);
    linkLine->setContentsMargins(0, 0, 0, 0);
    linkLine->setSpacing(0);
    linkLine->addWidget(label(TerminalTexts::forReports, 16, QStringLiteral("forReports"), m_linkRow));
    m_link = name(new TouchButton(QString(), m_linkRow), QStringLiteral("link"));
    m_link->setBackground(Qt::transparent);
    m_link->setLabelColor(colors().link);
    m_link->setFontPixelSize(16);
    m_link->setPadding(QMargins(0, 0, 0, 0));
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &QPushButton::clicked, m_controller, &TerminalScreenController::openWebAdmin);
    linkLine->addWidget(m_link);
    linkLine->addStretch();
    noColumn->addWidget(m_linkRow);
    auto *support = label(TerminalTexts::support, 16, QStringLiteral("support"), m_noTerminals);
    support->setWordWrap(true);
    noColumn->addWidget(support);
    column->addWidget(m_noTerminals);

    m_tiles = name(new QWidget(m_column), QStringLiteral("tiles"));
    m_tileGrid = new QGridLayout(m_tiles);
    m_tileGrid->setContentsMargins(0, 0, 0, 0);
    m_tileGrid->setSpacing(kTileGap);
    column->addWidget(m_tiles, 0, Qt::AlignHCenter);

    m_search = name(new QLineEdit(m_column), QStringLiteral("search"));
    m_search->setMinimumHeight(kTouchHeight);
    connect(m_search, &QLineEdit::textChanged, this, &TerminalScreen::renderSuggestions);
    column->addWidget(m_search);
    m_suggestions = name(new QListWidget(m_column), QStringLiteral("suggestions"));
    m_suggestions->setMaximumHeight(4 * kTouchHeight);
    connect(m_suggestions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_controller->selectName(item->data(Qt::UserRole).toString());
        m_search->clearFocus();
    });
    column->addWidget(m_suggestions);

    m_register = button(TerminalTexts::registerButton, QStringLiteral("register"), m_column);
    connect(m_register, &QPushButton::clicked, m_controller, &TerminalScreenController::pressRegister);
    column->addWidget(m_register);
    column->addStretch();

    connect(m_controller, &ScreenController::changed, this, &TerminalScreen::render);
    render();
}

void TerminalScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    // After the first frame, as the operator sees the page.
    QPointer<TerminalScreenController> controller(m_controller);
    QMetaObject::invokeMethod(
        m_controller, [controller] {
            if (controller) controller->spawn(controller->start(), QStringLiteral("start"));
        },
        Qt::QueuedConnection);
}

void TerminalScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    fitColumn();
}

void TerminalScreen::mousePressEvent(QMouseEvent *event)
{
    // A tap beside the fields takes the keyboard away.
    if (QWidget *focused = focusWidget()) focused->clearFocus();
    Page::mousePressEvent(event);
}

void TerminalScreen::fitColumn()
{
    const bool portrait = height() > width();
    const int columnWidth = qMax(kTile.width() + 20, int(width() * (portrait ? 0.8 : 0.5)));
    if (m_column->width() != columnWidth || m_column->minimumWidth() != columnWidth) {
        m_column->setFixedWidth(columnWidth);
        m_tilesKey.clear();
        renderTiles();
    }
}

void TerminalScreen::render()
{
    m_stack->setCurrentIndex(m_controller->loading() ? 0 : 1);
    m_noTerminals->setVisible(m_controller->showsNoTerminals());
    const QString linkText = m_controller->webAdminText();
    m_link->setText(linkText);
    m_linkRow->setVisible(!linkText.isEmpty());
    m_search->setVisible(m_controller->manualMode());
    m_suggestions->setVisible(m_controller->manualMode() && m_suggestions->count() > 0);
    m_register->setVisible(m_controller->showsRegister());
    m_register->setEnabled(!m_controller->registering());
    renderTiles();
    syncCountdown();
}

void TerminalScreen::renderTiles()
{
    const std::vector<TerminalObject> shown = m_controller->shown();
    QString key = m_controller->nameEntry();
    for (const TerminalObject &t : shown) key += QLatin1Char('\n') + QString::number(t.id) + QLatin1Char(':') + t.name;
    if (key == m_tilesKey && m_tileGrid->count() == int(shown.size())) return;
    m_tilesKey = key;
    while (QLayoutItem *item = m_tileGrid->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const int perRow = qMax(1, (m_column->width() + kTileGap) / (kTile.width() + kTileGap));
    int i = 0;
    for (const TerminalObject &t : shown) {
        auto *tile = name(new TouchButton(t.name, m_tiles), QStringLiteral("tile.%1").arg(t.id));
        tile->setFixedSize(kTile);
        tile->setShrinkToFit(true);
        tile->setBackground(colors().canvas);
        tile->setLabelColor(colors().text);
        const bool picked = t.name == m_controller->nameEntry();
        tile->setBorder(picked ? colors().pickedEdge : colors().softEdge, picked ? 2 : 1);
        tile->setRadius(8);
        const QString tileName = t.name;
        connect(tile, &QPushButton::clicked, m_controller, [this, tileName] { m_controller->selectName(tileName); });
        m_tileGrid->addWidget(tile, i / perRow, i % perRow);
        ++i;
    }
}

void TerminalScreen::renderSuggestions()
{
    m_suggestions->clear();
    for (const TerminalObject &t : m_controller->filterData(m_search->text())) {
        auto *item = new QListWidgetItem(t.name, m_suggestions);
        item->setData(Qt::UserRole, t.name);
    }
    m_suggestions->setVisible(m_controller->manualMode() && m_suggestions->count() > 0);
}

void TerminalScreen::syncCountdown()
{
    const std::optional<QString> asking = m_controller->countdownName();
    if (asking && !m_countdown) {
        Navigator *nav = Navigator::of(this);
        if (!nav) return;
        auto *dialog = new TerminalCountdownDialog(*asking, m_controller);
        m_countdown = dialog;
        RouteOptions options;
        options.barrierDismissible = false;
        ::spawn(nav->showDialog(dialog, options), QStringLiteral("TerminalScreen.countdown"));
    } else if (!asking && m_countdown) {
        m_countdown->done(QDialog::Accepted);
        m_countdown = nullptr;
    }
}
