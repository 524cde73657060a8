#pragma once
// TRadioGroup: an office-style group of radio entries in a rounded frame with an optional caption.
// Exactly one entry (or none, index -1) is selected; a click on an entry selects it and emits
// Click. Hand cursor, no tab stop.
#include "widgets/TextPlace.h"

#include <vector>

#include <QColor>
#include <QStringList>
#include <QWidget>

class TRadioGroup : public QWidget
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QStringList Items() const { return m_items; }
    // Sets the entries and selects the first one (-1 without entries).
    void SetItems(const QStringList& items);
    int ItemIndex() const { return m_itemIndex; }
    // Kept within -1 .. count - 1; emits Click when the selection changes.
    void SetItemIndex(int index);
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color);

    QSize sizeHint() const override;
    // Where the caption and the entries' texts are drawn: an entry's room is its row right of
    // the indicator, the caption's the gap left for it in the frame.
    std::vector<TTextPlace> TextPlaces() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int CaptionHeight() const;
    QFont CaptionFont() const;
    // The gap in the frame's top line and the box the caption is drawn in.
    QRect CaptionGap() const;
    QRect CaptionBox() const;
    QRect ItemRect(int index) const;
    QRectF IndicatorRect(int index) const;
    QRect ItemTextRect(int index) const;
    int ItemAt(const QPoint& point) const;

    QString m_caption;
    QStringList m_items;
    int m_itemIndex = -1;
    int m_hotIndex = -1;
    QColor m_textColor{209, 225, 250};
};
