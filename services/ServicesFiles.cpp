// File and folder helpers: temporary files, whole-file reading and atomic writing, file times
// and program resources written to files.
#include "services/Services.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

QString WithTrailingBackslash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString DataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString TempFolder()
{
    return WithTrailingBackslash(QDir::tempPath());
}

QString UniqueTempFileName(const QString& extension)
{
    QString suffix = extension.toUpper();
    if (!suffix.isEmpty() && !suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    for (;;)
    {
        // The temporary file reserves a fresh "~" name; the caller gets that name with the
        // wanted extension, as long as no such file exists yet.
        QTemporaryFile reserved(TempFolder() + QStringLiteral("~XXXXXX"));
        if (!reserved.open())
            throw std::runtime_error("Cannot create a temporary file in " +
                                     TempFolder().toStdString());
        const QString candidate = reserved.fileName() + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString ReadFileText(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    return QString::fromUtf8(bytes);
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    // Written beside the target and renamed over it only when complete, so a failure at any
    // step leaves an existing file as it was. Unbuffered, so that a short write (disk full,
    // size limit) shows in write()'s result: a buffered flush at commit does not report it.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error != nullptr)
        *error = file.errorString();
    return false;
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return WriteFileBytes(path, text.toUtf8() + QByteArrayLiteral("\r\n"));
}

QDateTime FileDateTime(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

void SaveResourceToFile(const QString& resourceName, const QString& path)
{
    QFile resource(resourceName);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("Missing program resource " + resourceName.toStdString());
    QString error;
    if (!WriteFileBytes(path, resource.readAll(), &error))
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + error.toStdString());
}
