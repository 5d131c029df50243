#include "settings/ui/ScaleWidget.h"

#include "platform/ui/TouchButton.h"
#include "settings/DeviceToolTexts.h"
#include "settings/ScaleWidgetState.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kScaleFieldWidth = 150;
const std::array<QString, 4> scaleFieldIds{QStringLiteral("port"), QStringLiteral("model"), QStringLiteral("rate"), QStringLiteral("timeout")};
const std::array<const QString *, 4> scaleFieldHints{&DeviceToolTexts::scalePort, &DeviceToolTexts::scaleModel, &DeviceToolTexts::scaleRate,
    &DeviceToolTexts::scaleTimeout};
}  // namespace

ScaleWidget::ScaleWidget(QWidget *parent) : Page(QStringLiteral("scale"), parent), m_state(new ScaleWidgetState(this))
{
    setTitle(QString());
    auto *column = new QVBoxLayout(content());
    column->setSpacing(8);
    column->addStretch(1);
    const auto fieldStyle = QStringLiteral("QLineEdit{color:%1;background:transparent;border:1px solid %2;border-radius:4px;padding:6px;font-size:16px;}")
                                .arg(colors().text.name(), colors().edge.name());
    const auto place = [&](QWidget *w) { column->addWidget(w, 0, Qt::AlignHCenter); };
    for (int f = 0; f < ScaleWidgetState::FieldCount; ++f) {
        const auto field = ScaleWidgetState::Field(f);
        auto *edit = name(new QLineEdit(m_state->text(field), content()), QStringLiteral("field.") + scaleFieldIds[f]);
        edit->setPlaceholderText(*scaleFieldHints[f]);
        edit->setFixedWidth(kScaleFieldWidth);
        edit->setMinimumHeight(kTouchHeight);
        edit->setStyleSheet(fieldStyle);
        connect(edit, &QLineEdit::textEdited, m_state, [this, field](const QString &text) { m_state->setText(field, text); });
        m_fields[f] = edit;
        QLabel *error = label(QString(), 14, QStringLiteral("error.") + scaleFieldIds[f]);
        error->setStyleSheet(QStringLiteral("color:%1;background:transparent;font-size:14px;").arg(colors().danger.name()));
        error->setFixedWidth(kScaleFieldWidth);
        error->setVisible(false);
        m_errors[f] = error;
        place(edit);
        place(error);
    }
    TouchButton *read = button(DeviceToolTexts::getWeight, QStringLiteral("getWeight"));
    connect(read, &QPushButton::clicked, m_state, [this] { m_state->spawn(m_state->readWeight(), QStringLiteral("readWeight")); });
    place(read);

    auto *typed = name(new QLineEdit(content()), QStringLiteral("field.character"));
    typed->setPlaceholderText(DeviceToolTexts::character);
    typed->setFixedWidth(kScaleFieldWidth);
    typed->setMinimumHeight(kTouchHeight);
    typed->setStyleSheet(fieldStyle);
    connect(typed, &QLineEdit::textEdited, m_state, &ScaleWidgetState::setTyped);
    place(typed);

    TouchButton *custom = button(DeviceToolTexts::getWeightCustom, QStringLiteral("getWeightCustom"));
    connect(custom, &QPushButton::clicked, m_state, [this] { m_state->spawn(m_state->readCustomWeights(), QStringLiteral("readCustomWeights")); });
    place(custom);
    TouchButton *a1 = button(DeviceToolTexts::a1ScaleTest, QStringLiteral("a1ScaleTest"));
    connect(a1, &QPushButton::clicked, m_state, &ScaleWidgetState::a1ScaleTest);
    place(a1);
    column->addStretch(1);
    connect(m_state, &ScreenController::changed, this, &ScaleWidget::refresh);
}

void ScaleWidget::refresh()
{
    for (int f = 0; f < ScaleWidgetState::FieldCount; ++f) {
        const QString error = m_state->error(ScaleWidgetState::Field(f));
        m_errors[f]->setText(error);
        m_errors[f]->setVisible(!error.isEmpty());
    }
}
