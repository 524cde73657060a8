/*
 * Paints a blue owl in units of a 57 × 80 box and turns it into frame pictures, icons and an SVG.
 * DrawBird paints the feet, the body, the wings and the head, each over the one before, so later
 * parts hide the joins of earlier ones. Only the wing tip differs between frames; it is chosen by
 * WingTip. BirdFrame scales the painter so that the drawing code keeps its units at any scale.
 * ProgramIcon and WriteProgramIconSvg both use DrawIcon, which centres the resting bird in an
 * 80-unit square and adds eyes, so the PNG icons and the SVG match.
 */
#include "Mascot.h"

#include "Palette.h"
#include "SmoothCanvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace Pictures
{
namespace
{

constexpr QSize BirdSize(57, 80);
constexpr QRectF EyeBox(17, 0, 25, 17);
// The middle of EyeBox (17 + 25 / 2 = 29.5), one unit right of the box's half width of 28.5; the
// head, the face, the beak and the mirror are all centred on it.
constexpr double MiddleX = 29.5;

const QColor Outline(16, 36, 78);
const QColor FeatherDark(28, 66, 130);
const QColor Gold(226, 180, 72);
const QColor GoldDark(140, 92, 20);

// The body's half seen from the front, mirrored about the middle for the other half.
QPainterPath Mirrored(const QPainterPath& leftHalf)
{
    // The transform maps x to 2 × 29.5 − x, so a left shoulder at x = 15 lands at 44.
    QTransform mirror;
    mirror.translate(2 * MiddleX, 0);
    mirror.scale(-1, 1);
    return leftHalf.united(mirror.map(leftHalf));
}

// A flat top from ear tip to ear tip across the whole eye box, cheeks bulging below the tufts.
QPainterPath HeadPath()
{
    // The top edge runs from 8.5 to 50.5, wider than EyeBox's 17 to 42 and symmetric about
    // MiddleX, so the head's fill covers the box where the live eyes go.
    QPainterPath head;
    head.moveTo(8.5, 0.0);
    head.lineTo(50.5, 0.0);
    head.cubicTo(47.0, 3.0, 45.0, 5.0, 45.5, 9.0);
    head.cubicTo(48.5, 19.0, 42.0, 27.0, MiddleX, 27.5);
    head.cubicTo(17.0, 27.0, 10.5, 19.0, 13.5, 9.0);
    head.cubicTo(14.0, 5.0, 12.0, 3.0, 8.5, 0.0);
    return head;
}

// One wing on the left side, from the shoulder to its tip; the outer edge bulges away from the
// body, the inner one returns under the shoulder.
QPainterPath LeftWing(QPointF tip)
{
    const QPointF shoulder(15.0, 27.0);
    const QPointF armpit(18.0, 38.0);
    const QPointF along = tip - shoulder;
    // The wing's direction turned by 90°; for the resting tip (8, 60), along is (−7, 33) and out
    // is (−33, −7), which points away from the body, so the outer edge's control points bulge
    // outward.
    const QPointF out(-along.y(), along.x());
    QPainterPath wing;
    wing.moveTo(shoulder);
    wing.cubicTo(shoulder + 0.3 * along + 0.25 * out, shoulder + 0.8 * along + 0.15 * out, tip);
    // The inner edge leaves the tip back along the wing and ends at the armpit (18, 38) below the
    // shoulder, closing the wing under the body's outline.
    wing.cubicTo(tip - 0.25 * along - 0.1 * out, armpit + 0.2 * along, armpit);
    wing.closeSubpath();
    return wing;
}

void DrawWings(QPainter& painter, QPointF tip)
{
    // The vertical gradient darkens the wings from 20 to 60 units down, whatever the pose of the
    // tip.
    QLinearGradient shade(0.0, 20.0, 0.0, 60.0);
    shade.setColorAt(0.0, WindowBlue);
    shade.setColorAt(1.0, FeatherDark);
    painter.setPen(QPen(Outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(Mirrored(LeftWing(tip)));
}

void DrawFeet(QPainter& painter)
{
    painter.setPen(QPen(GoldDark, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Gold);
    for (const double x : {23.0, 36.0})
    {
        QPainterPath foot;
        // Each foot is a short stem 3 wide at y = 71, hidden by the body above, opening into three
        // toes that end at 78.5, 79.0 and 78.5.
        foot.moveTo(x - 1.5, 71.0);
        foot.lineTo(x + 1.5, 71.0);
        foot.lineTo(x + 4.0, 78.5);
        foot.lineTo(x + 1.0, 77.0);
        foot.lineTo(x, 79.0);
        foot.lineTo(x - 1.0, 77.0);
        foot.lineTo(x - 4.0, 78.5);
        foot.closeSubpath();
        painter.drawPath(foot);
    }
}

void DrawBody(QPainter& painter)
{
    // The centre of the radial gradient sits up and to the left of the body's centre (29.5, 47),
    // so the body looks lit from that side.
    QRadialGradient body(QPointF(24.0, 34.0), 34.0);
    body.setColorAt(0.0, QColor(92, 138, 208));
    body.setColorAt(1.0, WindowBlue);
    painter.setPen(QPen(Outline, 1.0));
    painter.setBrush(body);
    // The ellipse reaches down to 47 + 26 = 73, below the top of the feet at 71, which is why the
    // feet are painted first.
    painter.drawEllipse(QPointF(MiddleX, 47.0), 18.5, 26.0);

    // The breast, light with rows of small feathers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelColour);
    painter.drawEllipse(QPointF(MiddleX, 51.0), 11.5, 18.5);
    painter.setPen(QPen(GlowColour, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row)
    {
        // Rows at y = 41, 47, 53 and 59 hold 3, 2, 3 and 2 chevrons; the offsets (i − (count − 1)
        // / 2) × 6 give −6, 0 and 6 for three and −3 and 3 for two, so the rows alternate.
        const double y = 41.0 + row * 6.0;
        const int count = row % 2 == 0 ? 3 : 2;
        for (int i = 0; i < count; ++i)
        {
            const double x = MiddleX + (i - (count - 1) / 2.0) * 6.0;
            QPainterPath chevron;
            chevron.moveTo(x - 2.0, y);
            chevron.quadTo(x, y + 2.5, x + 2.0, y);
            painter.drawPath(chevron);
        }
    }
}

void DrawHead(QPainter& painter)
{
    QLinearGradient head(0.0, 0.0, 0.0, 28.0);
    head.setColorAt(0.0, QColor(72, 118, 190));
    head.setColorAt(1.0, WindowBlue);
    painter.setPen(QPen(Outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(head);
    painter.drawPath(HeadPath());

    // The pale face around the eyes, and the beak below them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(GlowColour);
    // The face spans x 14.5 to 44.5 and y 0.5 to 21.5, around the eye box and above the beak,
    // which runs from 16.5 down to its point at 23.5.
    painter.drawEllipse(QPointF(MiddleX, 11.0), 15.0, 10.5);
    QPainterPath beak;
    beak.moveTo(MiddleX - 2.5, 16.5);
    beak.lineTo(MiddleX + 2.5, 16.5);
    beak.quadTo(MiddleX + 1.0, 21.0, MiddleX, 23.5);
    beak.quadTo(MiddleX - 1.0, 21.0, MiddleX - 2.5, 16.5);
    painter.setPen(QPen(GoldDark, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Gold);
    painter.drawPath(beak);
}

// Where the left wing's tip is in each frame.
QPointF WingTip(int frame)
{
    // Frames 1 and 2 raise the tip to y = 36 and y = 8; frame 3 and any other number give the
    // folded, resting tip at (8, 60).
    switch (frame)
    {
    case 1:
        return {1.0, 36.0};
    case 2:
        return {2.0, 8.0};
    default:
        return {8.0, 60.0};
    }
}

void DrawBird(QPainter& painter, int frame)
{
    DrawFeet(painter);
    DrawBody(painter);
    // The wings are painted after the body so they lie over its sides, and before the head, which
    // covers their shoulder at (15, 27).
    DrawWings(painter, WingTip(frame));
    DrawHead(painter);
}

// The eyes as the splash window draws them, the pupils looking at the viewer.
void DrawEyes(QPainter& painter)
{
    const double eyeWidth = 11.0;
    painter.setPen(QPen(Qt::gray, 0.8));
    painter.setBrush(Qt::white);
    // The left eye is 10 wide from x = 17.5 and the right one 11 wide from x = 30.5, both 16 high;
    // the pupils sit 2 units below each centre, so the owl looks at the viewer.
    const QRectF left(EyeBox.left() + 0.5, 0.5, eyeWidth - 1.0, EyeBox.height() - 1.0);
    const QRectF right(EyeBox.left() + 13.5, 0.5, EyeBox.width() - 14.0, EyeBox.height() - 1.0);
    painter.drawEllipse(left);
    painter.drawEllipse(right);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LightSquareBlue);
    for (const QRectF& eye : {left, right})
    {
        painter.drawEllipse(eye.center() + QPointF(0.0, 2.0), 2.5, 2.5);
    }
}

// The icon in a square of BirdSize.height() units.
void DrawIcon(QPainter& painter)
{
    // Shifts the 57-wide bird right by (80 − 57) / 2 = 11.5 so it sits in the middle of the
    // 80-unit square.
    painter.translate((BirdSize.height() - BirdSize.width()) / 2.0, 0.0);
    DrawBird(painter, 3);
    DrawEyes(painter);
}

} // namespace

QImage BirdFrame(int frame, int scale)
{
    QImage image = DrawSmooth(BirdSize * scale,
                              [frame, scale](QPainter& painter)
                              {
                                  // The image has BirdSize × scale pixels, and scaling the painter
                                  // by the same factor lets DrawBird keep using 57 × 80 units.
                                  painter.scale(scale, scale);
                                  DrawBird(painter, frame);
                              });
    // With this ratio Qt treats the @2x picture as 57 × 80 logical pixels, the same size as the
    // frame at scale 1.
    image.setDevicePixelRatio(scale);
    return image;
}

QImage ProgramIcon(int size)
{
    return DrawSmooth(QSize(size, size),
                      [size](QPainter& painter)
                      {
                          // The icon is drawn in 80-unit squares, so a 16-pixel icon scales the
                          // drawing by 0.2.
                          const double scale = double(size) / BirdSize.height();
                          painter.scale(scale, scale);
                          DrawIcon(painter);
                      });
}

bool WriteProgramIconSvg(const QString& fileName)
{
    QSvgGenerator svg;
    svg.setFileName(fileName);
    // Size and view box both cover 80 × 80 with the origin at the corner, so one drawing unit is
    // one SVG unit.
    svg.setSize(QSize(BirdSize.height(), BirdSize.height()));
    svg.setViewBox(QRect(QPoint(0, 0), svg.size()));
    svg.setTitle(QStringLiteral("ZorvChess"));
    svg.setDescription(QStringLiteral("The ZorvChess owl"));
    QPainter painter;
    if (!painter.begin(&svg))
    {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    DrawIcon(painter);
    // End's result is returned, so a failure while finishing the file also gives false.
    return painter.end();
}

} // namespace Pictures
