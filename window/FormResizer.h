#pragma once
// TFormResizer: keeps a window's layout proportional. It records the designed place, size and
// font of every control once and, whenever the window's size changes, lays every recorded control
// out again scaled by the window's new size; fonts scale by the smaller of the two factors.
// GUI thread only.
#include <vector>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class TFormResizer
{
public:
    // Records the window's size and all its controls as they are now.
    void InitializeForm(QWidget* form);
    // Lays the recorded controls out for the window's current size.
    void ResizeAll();

    QSize DesignedSize() const { return m_designedSize; }

private:
    struct TRecord
    {
        QPointer<QWidget> Control;
        QRect Geometry;
        QFont Font;
        qreal FontPixels; // the designed font size in pixels
    };

    QPointer<QWidget> m_form;
    QSize m_designedSize;
    QSize m_laidOutFor;
    std::vector<TRecord> m_records;
};
