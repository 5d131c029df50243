#pragma once
// The float count of one terminal at the start of a shift (screen
// CashUpStart): the counts, the manual-float switch, the raw map of what
// changed, and the save that writes the float setting and uploads the float.
#include "shifts/CashCountPage.h"

class CashUpStartState : public CashCountPage {
    Q_OBJECT
public:
    explicit CashUpStartState(CashCountParams params, QObject *parent = nullptr);

    bool manualFloat() const { return m_manualFloat; }
    void setManualFloat(bool on);
    // getTotalCash: T with 2 decimals.
    QString totalText() const;
    const Json &rawCash() const { return m_rawCash; }

    void tapFloat() override;
    void opened() override;
    QCoro::Task<void> save() override;
    // Uploads the float and, with PRINT_CASHUP_ON_START_SHIFT, prints the slip.
    QCoro::Task<void> saveCall(Json envelope, Json printRecord, bool withLoadingMark = true);

    // The setting that carries the float to the cash-up.
    static QString floatKey(qint64 terminalId) { return QStringLiteral("FLOAT_CASHUP") + QString::number(terminalId); }

protected:
    bool takeRemoteAnswer(const nlohmann::ordered_json &payload) override;

private:
    void fieldChanged(const QString &key, const QString &text);
    void followTotal();

    bool m_manualFloat = false;
    bool m_tracking = false;
    Json m_rawCash = Json::object();
};
