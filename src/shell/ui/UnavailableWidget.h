#pragma once
// Lays a red "Unavailable" mark over an item button whose item cannot be sold
// now; the mark takes the taps, so the item beneath does not react. Only an
// available flag that is true shows the item bare.
#include <QWidget>
#include <optional>

class UnavailableWidget : public QWidget {
    Q_OBJECT
public:
    UnavailableWidget(QWidget *item, std::optional<bool> available, QWidget *parent = nullptr);
    QWidget *mark() const { return m_mark; }

private:
    QWidget *m_mark = nullptr;
};
