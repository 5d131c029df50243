#include "kiosk/ui/ProductTag.h"

#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
class TagDot : public QWidget {
public:
    // Black on the light strip; on the dark one black would not show.
    TagDot(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour) { setFixedSize(4, 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        p.drawEllipse(rect());
    }

private:
    QColor m_colour;
};
}  // namespace

ProductTag::ProductTag(qint64 productId, const std::vector<ProductTagObject> &tags, bool compact, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tags.%1").arg(productId));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const UiUtil::ThemeColors k = UiUtil::theme();
    QString selector = objectName();
    selector.replace(QLatin1Char('.'), QLatin1String("\\."));
    setStyleSheet(QStringLiteral("QWidget#%1{background:%2;border-radius:10px;}").arg(selector, k.kioskTagStrip.name()));
    setFixedHeight(compact ? 20 : 30);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(6);
    bool first = true;
    for (const ProductTagObject &t : tags) {
        if (!first) row->addWidget(new TagDot(k.kioskTagText, this), 0, Qt::AlignVCenter);
        first = false;
        auto *text = new QLabel(t.tag, this);
        text->setTextFormat(Qt::PlainText);
        text->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;font-weight:500;background:transparent;")
                                .arg(k.kioskTagText.name())
                                .arg(compact ? 12 : 18));
        row->addWidget(text);
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}
