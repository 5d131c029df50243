#pragma once
// The address search over the customer form (PlaceSearchAsk): a field with
// the hint "Search" and the places service's suggestions for what is typed
// (the latest text's only); a tap on one with a place id answers that id.
#include "customers/CustomersAsks.h"
#include "customers/PlacesClient.h"
#include "shell/ui/DialogCard.h"

class QLineEdit;
class QVBoxLayout;
struct RouteOptions;

class PlacesSearch : public DialogCard {
    Q_OBJECT
public:
    explicit PlacesSearch(QWidget *parent = nullptr);
    static CardDialog *build(const PlaceSearchAsk &ask, RouteOptions *options);

private:
    void typed(const QString &text);
    void show(const std::vector<PlacePrediction> &predictions);

    QLineEdit *m_field = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_lines = nullptr;
    quint64 m_turn = 0;
};
