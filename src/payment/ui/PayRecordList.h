#pragma once
// The payments of a ticket at the foot of its header: each tender with its
// amount, and its cash-out when there was one. It reads the records itself
// when built and shows nothing until they are there. Read-only.
// Names: "payRecordList", rows "payRecordList.<i>.name" / ".amount", a
// cash-out "payRecordList.<i>.cashOut".
#include <QString>
#include <QWidget>

class DatabaseController;
struct PaymentRecordObject;

class PayRecordList : public QWidget {
    Q_OBJECT
public:
    PayRecordList(QString ticketId, DatabaseController *database, QWidget *parent = nullptr);

    // The rows shown so far (0 until the store answered).
    int rowCount() const { return m_rows; }
    // The store has answered (the list may still be empty).
    bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void loaded();

private:
    void show(const std::vector<PaymentRecordObject> &records);

    int m_rows = 0;
    bool m_loaded = false;
};
