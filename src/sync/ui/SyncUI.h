#pragma once
// The full sync's progress dialog: "Sync", the step's text, a bar and "NN%".
// It starts the full sync with its flags and closes when the sync is done
// (when downloads failed, once their message has been answered); the back
// action does not close it.
#include "shell/ui/DialogCard.h"
#include "sync/SyncServiceAdapter.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

class Navigator;
class QLabel;
class QProgressBar;
class Sync;
struct ProgressEventSync;

// Opens SyncUI for the cloud sync's callers that do not know the window.
class SyncUIScreen : public SyncProgressScreen {
public:
    bool open(Sync *sync) override;
    QCoro::Task<bool> show(Sync *sync) override;
};

class SyncUI : public DialogCard {
    Q_OBJECT
public:
    // sync: the scheduler whose full sync it starts; none: it only shows the
    // events of a full sync started elsewhere.
    SyncUI(bool force, bool dropTables, Sync *sync, QWidget *parent = nullptr);
    ~SyncUI() override;

    // Opens the dialog over the navigator's top route, not dismissible.
    static SyncUI *open(Navigator *navigator, bool force, bool dropTables, Sync *sync);
    // As open, and completes once it has closed.
    static QCoro::Task<void> run(Navigator *navigator, bool force, bool dropTables, Sync *sync);

    bool force() const { return m_force; }
    bool dropTables() const { return m_dropTables; }
    QString text() const { return m_textValue; }
    double percent() const { return m_percentValue; }

    void done(int result) override;
    // The back action (Escape, a close request) does nothing.
    void reject() override {}

private:
    static QCoro::Task<void> showOn(Navigator *navigator, SyncUI *dialog);
    void onProgress(const ProgressEventSync &event);
    void startSync();
    void finish();

    const bool m_force;
    const bool m_dropTables;
    QPointer<Sync> m_sync;
    QString m_textValue;
    double m_percentValue = 0;
    bool m_finished = false;
    QMetaObject::Connection m_subscription;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_percent = nullptr;
};
