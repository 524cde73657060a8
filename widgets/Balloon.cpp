#include "widgets/Balloon.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace
{
constexpr int IconSize = 16;
// The arrows below the point only touch the body; carried on along their sides a little into
// the body, they join it in one outline without changing the shape.
constexpr int Overlap = 2;

QFont BalloonFont(bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

QLabel* NewLabel(QWidget* parent, bool bold)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(BalloonFont(bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // Clicks go through to the balloon, which closes on any click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A round badge lit from the upper left.
void PaintBadge(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark,
                const QColor& outline)
{
    QRadialGradient fill(box.center() - QPointF(2, 3), IconSize * 0.75);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(box);
}

// A label sized to its text, the way an auto-sized label measures it.
void SetLabel(QLabel* label, int left, int top, const QString& text)
{
    label->setText(text);
    const QSize size = text.isEmpty()
                           ? QSize(0, QFontMetrics(label->font()).height())
                           : QFontMetrics(label->font()).boundingRect(QRect(), 0, text).size();
    label->setGeometry(left, top, size.width(), size.height());
}
} // namespace

TBalloon::TBalloon()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus)
    , m_titleLabel(NewLabel(this, true))
    , m_textLabel(NewLabel(this, false))
    , m_iconLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TBalloon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(BalloonFont(false));
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconLabel->setGeometry(10, 10, IconSize, IconSize);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
}

void TBalloon::ShowBalloon(int x, int y, TBalloonPosition position, int duration, TBalloonType type,
                           const QString& text, const QString& title)
{
    const bool below = position == TBalloonPosition::blnArrowBottomLeft ||
                       position == TBalloonPosition::blnArrowBottomRight;
    const bool hasTitle = !title.trimmed().isEmpty();

    // 1.-5. Labels and icon, moved 20 pixels down when the arrow is at the top.
    SetLabel(m_titleLabel, 34, below ? 32 : 12, title);
    const int textTop = hasTitle ? m_titleLabel->geometry().bottom() + 1 + 8 : m_titleLabel->y();
    SetLabel(m_textLabel, 10, textTop, text);
    m_iconLabel->move(10, below ? 30 : 10);
    // 6. The icon belongs to the title.
    m_iconLabel->setPixmap(hasTitle ? Icon(type) : QPixmap());
    m_iconLabel->setVisible(hasTitle);

    // 7.-8. Size, with room for the arrow below or above the body.
    const int textBottom = m_textLabel->geometry().bottom() + 1;
    const int h = textBottom + (below ? 10 : 30);
    const int w =
        std::max(m_textLabel->geometry().right() + 1, m_titleLabel->geometry().right() + 1) + 10;

    // 9. Placement, body and arrow; the arrow's tip lands on (x, y).
    QRectF body;
    QPolygon arrow;
    QPoint topLeft;
    switch (position)
    {
    case TBalloonPosition::blnArrowTopLeft:
        topLeft = {x - w + 20, y - h};
        body = QRectF(0, 0, w, h - 18);
        arrow << QPoint(w - 40, h - 20) << QPoint(w - 20, h) << QPoint(w - 20, h - 20);
        m_arrowTip = {w - 20, h};
        break;
    case TBalloonPosition::blnArrowTopRight:
        topLeft = {x - 20, y - h};
        body = QRectF(0, 0, w, h - 18);
        arrow << QPoint(20, h - 20) << QPoint(20, h) << QPoint(40, h - 20);
        m_arrowTip = {20, h};
        break;
    case TBalloonPosition::blnArrowBottomRight:
        topLeft = {x - 20, y - 2};
        body = QRectF(0, 22, w, h - 22);
        arrow << QPoint(20, 2) << QPoint(20, 22 + Overlap) << QPoint(40 + Overlap, 22 + Overlap);
        m_arrowTip = {20, 2};
        break;
    case TBalloonPosition::blnArrowBottomLeft:
        topLeft = {x - w + 20, y - 2};
        body = QRectF(0, 22, w, h - 22);
        arrow << QPoint(w - 20, 2) << QPoint(w - 20, 22 + Overlap)
              << QPoint(w - 40 - Overlap, 22 + Overlap);
        m_arrowTip = {w - 20, 2};
        break;
    }

    // 10. Shape: the corner ellipse is 7 × 7; body and arrow are given by their outer corners.
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 3.5, 3.5);
    QPainterPath arrowPath;
    arrowPath.addPolygon(QPolygonF(arrow));
    arrowPath.closeSubpath();
    m_outline = bodyPath.united(arrowPath);
    setFixedSize(w, h);
    setMask(QRegion(m_outline.toFillPolygon().toPolygon(), Qt::WindingFill));
    move(topLeft);

    // 11.-12. Show without taking the focus; the timer ends the balloon's life.
    hide();
    show();
    update();
    m_timer.stop();
    if (duration > 0)
        m_timer.start(duration * 1000);
}

void TBalloon::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BalloonColor));
    painter.setRenderHint(QPainter::Antialiasing);
    // A line twice as wide, clipped to the shape, leaves one pixel of frame inside it.
    painter.setClipPath(m_outline);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPath(m_outline);
}

void TBalloon::mousePressEvent(QMouseEvent* /*event*/)
{
    close();
}

QPixmap TBalloon::Icon(TBalloonType type)
{
    constexpr int Scale = 2; // drawn at twice the size so it stays sharp on dense screens
    QPixmap pixmap(IconSize * Scale, IconSize * Scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Scale, Scale);
    QFont mark(QStringLiteral("DejaVu Sans"));
    mark.setBold(true);
    mark.setPixelSize(12);
    painter.setFont(mark);
    const QRectF box(0.5, 0.5, IconSize - 1, IconSize - 1);
    switch (type)
    {
    case TBalloonType::blnError:
    {
        PaintBadge(painter, box, QColor(255, 120, 110), QColor(190, 20, 20), QColor(120, 0, 0));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    }
    case TBalloonType::blnWarning:
    {
        QPolygonF triangle;
        triangle << QPointF(8, 0.8) << QPointF(15.3, 14.8) << QPointF(0.7, 14.8);
        QLinearGradient fill(0, 0, 0, IconSize);
        fill.setColorAt(0, QColor(255, 235, 110));
        fill.setColorAt(1, QColor(235, 170, 0));
        painter.setPen(QPen(QColor(140, 90, 0), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(fill);
        painter.drawPolygon(triangle);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 3, IconSize, 12), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case TBalloonType::blnInfo:
    {
        PaintBadge(painter, box, QColor(140, 190, 255), QColor(20, 80, 200), QColor(10, 40, 120));
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setBold(true);
        serif.setPixelSize(12);
        painter.setFont(serif);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    }
    painter.end();
    pixmap.setDevicePixelRatio(Scale);
    return pixmap;
}
