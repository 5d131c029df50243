#pragma once
// The Online Order Settings page without its widgets: the venue's delivery
// flag, kept at the back-end, and five terminal settings of how orders are
// accepted, printed and sorted. Every change sends the venue's settings back;
// the page closes itself (closeRequested) when they cannot be read.
#include "settings/SettingsRow.h"
#include "store/RecordJson.h"

class OnlineOrderSettingsController : public SettingsRowsController {
    Q_OBJECT
public:
    enum Row { deliveryRow = 1, autoAcceptRow = 2, tableAcceptRow = 3, acceptPromptRow = 4, kitchenPrinterRow = 5, reverseSortRow = 6 };

    explicit OnlineOrderSettingsController(QObject *parent = nullptr);
    static const QList<SettingsRow> &settingRows();

    bool isOn(const SettingsRow &row) const override;
    // No question on this page; the delivery row goes back when the back-end
    // does not take it.
    QCoro::Task<bool> toggle(int number, bool position) override;

    QCoro::Task<void> loadData();
    // Sends the page's copy of the venue's settings; true when taken.
    QCoro::Task<bool> setData();
    bool metaLoaded() const { return m_loaded; }
    // What setData sends.
    Json metaBody() const;

Q_SIGNALS:
    void closeRequested();

private:
    bool m_loaded = false;
    bool m_delivery = false;
    bool m_pickup = true;
    bool m_active = true;
    qint64 m_pickupBuffer = 5;
    qint64 m_deliveryBuffer = 5;
    bool m_autoAccept = false;
    bool m_acceptPrompt = false;
    bool m_kitchenPrinter = false;
};
