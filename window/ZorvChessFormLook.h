#pragma once
// The game window's shared look: its colours, fonts and the way its labels and glass buttons are
// made, so every panel of the window is built the same way.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPixmap;
class QWidget;
class TChessBrd;
class TGlassButton;

namespace ZorvLook
{
constexpr int DesignedWidth = 868;
constexpr int DesignedHeight = 567;
// The window's own colour and the light blue of texts on its panels.
inline const QColor WindowColour{53, 106, 142};
inline const QColor PanelText{209, 225, 250};
inline const QColor Lime{0, 255, 0};
// Side of a captured-piece image: the designed 40-pixel piece picture less 7.
constexpr int CapturedBox = 33;

// A font of the given family and height in pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
void SetBackground(QWidget* widget, const QColor& colour);
// A label in the panel text colour.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry);
// A glass button of the window: hand cursor, no tab stop, bold caption in the panel text colour.
TGlassButton* MakeGlassButton(QWidget* parent, const QString& caption, const QString& hint,
                              const QRect& geometry);
// The board's piece picture of that number reduced to fit a square box.
QPixmap ReducedPiecePicture(const TChessBrd& board, int pictureIndex, int box);
} // namespace ZorvLook
