/*
 * Draws a push button as rounded glass from colour fields and an optional glyph, with caption and
 * glyph centred together. The geometry helpers InnerRect, OuterRadius, InnerRadius, Body and
 * CaptionBox are shared by sizeHint, paintEvent and CaptionPlace, so the reported caption place
 * matches what is drawn. Each setter repaints only on a real change. m_hot is set by enter and
 * leave events and, with the pressed or checked state, chooses the glow and shine strengths.
 */
#include "widgets/GlassButton.h"

#include <algorithm>

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace
{
// Pixels between the caption and the glyph; sizeHint, CaptionBox and paintEvent all use it.
constexpr int GlyphSpacing = 4;
// Shared by painting and CaptionPlace so both lay the caption out alike.
constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

// The colour is taken by value, so the caller's colour keeps its alpha.
QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}
} // namespace

TGlassButton::TGlassButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Bold 13-pixel Tahoma, which LoadDesignedFonts serves from the bundled face.
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setPixelSize(13);
    captionFont.setBold(true);
    setFont(captionFont);
}

TGlassButton::TGlassButton(const QString& caption, QWidget* parent)
    : TGlassButton(parent)
{
    setText(caption);
}

// Every colour setter goes through here; an unchanged colour causes no repaint.
void TGlassButton::SetColor(QColor& field, const QColor& color)
{
    if (field == color)
        return;
    field = color;
    update();
}

void TGlassButton::SetBackColor(const QColor& color)
{
    SetColor(m_backColor, color);
}

void TGlassButton::SetForeColor(const QColor& color)
{
    SetColor(m_foreColor, color);
}

void TGlassButton::SetGlowColor(const QColor& color)
{
    SetColor(m_glowColor, color);
}

void TGlassButton::SetInnerBorderColor(const QColor& color)
{
    SetColor(m_innerBorderColor, color);
}

void TGlassButton::SetOuterBorderColor(const QColor& color)
{
    SetColor(m_outerBorderColor, color);
}

void TGlassButton::SetShineColor(const QColor& color)
{
    SetColor(m_shineColor, color);
}

void TGlassButton::SetFontColor(const QColor& color)
{
    SetColor(m_fontColor, color);
}

void TGlassButton::SetCornerRadius(int radius)
{
    // Not clamped here; OuterRadius limits it to the button's size when drawing.
    if (m_cornerRadius == radius)
        return;
    m_cornerRadius = radius;
    update();
}

void TGlassButton::SetGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    // sizeHint depends on the glyph, so layouts must ask again.
    updateGeometry();
    update();
}

QSize TGlassButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The "&" is removed because it is drawn as an underline, not a letter; 24 and 12 pixels are
    // the padding around the caption.
    int width = metrics.horizontalAdvance(QString(text()).remove(QLatin1Char('&'))) + 24;
    int height = metrics.height() + 12;
    if (!m_glyph.isNull())
    {
        // The glyph counts in logical pixels: a 32x32 pixmap at ratio 2 adds 16 + 4 to the width
        // and needs a height of at least 24.
        width += m_glyph.width() / m_glyph.devicePixelRatio() + GlyphSpacing;
        height = std::max(height, int(m_glyph.height() / m_glyph.devicePixelRatio()) + 8);
    }
    return {width, height};
}

QRectF TGlassButton::InnerRect() const
{
    // Insetting 1.5 puts the outer rectangle (one pixel larger) on half-pixel lines, so its
    // 1-pixel pen covers whole pixels.
    return QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
}

qreal TGlassButton::OuterRadius() const
{
    const QRectF outer = InnerRect().adjusted(-1, -1, 1, 1);
    // Half the shorter side is the largest radius a rounded rectangle takes; a button 30 high has
    // an outer height of 29, so at most 14.5.
    return std::clamp<qreal>(m_cornerRadius, 0.0, std::min(outer.width(), outer.height()) / 2);
}

qreal TGlassButton::InnerRadius() const
{
    // The inner line sits one pixel inside, so its radius is one smaller, never negative.
    return std::max<qreal>(0.0, OuterRadius() - 1);
}

QPainterPath TGlassButton::Body() const
{
    QPainterPath body;
    body.addRoundedRect(InnerRect(), InnerRadius(), InnerRadius());
    return body;
}

QRectF TGlassButton::CaptionBox() const
{
    const int textWidth =
        QFontMetrics(font()).boundingRect(QRect(), Qt::TextShowMnemonic, text()).width();
    const qreal glyphWidth =
        m_glyph.isNull() ? 0 : GlyphSpacing + m_glyph.deviceIndependentSize().width();
    // Text and glyph are centred as one run: width 100, text 40, no glyph gives a left edge of 30.
    // The box spans the full height so AlignVCenter centres vertically.
    return {(width() - textWidth - glyphWidth) / 2, 0, qreal(textWidth), qreal(height())};
}

