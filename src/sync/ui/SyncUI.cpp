#include "sync/ui/SyncUI.h"

#include "platform/EventBus.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "sync/ProgressEventSync.h"
#include "sync/Sync.h"
#include "sync/SyncTexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kBarSteps = 1000;  // tenths of a percent

DisplayText syncLine(const QString &text, Qt::Alignment alignment)
{
    DisplayText shown(text);
    shown.alignment = alignment;
    return shown;
}
}  // namespace

SyncUI::SyncUI(bool force, bool dropTables, Sync *sync, QWidget *parent)
    : DialogCard(QStringLiteral("sync"), parent), m_force(force), m_dropTables(dropTables), m_sync(sync),
      m_textValue(SyncTexts::loading)
{
    setCornerRadius(20);
    setMinimumWidth(360);
    QVBoxLayout *layout = column();
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    // DialogCard's: this dialog's own text() is the step's.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    m_title = DialogCard::text(QStringLiteral("title"), syncLine(SyncTexts::dialogTitle, left), 22);
    m_text = DialogCard::text(QStringLiteral("text"), syncLine(QString(), left), 16);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(nameOf(QStringLiteral("progress")));
    m_bar->setRange(0, kBarSteps);
    m_bar->setTextVisible(false);
    m_percent = DialogCard::text(QStringLiteral("percent"), syncLine(QString(), Qt::AlignRight | Qt::AlignVCenter), 12);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(m_percent);
    onProgress(ProgressEventSync{m_textValue, 0, false});

    // Listening from the start, so no event of the sync is missed.
    m_subscription = Sync::syncEventBus().on<ProgressEventSync>(this, [this](const ProgressEventSync &e) { onProgress(e); });
    // The sync starts in the next turn of the event loop: a caller that opens
    // the dialog and then starts a full sync with other flags itself (the
    // total refresh) has its own run; the dialog's call joins that one.
    if (m_sync) QTimer::singleShot(0, this, &SyncUI::startSync);
}

SyncUI::~SyncUI() = default;

bool SyncUIScreen::open(Sync *sync)
{
    Navigator *navigator = Navigator::root();
    if (!navigator) return false;
    SyncUI::open(navigator, false, false, sync);
    return true;
}

QCoro::Task<bool> SyncUIScreen::show(Sync *sync)
{
    Navigator *navigator = Navigator::root();
    if (!navigator) co_return false;
    co_await SyncUI::run(navigator, false, false, sync);
    co_return true;
}

SyncUI *SyncUI::open(Navigator *navigator, bool force, bool dropTables, Sync *sync)
{
    if (!navigator) return nullptr;
    auto *dialog = new SyncUI(force, dropTables, sync);
    spawn(showOn(navigator, dialog), QStringLiteral("SyncUI"));
    return dialog;
}

QCoro::Task<void> SyncUI::run(Navigator *navigator, bool force, bool dropTables, Sync *sync)
{
    if (navigator) co_await showOn(navigator, new SyncUI(force, dropTables, sync));
}

QCoro::Task<void> SyncUI::showOn(Navigator *navigator, SyncUI *dialog)
{
    RouteOptions options;
    options.barrierDismissible = false;
    (void)co_await navigator->showDialog(dialog, options);
}

void SyncUI::onProgress(const ProgressEventSync &event)
{
    if (m_finished) return;
    m_textValue = event.text;
    m_percentValue = std::clamp(event.percent, 0.0, 100.0);
    m_text->setText(m_textValue);
    m_bar->setValue(static_cast<int>(std::lround(m_percentValue * kBarSteps / 100.0)));
    m_percent->setText(QString::number(std::lround(m_percentValue)) + QLatin1Char('%'));
    // A dialog running its own sync stays until that sync and its failure
    // message are over, so that a retry shows its progress here.
    if (event.done && !m_sync) finish();
}

void SyncUI::startSync()
{
    spawn([](QPointer<SyncUI> self, QPointer<Sync> sync, bool force, bool dropTables) -> QCoro::Task<void> {
        bool ran = false;
        if (sync) ran = co_await sync->sync(force, dropTables, true);
        // Downloads left out are named over this dialog, "Retry" runs again under it.
        if (ran && sync && self) (void)co_await sync->offerRetry(self.data());
        // Also when the sync did not run (nobody logged in, a wipe declined)
        // or failed; after the events it posted have been shown.
        if (self) QMetaObject::invokeMethod(self.data(), &SyncUI::finish, Qt::QueuedConnection);
    }(this, m_sync, m_force, m_dropTables),
        QStringLiteral("SyncUI.sync"));
}

void SyncUI::finish()
{
    if (m_finished) return;
    m_finished = true;
    // Its own route, not whatever lies on top (the "Sync Finished" notice may).
    done(QDialog::Accepted);
}

void SyncUI::done(int result)
{
    m_finished = true;
    if (m_subscription) QObject::disconnect(m_subscription);
    m_subscription = {};
    DialogCard::done(result);
}
