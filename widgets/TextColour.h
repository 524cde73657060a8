#pragma once
// The colour a control and its children draw their texts in.
#include <QColor>

class QWidget;

// Sets the palette's window text and text colours: labels, group captions and entry fields.
void SetTextColour(QWidget* widget, const QColor& colour);
