#include "sync/ui/LocalSyncKey.h"

#include "platform/ui/TouchButton.h"
#include "state/LocalSyncKeyModel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kLocalSyncKeyTextSize = 20;
constexpr int kFieldWidth = 520;
}  // namespace

LocalSyncKey::LocalSyncKey(GlobalStateController *state, QWidget *parent)
    : Page(QStringLiteral("localSyncKey"), parent), m_model(new LocalSyncKeyModel(state, this))
{
    setTitle(LocalSyncKeyTexts::title);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addStretch(1);
    m_endpoint = label(QString(), kLocalSyncKeyTextSize, QStringLiteral("endpoint"));
    column->addWidget(m_endpoint, 0, Qt::AlignHCenter);

    m_field = name(new QLineEdit(content()), QStringLiteral("field"));
    m_field->setMinimumHeight(kTouchHeight);
    m_field->setFixedWidth(kFieldWidth);
    QFont fieldFont = m_field->font();
    fieldFont.setPixelSize(kLocalSyncKeyTextSize);
    m_field->setFont(fieldFont);
    m_field->setAlignment(Qt::AlignCenter);
    column->addWidget(m_field, 0, Qt::AlignHCenter);

    m_save = button(LocalSyncKeyTexts::save, QStringLiteral("save"));
    m_save->setMinimumWidth(160);
    column->addWidget(m_save, 0, Qt::AlignHCenter);
    m_message = label(QString(), kLocalSyncKeyTextSize, QStringLiteral("message"));
    QPalette warning = m_message->palette();
    warning.setColor(QPalette::WindowText, colors().danger);
    m_message->setPalette(warning);
    column->addWidget(m_message, 0, Qt::AlignHCenter);
    column->addStretch(2);

    connect(m_save, &QPushButton::clicked, this, &LocalSyncKey::save);
    connect(m_field, &QLineEdit::returnPressed, this, &LocalSyncKey::save);
    connect(m_model, &LocalSyncKeyModel::changed, this, &LocalSyncKey::render);
    render();
}

void LocalSyncKey::save()
{
    QPointer<LocalSyncKey> self(this);
    auto stored = [](QPointer<LocalSyncKey> page, QCoro::Task<bool> task) -> QCoro::Task<void> {
        const bool ok = co_await std::move(task);
        // The key is kept nowhere but the settings once it is stored.
        if (ok && page) page->m_field->clear();
    };
    m_model->spawn(stored(self, m_model->save(m_field->text())), QStringLiteral("save"));
}

void LocalSyncKey::render()
{
    m_endpoint->setText(m_model->endpoint());
    m_message->setText(m_model->message());
    m_message->setVisible(!m_model->message().isEmpty());
}
