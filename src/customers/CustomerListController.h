#pragma once
// The stored customers as the list page ("/customer") and the picker dialog
// show them: all live ones, or those whose name, e-mail or phone holds the
// search text; opening the form on a line or for a new customer; the soft
// delete after its confirmation; the picker's choice. A load shows its list
// only while no later load of the same view has started.
#include "sales/CustomerObject.h"
#include "shell/ScreenController.h"

#include <functional>
#include <optional>
#include <vector>

class DatabaseController;

class CustomerListController : public ScreenController {
    Q_OBJECT
public:
    // Where the lists come from: the live customers holding the text (all
    // when it is empty). The gateway's queries unless a test gives another.
    using Source = std::function<QCoro::Task<std::vector<CustomerObject>>(QString text)>;

    explicit CustomerListController(DatabaseController *db, QObject *parent = nullptr);
    CustomerListController(DatabaseController *db, Source source, QObject *parent = nullptr);

    QCoro::Task<void> loadData();
    QCoro::Task<void> loadWithFilter();
    // The search text's listener: after every change.
    QCoro::Task<void> setSearch(QString text);
    const QString &search() const { return m_search; }
    const std::vector<CustomerObject> &customers() const { return m_customers; }

    // The list page: the form for a stored customer (its id) or a new one;
    // all customers again when it closes.
    QCoro::Task<void> openForm(std::optional<QString> customerId);
    // The confirmation, then the soft delete of the customer as stored now;
    // true when it was deleted.
    QCoro::Task<bool> deleteCustomer(CustomerObject customer);

    // --- the picker ---
    const std::optional<CustomerObject> &chosen() const { return m_chosen; }
    bool isChosen(const CustomerObject &customer) const { return m_chosen && m_chosen->id == customer.id; }
    // Chooses it and narrows the list to its name.
    QCoro::Task<void> choose(CustomerObject customer);
    // What the check mark or "+" leads to: stay open, or close with a customer or none.
    struct Outcome {
        bool close = false;
        std::optional<CustomerObject> customer;
    };
    // The check mark: the chosen customer; without one, as "+".
    QCoro::Task<Outcome> confirm();
    // "+": the form for a new customer named as the search; the one it adds.
    QCoro::Task<Outcome> addThroughForm();
    // A long press: the form for that customer; nothing follows.
    QCoro::Task<void> editThroughForm(QString customerId);

    // The badge: the first letter of a name of two or more characters, else none.
    static QString badge(const CustomerObject &customer);

private:
    QCoro::Task<void> load(QString text);

    DatabaseController *m_db;
    Source m_source;
    QString m_search;
    std::vector<CustomerObject> m_customers;
    std::optional<CustomerObject> m_chosen;
    quint64 m_loadTurn = 0;
};
