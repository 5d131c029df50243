#pragma once
// The staff PIN pad drawn over its LockKey model: the indicator row and the
// key rows 1 2 3, 4 5 6, 7 8 9, ". 0 <". Names: "lock.key.<digit>",
// "lock.key.dot", "lock.key.back", "lock.pin.<i>".
#include <QWidget>
#include <array>

class LockKey;
class LockScreenDisplayIcon;

class LockKeyPad : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRevealMs = 500;

    explicit LockKeyPad(LockKey *model, QWidget *parent = nullptr);
    LockKey *model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    LockKey *m_model = nullptr;
    std::array<LockScreenDisplayIcon *, 4> m_icons{};
    bool m_revealStarted = false;
};
