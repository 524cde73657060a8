#pragma once
// The program's settings file, opened in this one place: QSettings of the organisation "zorv" and
// the program's base name in capitals, ~/.config/zorv/<BASENAME>.conf.
#include <memory>

#include <QSettings>

std::unique_ptr<QSettings> OpenProgramSettings();
