#include "widgets/Augen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCursor>
#include <QPainter>

TCustomAugen::TCustomAugen(QWidget* parent)
    : QWidget(parent)
{
    m_trackTimer.setInterval(TrackInterval);
    connect(&m_trackTimer, &QTimer::timeout, this, &TCustomAugen::TrackCursor);
    m_trackTimer.start();
    resize(100, 100);
}

void TCustomAugen::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        m_trackTimer.start();
    else
        m_trackTimer.stop();
    Invalidate();
}

void TCustomAugen::SetEyeColor(const QColor& color)
{
    if (color == m_eyeColor)
        return;
    m_eyeColor = color;
    Invalidate();
}

void TCustomAugen::SetPupilColor(const QColor& color)
{
    if (color == m_pupilColor)
        return;
    m_pupilColor = color;
    Invalidate();
}

int TCustomAugen::EyeWidth() const
{
    return width() / 2 - 1;
}

int TCustomAugen::RightEyeLeft() const
{
    return width() / 2 + 1;
}

int TCustomAugen::EyeCentreX(int eye) const
{
    return eye == LeftEye ? width() / 4 : RightEyeLeft() + width() / 4;
}

QPoint TCustomAugen::PupilPosition(int eye, QPoint pointer) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const double cx = origin.x() + EyeCentreX(eye);
    const double cy = origin.y() + height() / 2.0;
    // The pupil's centre travels inside this ellipse, so the pupil stays inside the eye.
    const double rx = EyeWidth() / 2.0 - m_pupilMargin;
    const double ry = height() / 2.0 - m_pupilMargin;
    // Eyes too small to leave the pupil any room keep it in the middle.
    if (rx <= 0 || ry <= 0)
        return {static_cast<int>(std::trunc(cx)), static_cast<int>(std::trunc(cy))};

    const double dx = pointer.x() - cx;
    const double dy = pointer.y() - cy;
    double x = pointer.x();
    double y = pointer.y();
    if (dx != 0 && dy != 0)
    {
        const double theta = std::atan(dy / dx) + (dx < 0 ? std::numbers::pi : 0.0);
        const double edge = rx * ry / std::hypot(rx * std::sin(theta), ry * std::cos(theta));
        if (std::hypot(dx, dy) > edge)
        {
            x = cx + edge * std::cos(theta);
            y = cy + edge * std::sin(theta);
        }
    }
    else
    {
        // Level with the centre or straight above or below it: one axis only, clamped.
        if (std::abs(dx) >= rx)
            x = cx + std::copysign(rx, dx);
        if (std::abs(dy) >= ry)
            y = cy + std::copysign(ry, dy);
    }
    return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))};
}

void TCustomAugen::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, std::min(height, width));
    // A hidden control hears of its new size only when shown; the pupils fit it now.
    Invalidate();
}

void TCustomAugen::Invalidate()
{
    m_lastPointer = Unset;
    m_pupils = {Unset, Unset};
    m_pupilRadius = height() <= 10 || width() <= 10 ? 1 : (height() + width()) / 20;
    m_pupilMargin = static_cast<int>(m_pupilRadius * 1.175);
    update();
}

void TCustomAugen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Invalidate();
}

void TCustomAugen::TrackCursor()
{
    const QPoint pointer = QCursor::pos();
    if (pointer == m_lastPointer)
        return;
    UpdatePupils(pointer);
    m_lastPointer = pointer;
}

void TCustomAugen::UpdatePupils(QPoint pointer)
{
    m_pupils = {PupilPosition(LeftEye, pointer), PupilPosition(RightEye, pointer)};
    update();
}

void TCustomAugen::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(m_eyeColor);
    // The boxes' right and bottom edges are outside, as for any drawn box; the pen's middle
    // runs half a pixel inside.
    painter.drawEllipse(QRectF(0.5, 0.5, EyeWidth() - 1, height() - 1));
    painter.drawEllipse(
        QRectF(RightEyeLeft() + 0.5, 0.5, width() - RightEyeLeft() - 1, height() - 1));
    if (m_pupils[0] == Unset)
        return;
    painter.setPen(QPen(m_pupilColor, 1));
    painter.setBrush(m_pupilColor);
    for (const QPoint& pupil : m_pupils)
    {
        const QPointF centre = QPointF(mapFromGlobal(pupil)) + QPointF(0.5, 0.5);
        painter.drawEllipse(centre, m_pupilRadius, m_pupilRadius);
    }
}
