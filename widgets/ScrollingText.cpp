#include "widgets/ScrollingText.h"

#include "widgets/DesignedFonts.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace
{
// Milliseconds between ticks when none or a non-positive interval is given.
constexpr int DefaultInterval = 30;
const QColor LinkColor(0, 0, 255);
const QColor HoverLinkColor(255, 0, 0);

// Built from the canvas font rather than the widget's font, so the control's own font has no
// effect on the lines.
QFont LineFont(bool bold, bool underline)
{
    QFont font = CanvasFont();
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
} // namespace

// The line height is kept at 1 or more, so the divisions by it in Prepare, Tick and PointAt never
// divide by zero.
TScrollingText::TScrollingText(QWidget* parent)
    : QWidget(parent)
    , m_lineHeight(std::max(1, QFontMetrics(CanvasFont()).height()))
{
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Informationen"));
    m_timer.setInterval(DefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &TScrollingText::Tick);
    // Replacing OnPaint replaces the whole drawing of the control, because paintEvent only calls
    // this hook.
    OnPaint = [this](TScrollingText*) { ShowPicture(); };
}

void TScrollingText::SetActive(bool active)
{
    // Prepare runs only on the switch from inactive to active. It rebuilds the picture each time
    // but keeps an existing offset, so the text resumes where it stopped.
    const bool starts = active && !m_active;
    m_active = active;
    if (starts)
        Prepare();
    // While active the picture covers the whole control, so nothing needs to be drawn beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, active);
    // The timer runs exactly while the control is active, which is what drives Tick.
    if (active)
        m_timer.start();
    else
        m_timer.stop();
    update();
}

void TScrollingText::SetLines(const QStringList& lines)
{
    m_lines = lines;
    QStringList drawn;
    // The description is built from the lines as drawn, so bold lines appear without their "#".
    for (int i = 0; i < m_lines.size(); ++i)
        drawn << DrawnLine(i).Text;
    setAccessibleDescription(drawn.join(QLatin1Char('\n')));
}

void TScrollingText::SetInterval(int milliseconds)
{
    // Zero or a negative interval falls back to the default of 30 ms.
    m_timer.setInterval(milliseconds > 0 ? milliseconds : DefaultInterval);
}

TScrollingText::TDrawnLine TScrollingText::DrawnLine(int index) const
{
    const QString text = m_lines.at(index).trimmed();
    // The "#" is checked after trimming. A line of just "#" turns into empty text, which DrawLines
    // skips.
    if (text.startsWith(QLatin1Char('#')))
        return {text.mid(1), true};
    return {text, false};
}

bool TScrollingText::IsLinkLine(int index) const
{
    if (index < 1 || index >= m_lines.size())
        return false;
    const QString text = m_lines.at(index).trimmed();
    // The prefixes are compared case-sensitively.
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"));
}

int TScrollingText::WidestLineWidth() const
{
    int widest = 0;
    for (int i = 0; i < m_lines.size(); ++i)
    {
        const TDrawnLine line = DrawnLine(i);
        widest =
            std::max(widest, QFontMetrics(LineFont(line.Bold, false)).horizontalAdvance(line.Text));
    }
    return widest;
}

void TScrollingText::Prepare()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels, and its ratio is set so that painting on it still uses
    // the control's logical coordinates.
    m_picture = QPixmap(size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    // The picture shows white until the first Tick fills it with the background colour.
    m_picture.fill(Qt::white);
    // The number of whole lines that fit; for example, a height of 200 px with 16 px lines gives
    // 12.
    m_visibleLines = height() / m_lineHeight;
    if (!m_offset)
        m_offset = height();
}

void TScrollingText::Tick()
{
    if (!m_active)
        return;
    int& offset = *m_offset;
    offset -= Step;
    // Re-checks the hover state, since the text moves beneath a pointer that is at rest.
    if (m_pointer)
        PointAt(*m_pointer);

    const int firstLine = offset < 0 ? -offset / m_lineHeight : 0;
    // One extra line covers a partly visible row at the bottom; the range is capped at the last
    // index. With no lines it ends at -1, and nothing is drawn.
    const int lastLine =
        std::min(firstLine + m_visibleLines + 1, static_cast<int>(m_lines.size()) - 1);
    // A zero-sized control gives a null picture, which is never painted on.
    if (!m_picture.isNull())
        DrawLines(firstLine, lastLine);

    // Once the whole text has left at the top it comes in again from below.
    if (firstLine > m_lines.size() - 1)
        offset = height();
    update();
}

void TScrollingText::DrawLines(int firstLine, int lastLine)
{
    // The whole picture is repainted on every tick, so nothing from earlier positions is left
    // behind.
    m_picture.fill(m_color);
    QPainter painter(&m_picture);
    for (int i = lastLine; i >= firstLine; --i)
    {
        const TDrawnLine line = DrawnLine(i);
        if (line.Text.isEmpty())
            continue;
        QColor color = m_textColor;
        bool underline = false;
        if (IsLinkLine(i))
        {
            // A link turns red and underlined only while it is the line under the pointer.
            underline = i == m_hoverLine;
            color = underline ? HoverLinkColor : LinkColor;
        }
        painter.setFont(LineFont(line.Bold, underline));
        painter.setPen(color);
        const QFontMetrics metrics = painter.fontMetrics();
        // Centred horizontally; a line wider than the control gets a negative x and is cut off on
        // both sides.
        const int x = (width() - metrics.horizontalAdvance(line.Text)) / 2;
        // Adding the ascent turns the top of the line's row into the text baseline.
        painter.drawText(QPoint(x, i * m_lineHeight + *m_offset + metrics.ascent()), line.Text);
    }
}

void TScrollingText::paintEvent(QPaintEvent* /*event*/)
{
    // With OnPaint unset, nothing is painted at all.
    if (OnPaint)
        OnPaint(this);
}

void TScrollingText::ShowPicture()
{
    // While inactive nothing is drawn. The opaque-paint attribute is off then, so the normal
    // background shows.
    if (!m_active)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void TScrollingText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture always covers the control.
    if (m_active && m_picture.deviceIndependentSize() != QSizeF(size()))
        Prepare();
}

void TScrollingText::PointAt(QPoint at)
{
    // Turns y into a line index through the offset. For example, y = 50 with an offset of -40 and
    // 16 px lines gives (50 + 40) / 16 = 5. Before the first preparation there is no line.
    m_hoverLine = m_offset ? (at.y() - *m_offset) / m_lineHeight : -1;
    if (IsLinkLine(m_hoverLine))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TScrollingText::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Kept so that each Tick can re-check the line under a pointer at rest.
    m_pointer = event->position().toPoint();
    PointAt(*m_pointer);
}

void TScrollingText::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // The link is the one under the pointer now, which the text may have moved to since the
    // pointer last moved; the right button only opens the context menu.
    PointAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && IsLinkLine(m_hoverLine))
        OpenLink(m_lines.at(m_hoverLine).trimmed());
}

void TScrollingText::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The callbacks run only while the control is enabled, and only if they are set.
    if (isEnabled() && OnMouseEnter)
        OnMouseEnter(this);
}

void TScrollingText::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Forgetting the pointer stops Tick from updating the hover state after the pointer has left.
    m_pointer.reset();
    m_hoverLine = -1;
    if (isEnabled() && OnMouseLeave)
        OnMouseLeave(this);
}

bool TScrollingText::OpenLink(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Parsed in strict mode; an invalid address returns false without asking the desktop to open
    // it.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}
