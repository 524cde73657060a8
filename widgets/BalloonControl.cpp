#include "widgets/BalloonControl.h"

#include <QApplication>

namespace
{
constexpr double TranslucentOpacity = 80.0 / 255.0;
}

TBalloonControl::TBalloonControl(QObject* owner)
    : QObject(owner)
{
}

TBalloon* TBalloonControl::ShowBalloon(bool translucent)
{
    auto* balloon = new TBalloon;
    const QString text = Text.join(QLatin1Char('\n')).trimmed();
    balloon->ShowBalloon(PixelCoordinateX, PixelCoordinateY, Position, Duration, BalloonType, text,
                         Title);
    if (translucent)
        balloon->setWindowOpacity(TranslucentOpacity);
    return balloon;
}

int TBalloonControl::CloseAllBalloons()
{
    int closed = 0;
    // A closed balloon hides at once and is deleted later, so only visible ones still count.
    // No events are processed here: this runs inside event handlers and the hint service's
    // filter, and a balloon whose deletion is due would be deleted in the middle of its event.
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        auto* balloon = qobject_cast<TBalloon*>(window);
        if (balloon != nullptr && balloon->isVisible() && balloon->close())
            ++closed;
    }
    return closed;
}
