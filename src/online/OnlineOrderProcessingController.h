#pragma once
// "Processing Orders" without its widgets: the online orders the back-end
// holds while their payment is unconfirmed, and the two things staff may ask
// of each (push it to the till anyway, check its payment again). The list is
// read once, when the screen opens.
#include "shell/ScreenController.h"
#include "store/RecordJson.h"
#include "sync/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

class OnlineOrderCalls;

class OnlineOrderProcessingController : public ScreenController {
    Q_OBJECT
public:
    struct Row {
        QString customer;  // each empty when missing or not text
        QString total;
        QString gateway;
        std::optional<QString> orderId;  // none: neither request can be sent
    };
    static Row rowOf(const Json &record);

    using ScreenController::ScreenController;

    const QList<Row> &rows() const { return m_rows; }
    // Behind the loading dialog; a failed or malformed answer leaves the list as it was.
    QCoro::Task<void> load();
    QCoro::Task<void> forcePush(int index);
    QCoro::Task<void> recheck(int index);

private:
    using Request = QCoro::Task<ApiResult<Json>> (OnlineOrderCalls::*)(QString);
    QCoro::Task<void> askFor(int index, Request request);
    QList<Row> m_rows;
};