TTextPlace TGlassButton::CaptionPlace() const
{
    return {text(), font(), CaptionFlags, CaptionBox(), Body()};
}

void TGlassButton::enterEvent(QEnterEvent* event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TGlassButton::leaveEvent(QEvent* event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TGlassButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A checked button keeps the pressed look.
    const bool down = isDown() || isChecked();
    const QRectF inner = InnerRect();
    const QRectF outer = inner.adjusted(-1, -1, 1, 1);
    const qreal radius = OuterRadius();
    const qreal innerRadius = InnerRadius();
    const QPainterPath body = Body();

    // 1. Body: the back colour, a little darker when pressed.
    painter.fillPath(body, down ? m_backColor.darker(125) : m_backColor);
    painter.save();
    // Glow and shine are clipped to the body; restore drops the clip before the borders.
    painter.setClipPath(body);

    // 2. Glow from the bottom centre while the pointer is on the button.
    if ((m_hot || down) && isEnabled())
    {
        // The glow's centre and focus are the middle of the bottom edge; its radius is 0.6 of the
        // width.
        QRadialGradient glow(inner.center().x(), inner.bottom(), inner.width() * 0.6,
                             inner.center().x(), inner.bottom());
        glow.setColorAt(0.0, WithAlpha(m_glowColor, down ? 150 : 220));
        glow.setColorAt(1.0, WithAlpha(m_glowColor, 0));
        // Scales vertically about the bottom centre so the circle becomes an ellipse as tall as
        // the body: for 100x30, radius 60 and factor 30/60 = 0.5. The max keeps a zero width from
        // dividing by zero.
        painter.setTransform(QTransform()
                                 .translate(inner.center().x(), inner.bottom())
                                 .scale(1.0, inner.height() / std::max(1.0, inner.width() * 0.6))
                                 .translate(-inner.center().x(), -inner.bottom()));
        // The rectangle is stretched above and below because the transform squeezes it towards the
        // bottom edge; the clip trims the rest.
        painter.fillRect(inner.adjusted(0, -inner.height(), 0, inner.height()), glow);
        // The shine that follows is drawn without the glow's scaling.
        painter.resetTransform();
    }

    // 3. Shine over the upper half: strong at the top, fading towards the middle.
    const QRectF shineRect(inner.left(), inner.top(), inner.width(), inner.height() / 2);
    QLinearGradient shine(shineRect.topLeft(), shineRect.bottomLeft());
    // Pressed buttons get a fainter shine, 90 to 20 instead of 150 to 45.
    shine.setColorAt(0.0, WithAlpha(m_shineColor, down ? 90 : 150));
    shine.setColorAt(1.0, WithAlpha(m_shineColor, down ? 20 : 45));
    QPainterPath shinePath;
    shinePath.addRoundedRect(shineRect, innerRadius, innerRadius);
    painter.fillPath(shinePath, shine);
    painter.restore();

    // 4. Borders: a dark inner line and the light outer line.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_innerBorderColor.darker(down ? 150 : 120), 1));
    // Inset by half a pixel so the 1-pixel line falls inside the body, with the radius reduced to
    // match.
    painter.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), std::max(0.0, innerRadius - 0.5),
                            std::max(0.0, innerRadius - 0.5));
    painter.setPen(QPen(isEnabled() ? m_outerBorderColor : m_outerBorderColor.darker(130), 1));
    painter.drawRoundedRect(outer, radius, radius);

    // 5. Caption with its accelerator underlined, the picture right of it; both centred.
    painter.setFont(font());
    const QString caption = text();
    // While pressed, caption and glyph move one pixel right and down.
    const qreal shift = down ? 1 : 0;
    const QRectF captionBox = CaptionBox().translated(shift, shift);
    // One pixel more, so that no rounding clips the caption's last column.
    const QRectF textBox = captionBox.adjusted(0, 0, 1, 0);
    if (isEnabled())
    {
        // Dark captions get a light etch in the fore colour, light ones a dark shadow.
        const bool lightCaption = m_fontColor.lightness() > 128;
        // Drawn one pixel below the caption before it, so only its lower edge shows.
        painter.setPen(lightCaption ? QColor(0, 0, 0, 90) : WithAlpha(m_foreColor, 110));
        painter.drawText(textBox.translated(0, 1), CaptionFlags, caption);
    }
    // A disabled caption is drawn at alpha 110.
    painter.setPen(isEnabled() ? m_fontColor : WithAlpha(m_fontColor, 110));
    painter.drawText(textBox, CaptionFlags, caption);
    if (!m_glyph.isNull())
    {
        // The glyph follows the caption box, centred vertically and shifted with it when pressed;
        // the reduced opacity for disabled buttons is the last drawing, so it needs no restoring.
        const QPointF at(captionBox.right() + GlyphSpacing,
                         (height() - m_glyph.deviceIndependentSize().height()) / 2 + shift);
        if (!isEnabled())
            painter.setOpacity(0.45);
        painter.drawPixmap(at, m_glyph);
    }
}
