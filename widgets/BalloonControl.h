#pragma once
// TBalloonControl: the settings of speech balloons. Each ShowBalloon creates a new TBalloon
// window from them; the control itself shows nothing. GUI thread only.
#include "widgets/Balloon.h"

#include <cstdint>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

enum class TBalloonHoriz : std::uint8_t
{
    blnLeft,
    blnMiddle,
    blnRight
};

enum class TBalloonVert : std::uint8_t
{
    blnTop,
    blnCenter,
    blnBottom
};

class TBalloonControl : public QObject
{
    Q_OBJECT

public:
    explicit TBalloonControl(QObject* owner = nullptr);

    QStringList Text; // the balloon's lines
    QString Title;    // bold title line beside the icon; empty for none
    int Duration = 0; // seconds a shown balloon lives; 0 = until clicked or closed
    TBalloonHoriz Horizontal = TBalloonHoriz::blnLeft; // kept for the settings only
    TBalloonVert Vertical = TBalloonVert::blnTop;      // kept for the settings only
    TBalloonPosition Position = TBalloonPosition::blnArrowTopLeft;
    QPointer<QWidget> Control; // kept for the settings only
    int PixelCoordinateX = 0;  // screen point the arrow's tip touches
    int PixelCoordinateY = 0;
    TBalloonType BalloonType = TBalloonType::blnInfo;

    // Shows a new balloon with the current settings; translucent balloons are drawn with an
    // opacity of 80 of 255. The balloon owns itself and is gone once it has closed.
    TBalloon* ShowBalloon(bool translucent);

    // Closes every balloon of the program, whichever control showed it; answers how many.
    static int CloseAllBalloons();
};
