#pragma once
// What the float count (CashUpStartState) and the cash-up (CashUpState) pages
// share: the ten count fields and the Float Money field, the keypad, the
// skipped-terminal wait, the upload's answer, and the exchange with the
// counted terminal when it counts its own drawer. GUI free.
#include "shell/ScreenController.h"
#include "shifts/CashCount.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class DialogLink;
class TextInputController;

struct CashCountParams {
    qint64 terminalId = 0;
    QString terminalName;
    QString cashUpType;
    qint64 shiftStartUs = 0;  // cash-up: the shift being closed
    qint64 shiftEndUs = 0;
    QString shiftStartText;  // float count: only passed on to the counted terminal
    std::optional<QString> note;
    // Opened by another terminal's request: a save answers it instead of uploading.
    bool remote = false;
    // Runs when this terminal is finished (its upload answered, or skipped).
    std::function<void()> onDone;
    // Remote only: carries the saved count back; the screen closes after it.
    std::function<void(Json)> sendAnswer;
};

class CashCountPage : public ScreenController {
    Q_OBJECT
public:
    ~CashCountPage() override;

    const CashCountParams &params() const { return m_params; }
    TextInputController *count(int row) const { return m_counts[std::size_t(row)]; }
    TextInputController *floatField() const { return m_float; }
    CashCount::Counts countTexts() const;
    QString currency() const { return m_currency; }
    // The terminal is in CASHUP_SKIP_TERMINALS: its count saves by itself.
    bool skipped() const;
    // An upload runs; the screen shows its loading mark.
    bool loading() const { return m_loading; }

    // getDollar / getCents of the row and getTotalCash, as the screen shows them.
    QString rowAmountText(int row) const;

    // Tapping a field makes it the keypad target.
    void tapCount(int row);
    virtual void tapFloat();
    // _handleKey: "Save" saves, the other keys edit the keypad target.
    void handleKey(const QString &key);
    // _nextTerminal: "Skip To Next Terminal".
    void nextTerminal();
    // The money button: the drawer opens, no drawer record is written.
    void openDrawer();

    // After the first drawing: field tracking, the skipped terminal's own
    // save, and the exchange with the counted terminal.
    virtual void opened() = 0;
    virtual QCoro::Task<void> save() = 0;

Q_SIGNALS:
    // The remote screen is finished and closes.
    void closeRequested();

protected:
    explicit CashCountPage(CashCountParams params, QObject *parent = nullptr);

    // The request to the counted terminal and the one answer it may send back.
    void startExchange(const nlohmann::ordered_json &request);
    // A message on the response channel while this page waits: true when it
    // was taken (the listener is dropped then).
    virtual bool takeRemoteAnswer(const nlohmann::ordered_json &payload) = 0;
    void stopListening();

    // The skip wait's dialog; closed by closeSkipDialog().
    void showSkipDialog();
    void closeSkipDialog();

    // Sends the envelope to "add_cash_up"; what the answer says, after the
    // loading mark is off.
    QCoro::Task<CashCount::UploadAnswer> upload(Json envelope, bool withLoadingMark);
    // The answer's dialogs, then the on-done action; for an unusable answer a
    // message and nothing else, so "Save" can try again.
    QCoro::Task<void> finishUpload(CashCount::UploadAnswer answer);
    // The terminal is finished: no more answers are listened for.
    void done();
    void emptyKeypadTarget();

    CashCountParams m_params;
    std::array<TextInputController *, CashCount::kRows> m_counts{};
    TextInputController *m_float = nullptr;
    QString m_currency;
    bool m_loading = false;
    bool m_saving = false;
    bool m_finished = false;

private:
    QString m_listeningOn;
    std::shared_ptr<DialogLink> m_skipDialog;
};
