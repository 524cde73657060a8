#pragma once
// Where a control draws one of its texts: the box it lays the text out in with the flags it
// passes, and the room the text must stay inside to be seen whole (the box itself, or a shape
// such as a rounded button body). Layout checks compare the text's extent with the room.
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

struct TTextPlace
{
    QString Text;
    QFont Font;
    int Flags = 0;
    QRectF Box;
    QPainterPath Room;
};
