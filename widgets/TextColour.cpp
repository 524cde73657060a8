/*
 * Sets both text roles in the widget's own palette, which Qt propagates to its children.
 */
#include "widgets/TextColour.h"

#include <QPalette>
#include <QWidget>

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}
