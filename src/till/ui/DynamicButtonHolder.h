#pragma once
// The bar of quick buttons at the top of the till's catalogue column: one
// button per entry of the setting "dynamic_buttons", flowing left to right
// and wrapping. It reads the setting once, after its first frame; a tap hands
// the entry's type and id to the action.
#include <QWidget>
#include <functional>

class DynamicButtonHolder : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(const QString &type, qint64 id)>;
    explicit DynamicButtonHolder(Action action, QWidget *parent = nullptr);

    int buttonCount() const;

private:
    void load();

    Action m_action;
};
