#pragma once

#include <QString>

namespace Pictures
{

// Writes every picture below the resources folder; false (with a message) when one fails.
bool WriteResources(const QString& resourcesFolder);

// Writes pictures that show the resources in use, for a person to look at.
bool WritePreviews(const QString& previewFolder);

} // namespace Pictures
