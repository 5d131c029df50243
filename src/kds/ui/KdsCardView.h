#pragma once
// One kitchen ticket card, as the board shows it in its grid and the
// expanded view shows it alone. What it says comes from KdsCardModel; the
// second's tick changes only its clock and late colour.
#include "kds/KdsController.h"

#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;
class QVBoxLayout;
class TouchButton;

namespace KdsUi {
// The board's typeface at `pixels`, the default sans where Inter is missing.
QFont font(double pixels, QFont::Weight weight = QFont::Normal, bool italic = false);
}  // namespace KdsUi

class KdsCardView : public QFrame {
    Q_OBJECT
public:
    enum class Mode { Board, Expanded };
    struct Actions {
        std::function<void()> action;  // the wide button
        std::function<void()> expand;  // the expand icon
    };

    KdsCardView(KdsTicket ticket, Mode mode, bool selected, Actions actions, QWidget *parent = nullptr);

    const KdsTicket &ticket() const { return m_ticket; }
    // The clock, the late colour and the header: once a second.
    void refreshTime(qint64 nowMs, qint64 alertMinutes);
    // Everything again (a status change or a ticked line).
    void rebuild();
    void setSelected(bool selected);
    bool isLateShown() const { return m_late; }

    static constexpr int kRadius = 10;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void placeStamps();
    QString name(const QString &element) const;

    KdsTicket m_ticket;
    Mode m_mode;
    bool m_selected;
    Actions m_actions;
    bool m_late = false;
    QWidget *m_body = nullptr;
    QFrame *m_header = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_elapsed = nullptr;
    QList<QLabel *> m_stamps;
};
