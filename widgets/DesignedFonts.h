#pragma once
// The fonts the layouts are designed for travel with the program: free faces with the same
// metrics, loaded from the resources and served under the designed names, so every caption
// measures the same on every machine, whatever fonts it has installed.
#include <QFont>

// Registers the faces and maps "Arial", "Tahoma" and "MS Sans Serif" to them. Call it once,
// after the application object exists and before the first widget is made. Answers whether
// every face could be registered.
bool LoadDesignedFonts();

// The font a fresh off-screen canvas draws and measures with: "MS Sans Serif" at 8 points, that
// is 11 pixels on the designed 96-dpi screen.
QFont CanvasFont();
