#pragma once
// The customer form in picker mode for the gateway's ticket creation and the
// payment screens: opens "/AddEditCustomer" over the top route and reads
// what it closed with.
#include "data/DataSeams.h"

#include <QVariant>

class CustomerFormPicker : public CustomerPicker {
public:
    QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString orderType) override;
    QCoro::Task<Choice> pickForPayment(std::optional<QString> currentCustomerId) override;

    // The form's result as the payment screen takes it: a customer, -1 (removed), or closed.
    static Choice choiceOf(const std::optional<QVariant> &result);
};
