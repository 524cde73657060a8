// Window and picture helpers.
#include "services/Services.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace
{
// Scales a widget's children and fonts, depth first, the way a designed layout is zoomed.
void ScaleChildren(QWidget* widget, double factor)
{
    // Only direct child widgets that are not windows of their own move; each child's position and
    // size are multiplied by factor and rounded, so x 10 at factor 1.5 becomes 15, and then its
    // own children follow.
    for (QObject* child : widget->children())
    {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        const QRect g = control->geometry();
        control->setGeometry(static_cast<int>(std::lround(g.x() * factor)),
                             static_cast<int>(std::lround(g.y() * factor)),
                             static_cast<int>(std::lround(g.width() * factor)),
                             static_cast<int>(std::lround(g.height() * factor)));
        ScaleChildren(control, factor);
    }
    // The widget's own font is scaled after its children, with a pixel size kept at least 1; a
    // font set in points is scaled in points instead.
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}
} // namespace

bool BringWindowToFront(QWidget* window)
{
    if (window == nullptr)
        return false;
    // Works on the top-level window, so any widget inside it may be passed.
    window = window->window();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (QApplication::activeWindow() == window)
        return true;
    window->show();
    window->raise();
    window->activateWindow();
    // Pending events are handled so activation can take effect before the check; the result tells
    // whether the window is active by then.
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == window;
}

void FitMainWindowToScreen(QWidget* mainWindow)
{
    // A zero width or height would make the ratios below infinite, so such a window is left alone.
    if (mainWindow == nullptr || mainWindow->width() <= 0 || mainWindow->height() <= 0)
        return;
    const QScreen* screen = mainWindow->screen();
    if (screen == nullptr)
        return;
    const QSize monitor = screen->geometry().size();
    // The smaller ratio wins so the whole layout fits: an 800×600 window on a 1920×1080 screen
    // gives 2.4 and 1.8, so everything grows by 1.8.
    const double byWidth = double(monitor.width()) / mainWindow->width();
    const double byHeight = double(monitor.height()) / mainWindow->height();
    ScaleChildren(mainWindow, std::min(byWidth, byHeight));
    mainWindow->showMaximized();
}

QPixmap ScaledBitmap(const QPixmap& picture, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QPixmap result(width, height);
    result.fill(Qt::transparent);
    // A picture without width or height counts as already matching the target on that axis, giving
    // a ratio of 1 there.
    const double pictureWidth = picture.width() > 0 ? picture.width() : width;
    const double pictureHeight = picture.height() > 0 ? picture.height() : height;
    // The picture keeps its aspect and is centred on a transparent background: 200×100 into 50×50
    // gives factor 0.25 and a 50×25 image at left 0, top 12.
    const double factor = std::min(height / pictureHeight, width / pictureWidth);
    const int scaledWidth = static_cast<int>(std::lround(pictureWidth * factor));
    const int scaledHeight = static_cast<int>(std::lround(pictureHeight * factor));
    const int left = static_cast<int>(std::floor((width - scaledWidth) / 2.0));
    const int top = static_cast<int>(std::floor((height - scaledHeight) / 2.0));
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(left, top, scaledWidth, scaledHeight), picture);
    return result;
}

void CentreOver(QWidget* window, const QWidget* over)
{
    QRect area;
    // Centres on the visible widget's frame, else on the primary screen's available area; window
    // must not be null.
    if (over != nullptr && over->isVisible())
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // rect() is in the window's own coordinates, so subtracting its centre puts the window's
    // middle on the area's centre.
    window->move(area.center() - window->rect().center());
}
