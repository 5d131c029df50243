#include "settings/ui/AddOnnFeatures.h"

#include "platform/Spawn.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/AddOnnFeaturesController.h"
#include "settings/SettingsTexts.h"
#include "shell/ui/SearchWrapper.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

AddOnnFeatures::AddOnnFeatures(QWidget *parent) : AddOnnFeatures(new AddOnnFeaturesController(), parent) {}

AddOnnFeatures::AddOnnFeatures(AddOnnFeaturesController *controller, QWidget *parent)
    : SettingsRowsPage(QStringLiteral("addOns"), SettingsTexts::addOnsTitle, controller, parent, RowsLater{}), m_addOns(controller)
{
    buildRows([this](const SettingsRow &, QWidget *line) { return displayRow(line); });
    connect(m_addOns, &ScreenController::changed, this, &AddOnnFeatures::renderDisplay);
    renderDisplay();
}

QWidget *AddOnnFeatures::displayRow(QWidget *parent)
{
    const QString row = QStringLiteral("row.%1").arg(AddOnnFeaturesController::kCustomerDisplay);
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 4);
    auto *top = new QHBoxLayout();
    top->addWidget(SettingsRowKit::rowLabel(*this, QStringLiteral("Customer Display"), box), 1);
    auto *toggle = name(new SettingsSwitch(box), row + QStringLiteral(".control"));
    top->addWidget(toggle);
    v->addLayout(top);

    auto *second = new QHBoxLayout();
    auto *field = name(new QLineEdit(box), row + QStringLiteral(".field"));
    field->setMinimumHeight(44);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 8px; }").arg(colors().edge.name()));
    second->addWidget(field, 1);
    const QColor teal(0xFF009688);
    auto *pictures = name(new TouchButton(QString(), box), row + QStringLiteral(".pictures"));
    pictures->setIcon(Icons::picture(teal, 40));
    pictures->setIconSize(QSize(40, 40));
    pictures->setBorder(QColor(), 0);
    pictures->setBackground(Qt::transparent);
    pictures->setFixedSize(kTouchHeight + 8, kTouchHeight + 8);
    second->addWidget(pictures);
    TouchButton *refresh = button(QStringLiteral("\u21BB"), row + QStringLiteral(".refresh"), box);
    refresh->setFixedSize(kTouchHeight, kTouchHeight);
    second->addWidget(refresh);
    v->addLayout(second);
    QLabel *message = label(QString(), 13, row + QStringLiteral(".message"), box);
    message->setStyleSheet(QStringLiteral("color: %1;").arg(colors().danger.name()));
    message->hide();
    v->addWidget(message);

    AddOnnFeaturesController *c = static_cast<AddOnnFeaturesController *>(controller());
    connect(toggle, &QAbstractButton::clicked, c, [c, toggle] { c->spawn(c->setCustomerDisplay(!toggle->isOn()), QStringLiteral("display")); });
    // Every edit is stored at once, so the pictures open for the code just typed.
    connect(field, &QLineEdit::textEdited, c, [c](const QString &text) { c->spawn(c->setDisplayCode(text), QStringLiteral("code")); });
    QPointer<AddOnnFeatures> self(this);
    connect(pictures, &QPushButton::clicked, c, [self, c] {
        const std::optional<QString> code = c->picturesFor();
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        if (!code || !nav) return;
        spawn(nav->pushNamed(AddOnnFeaturesController::picturesRoute, QJsonObject{{QStringLiteral("code"), *code}}),
            QStringLiteral("AddOnnFeatures.pictures"));
    });
    connect(refresh, &QPushButton::clicked, c, [c] { c->refreshDisplay(); });
    return box;
}

void AddOnnFeatures::renderDisplay()
{
    // Made by the base before this page's own members.
    if (!m_addOns) return;
    const QString row = QStringLiteral("row.%1").arg(AddOnnFeaturesController::kCustomerDisplay);
    if (auto *t = findChild<SettingsSwitch *>(nameOf(row + QStringLiteral(".control")))) t->setOn(m_addOns->customerDisplay());
    auto *field = findChild<QLineEdit *>(nameOf(row + QStringLiteral(".field")));
    const QString refused = m_addOns->displayCodeMessage();
    if (field && !field->hasFocus() && refused.isEmpty() && field->text() != m_addOns->displayCode()) field->setText(m_addOns->displayCode());
    if (auto *message = findChild<QLabel *>(nameOf(row + QStringLiteral(".message")))) {
        message->setText(refused);
        message->setVisible(!refused.isEmpty());
    }
    // A page this terminal does not have is not offered.
    Navigator *nav = Navigator::root();
    if (auto *pictures = findChild<QWidget *>(nameOf(row + QStringLiteral(".pictures"))))
        pictures->setVisible(nav && nav->hasRoute(AddOnnFeaturesController::picturesRoute));
}
