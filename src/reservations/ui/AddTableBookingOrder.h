#pragma once
// "Table Booking": the new-reservation form over AddTableBookingController.
// Names: "bookingForm.name", ".phone", ".email", ".day", ".start", ".end",
// ".people", ".table", ".comments", ".submit", ".nameError".
#include "shell/ui/Page.h"

#include <QPointer>
#include <functional>

class AddTableBookingController;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TouchButton;

class AddTableBookingOrder : public Page {
    Q_OBJECT
public:
    AddTableBookingOrder(QString dayText, std::function<void(bool)> done, QWidget *parent = nullptr);
    // Opens the form as "/AddTableBookingOrder" on the navigator that holds
    // `context`; the handle goes empty once the form is gone.
    static QPointer<AddTableBookingOrder> openOver(QWidget *context, QString dayText, std::function<void(bool)> done);
    AddTableBookingController *controller() const { return m_controller; }

private:
    void refresh();
    QCoro::Task<void> pickDay();
    QCoro::Task<void> pickTimes();
    QCoro::Task<void> pickTable();
    QCoro::Task<void> submit();

    AddTableBookingController *m_controller = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_nameError = nullptr;
    TouchButton *m_day = nullptr;
    TouchButton *m_start = nullptr;
    TouchButton *m_end = nullptr;
    QComboBox *m_people = nullptr;
    TouchButton *m_table = nullptr;
};
