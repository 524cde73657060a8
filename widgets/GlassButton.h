#pragma once
// TGlassButton: a push button drawn as rounded glass: a body in the back colour, a shine over its
// upper half in the shine colour (windows switch it between white and lime for hover feedback),
// a glow from below while the pointer is on it, and an optional picture right of the caption.
// A "&" in the caption marks the accelerator key. No tab stop and a hand cursor by default.
#include "widgets/TextPlace.h"

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>
#include <QPixmap>

class TGlassButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TGlassButton(QWidget* parent = nullptr);
    explicit TGlassButton(const QString& caption, QWidget* parent = nullptr);

    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color);
    // Colour of the faint etch below a dark caption that keeps it readable on the glass.
    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor& color);
    QColor GlowColor() const { return m_glowColor; }
    void SetGlowColor(const QColor& color);
    QColor InnerBorderColor() const { return m_innerBorderColor; }
    void SetInnerBorderColor(const QColor& color);
    QColor OuterBorderColor() const { return m_outerBorderColor; }
    void SetOuterBorderColor(const QColor& color);
    QColor ShineColor() const { return m_shineColor; }
    void SetShineColor(const QColor& color);
    // Colour of the caption.
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    int CornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(int radius);
    // The picture shown right of the caption; a null pixmap shows none.
    QPixmap Glyph() const { return m_glyph; }
    void SetGlyph(const QPixmap& glyph);

    QSize sizeHint() const override;
    // Where the caption is drawn while the button is up; its room is the glass body.
    TTextPlace CaptionPlace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetColor(QColor& field, const QColor& color);
    // The body's rounded rectangle inside the outer border line, and the corner radii of both.
    QRectF InnerRect() const;
    qreal OuterRadius() const;
    qreal InnerRadius() const;
    QPainterPath Body() const;
    // The caption's box while the button is up; the picture follows right of it.
    QRectF CaptionBox() const;

    QColor m_backColor{58, 110, 165};
    QColor m_foreColor{Qt::white};
    QColor m_glowColor{141, 190, 255};
    QColor m_innerBorderColor{58, 110, 165};
    QColor m_outerBorderColor{209, 225, 250};
    QColor m_shineColor{Qt::white};
    QColor m_fontColor{209, 225, 250};
    int m_cornerRadius = 10;
    QPixmap m_glyph;
    bool m_hot = false;
};
