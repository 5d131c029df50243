#pragma once
// A staff member's name from a staff object id, in white at 13 px; empty while
// the store answers and when there is no such staff member.
#include <QLabel>

class FutureStaff : public QLabel {
    Q_OBJECT
public:
    explicit FutureStaff(qint64 staffId, QWidget *parent = nullptr);
};
