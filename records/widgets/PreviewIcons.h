#pragma once
// The pictures of the report preview's buttons, drawn in the program's blue so they need no files
// and stay sharp at any screen resolution.
#include <QIcon>

enum class TPreviewIcon : unsigned char
{
    Print,
    Export,
    ZoomIn,
    ZoomOut,
    WholePage,
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    Find
};

QIcon PreviewIcon(TPreviewIcon icon);
