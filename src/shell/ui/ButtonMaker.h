#pragma once
// The icon-and-label navigation button of the table plan: the icon alone while
// the window is in portrait (width not greater than height), icon and label in
// landscape, where a long press also reaches its owner.
#include "platform/ui/TouchButton.h"

#include <QIcon>
#include <QPointer>
#include <functional>

class ButtonMaker : public TouchButton {
    Q_OBJECT
public:
    ButtonMaker(const QIcon &icon, const QString &label, std::function<void()> onTap,
        std::function<void()> onLongPress = {}, QWidget *parent = nullptr);

    bool isLandscape() const { return m_landscape; }
    QString label() const { return m_label; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();

    QString m_label;
    bool m_landscape = false;
    std::function<void()> m_onLongPress;
    QPointer<QWidget> m_watched;
};
