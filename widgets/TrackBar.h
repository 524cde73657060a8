#pragma once
// TTrackBar: a horizontal slider drawn as a sunken channel with a glass thumb, a tick below every
// position and, optionally, the position's number under each tick. Clicking the channel moves
// the thumb to the nearest position; dragging follows the pointer. Emits valueChanged.
#include "widgets/TextPlace.h"

#include <vector>

#include <QAbstractSlider>
#include <QColor>

class TTrackBar : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget* parent = nullptr);

    bool ShowTickTexts() const { return m_showTickTexts; }
    void SetShowTickTexts(bool show);
    // Colour of the ticks and their texts.
    QColor TickColor() const { return m_tickColor; }
    void SetTickColor(const QColor& color);
    QColor ThumbColor() const { return m_thumbColor; }
    void SetThumbColor(const QColor& color);

    QSize sizeHint() const override;
    // Where the positions' numbers are drawn, when they are shown.
    std::vector<TTextPlace> TextPlaces() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The x of a position's centre, and the position nearest to an x.
    double PositionX(int value) const;
    int ValueAt(double x) const;
    QRectF ThumbRect() const;
    QRectF TickTextBox(int position) const;

    bool m_showTickTexts = true;
    QColor m_tickColor{209, 225, 250};
    QColor m_thumbColor{58, 110, 165};
};
