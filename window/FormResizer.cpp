#include "window/FormResizer.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>

namespace
{
int Scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// Parts that Qt's composite controls lay out themselves (a list's viewport and scroll bars) are
// named "qt_..."; they follow their control.
bool LaidOutByItsControl(const QWidget* control, const QWidget* form)
{
    for (; control != nullptr && control != form; control = control->parentWidget())
    {
        if (control->objectName().startsWith(QLatin1String("qt_")))
            return true;
    }
    return false;
}
} // namespace

void TFormResizer::InitializeForm(QWidget* form)
{
    m_form = form;
    m_designedSize = form->size();
    m_laidOutFor = m_designedSize;
    m_records.clear();
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls)
    {
        // Windows of their own (balloons, popups) place themselves.
        if (control->isWindow() || LaidOutByItsControl(control, form))
            continue;
        const QFont font = control->font();
        // Fonts given in points are recorded by the pixels they take on this screen.
        const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        m_records.push_back({control, control->geometry(), font, pixels});
    }
}

void TFormResizer::ResizeAll()
{
    if (m_form == nullptr || m_designedSize.isEmpty() || m_form->size() == m_laidOutFor)
        return;
    m_laidOutFor = m_form->size();
    const double sx = double(m_laidOutFor.width()) / m_designedSize.width();
    const double sy = double(m_laidOutFor.height()) / m_designedSize.height();
    const double fontFactor = std::min(sx, sy);
    for (const TRecord& record : m_records)
    {
        if (record.Control == nullptr)
            continue;
        const QRect& g = record.Geometry;
        // Scaling both edges keeps neighbouring controls flush without gaps from rounding.
        const int left = Scaled(g.left(), sx);
        const int top = Scaled(g.top(), sy);
        const int right = Scaled(g.left() + g.width(), sx);
        const int bottom = Scaled(g.top() + g.height(), sy);
        record.Control->setGeometry(left, top, std::max(1, right - left),
                                    std::max(1, bottom - top));
        QFont font = record.Font;
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(record.FontPixels * fontFactor))));
        record.Control->setFont(font);
    }
}
