#include "shell/ui/UnavailableWidget.h"

#include "shell/ShellTexts.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
class UnavailableMark : public QWidget {
public:
    explicit UnavailableMark(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("unavailable.mark")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        p.setClipPath(path);
        const UiUtil::ThemeColors t = UiUtil::theme();
        p.fillPath(path, t.cover);
        QFont f = font();
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(t.danger);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, ShellTexts::unavailable);
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
};
}  // namespace

UnavailableWidget::UnavailableWidget(QWidget *item, std::optional<bool> available, QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    if (item) grid->addWidget(item, 0, 0);
    if (available.value_or(false)) return;
    m_mark = new UnavailableMark(this);
    grid->addWidget(m_mark, 0, 0);
    m_mark->raise();
}
