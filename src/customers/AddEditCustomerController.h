#pragma once
// The customer form's state and work, without widgets: opening on a stored
// customer or none, switching to another one (suggestions, the code lookup),
// the mandatory fields of an order type, adding and updating through the
// gateway, and the loaded customer's free products, wallet points and
// journal balance. It ends with finished(result): the stored customer in
// picker mode, the new customer's id (text) when opened without one, the int
// -1 for an empty name, or an invalid QVariant for nothing.
#include "customers/PlacesClient.h"
#include "sales/CustomerObject.h"
#include "sales/MembershipModel.h"
#include "shell/ScreenController.h"

#include <QJsonObject>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

class DatabaseController;

class AddEditCustomerController : public ScreenController {
    Q_OBJECT
public:
    // What the form is opened with: "customerId", "name", "picker", "orderType".
    struct Arguments {
        std::optional<QString> customerId;
        QString name;
        bool picker = false;
        std::optional<QString> orderType;
        static Arguments fromJson(const QJsonObject &json);
    };
    enum Field { Phone, Name, Address, Notes, Zip, Email, CustomerCode };
    static constexpr int kFieldCount = 7;

    AddEditCustomerController(Arguments arguments, DatabaseController *db, QObject *parent = nullptr);

    // --- operations ---
    QCoro::Task<void> loadData();
    QCoro::Task<void> selectCustomer(CustomerObject customer);
    QCoro::Task<void> finalButtonClick();
    QCoro::Task<void> addCustomer();
    QCoro::Task<void> updateCustomer();
    QCoro::Task<void> loadFreeOrder();
    // The journal balance of the loaded customer; an answer for a customer the
    // form has left since is dropped.
    QCoro::Task<void> loadCustomerTabTransactions();
    // Enter in the Customer Code field.
    QCoro::Task<void> lookUpCode();
    // A tapped suggestion under the Name or Phone field.
    QCoro::Task<void> takeSuggestion(Field field, CustomerObject customer);
    // A tap on Address: the places search, then the chosen place's details.
    // Nothing without the places service configured.
    bool addressSearch() const;
    QCoro::Task<void> searchAddress();
    void applyPlace(const PlaceDetails &place);
    // Set when a place filled Address: the caret goes to its end once.
    bool takeCaretToEnd();
    // The header card's "Reset".
    void reset();
    void chooseMembership(int index);

    // --- fields ---
    void setText(Field field, const QString &text);
    QString text(Field field) const { return m_fields[field]; }
    // The stored live customers matching the Name or Phone field as typed.
    std::vector<CustomerObject> suggestions(Field field) const;

    // --- state ---
    const Arguments &arguments() const { return m_args; }
    QString buttonText() const;
    const std::optional<CustomerObject> &loadedCustomer() const { return m_loaded; }
    const std::optional<QString> &currentCustomerId() const { return m_currentId; }
    const std::vector<MembershipModel> &memberships() const { return m_memberships; }
    int chosenMembership() const { return m_chosen; }  // -1: none
    qint64 freeProducts() const { return m_freeProducts; }
    qint64 walletPoints() const { return m_walletPoints; }
    double journalTotal() const { return m_journalTotal; }
    const std::vector<Json> &journalEntries() const { return m_journal; }
    bool balanceNegative() const { return m_journalTotal < 0; }
    // The Customer Code field takes the focus when the form opens (scanner), else Name.
    bool focusOnCode() const;
    bool ended() const { return m_ended; }

    // "2026-11-17T10:00:00.000Z": the journal's range ends in UTC.
    static QString journalTime(qint64 epochMs);

Q_SIGNALS:
    void finished(const QVariant &result);

private:
    void fillFrom(const CustomerObject &customer);
    void chooseMembershipOf(const CustomerObject &customer);
    void forgetJournal();
    void finish(const QVariant &result);
    QCoro::Task<void> refuse(QString message);
    void startJournal();

    Arguments m_args;
    DatabaseController *m_db;
    std::array<QString, kFieldCount> m_fields;
    std::optional<CustomerObject> m_loaded;
    std::optional<QString> m_currentId;
    std::vector<MembershipModel> m_memberships;
    int m_chosen = -1;
    qint64 m_freeProducts = 0;
    qint64 m_walletPoints = 0;
    double m_journalTotal = 0.0;
    std::vector<Json> m_journal;
    quint64 m_journalTurn = 0;  // a fetch applies only while it is the latest
    std::vector<CustomerObject> m_suggestionSource;
    bool m_busy = false;
    bool m_caretToEnd = false;
    bool m_ended = false;
};
