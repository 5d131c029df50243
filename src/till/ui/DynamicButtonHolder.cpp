#include "till/ui/DynamicButtonHolder.h"

#include "cart/ui/ComboTiles.h"
#include "shell/ui/CustomButtons.h"
#include "till/QuickButtons.h"

#include <QPointer>
#include <QTimer>

DynamicButtonHolder::DynamicButtonHolder(Action action, QWidget *parent) : QWidget(parent), m_action(std::move(action))
{
    setObjectName(QStringLiteral("till.quickButtons"));
    new FlowLayout(this, 5);
    layout()->setContentsMargins(5, 0, 5, 0);
    QPointer<DynamicButtonHolder> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->load();
    });
}

int DynamicButtonHolder::buttonCount() const { return findChildren<CustomButtons *>().size(); }

void DynamicButtonHolder::load()
{
    for (const nlohmann::ordered_json &entry : QuickButtons::readButtons())
        layout()->addWidget(new CustomButtons(entry, m_action, this));
    updateGeometry();
}
