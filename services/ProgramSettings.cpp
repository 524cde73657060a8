/*
 * Opens a fresh QSettings on the program's settings file each call; the caller owns the returned
 * object.
 */
#include "services/ProgramSettings.h"

#include "services/Services.h"

std::unique_ptr<QSettings> OpenProgramSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("zorv"), ProgramBaseName().toUpper());
}
