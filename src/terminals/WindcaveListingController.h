#pragma once
// The card-terminal log list: every stored log record as a row of texts, in
// store order, read again at each load (the page loads when it is shown).
#include "shell/ScreenController.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class WindcaveListingController : public ScreenController {
    Q_OBJECT
public:
    // The columns, in order, with their shares of the row's width.
    static const QStringList &header();
    static constexpr std::array<int, 8> kColumnShares{1, 1, 5, 1, 2, 1, 2, 2};

    explicit WindcaveListingController(QObject *parent = nullptr);

    // Reads the records again; nothing without a store.
    void load();
    // One row per record, its cells in the header's order.
    const QList<QStringList> &rows() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};
