#pragma once
// Labels that name a ticket's table from its table id: FutureTable with the
// guest count ("Table " name " , " n " guests"), FutureTableName with the name
// alone. Both read "No Table" / "Allocate" / "--" until the store answers.
#include <QLabel>
#include <QWidget>
#include <optional>

class FutureTable : public QWidget {
    Q_OBJECT
public:
    FutureTable(std::optional<qint64> guest, std::optional<qint64> tableId, QWidget *parent = nullptr);
    // What it reads, the two texts joined.
    QString text() const;

private:
    QLabel *m_name = nullptr;
    QLabel *m_guests = nullptr;
};

class FutureTableName : public QLabel {
    Q_OBJECT
public:
    explicit FutureTableName(std::optional<qint64> tableId, bool fromTableResevation = false, int size = 15,
        QWidget *parent = nullptr);
};
