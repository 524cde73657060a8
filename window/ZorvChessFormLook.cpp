/*
 * Helpers that give the game window's widgets one shared look: fonts sized in pixels, a filled
 * background colour, plain-text labels, glass buttons with fixed colours, rounded corners and a
 * hint, and piece pictures reduced to a box. Each maker creates its widget under the given parent
 * and returns it, so the parent's widget tree owns it.
 */
#include "window/ZorvChessFormLook.h"

#include "board/ChessBrd.h"
#include "services/Services.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/TextColour.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace ZorvLook
{
QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    // The pixel size, not a point size, keeps the text height independent of the screen's dots per
    // inch.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so a text with markup characters is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    SetTextColour(label, PanelText);
    return label;
}

TGlassButton* MakeGlassButton(QWidget* parent, const QString& caption, const QString& hint,
                              const QRect& geometry)
{
    auto* button = new TGlassButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
    button->SetBackColor(QColor(58, 110, 165));
    button->SetForeColor(Qt::white);
    button->SetInnerBorderColor(QColor(58, 110, 165));
    button->SetGlowColor(QColor(141, 190, 255));
    button->SetShineColor(Qt::white);
    button->SetFontColor(PanelText);
    button->SetCornerRadius(10);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint);
    return button;
}

QPixmap ReducedPiecePicture(const TChessBrd& board, int pictureIndex, int box)
{
    QPixmap picture;
    board.GetPieceBitmap(pictureIndex, &picture);
    return ScaledBitmap(picture, box, box);
}
} // namespace ZorvLook
