// Version and system texts: the program's version, title and information text, and what the
// system says about itself (distribution, kernel, processor, battery).
#include "services/Services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

namespace
{
// Reads a small file of the system; an empty text when it cannot be read.
QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    // Text mode turns CR LF into LF, so the multiline patterns below see plain line ends.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// PRETTY_NAME of os-release, without its quotes.
QString DistributionName()
{
    // /etc/os-release is tried first. /usr/lib/os-release is used when the first is missing or
    // yields no name.
    for (const QString& path :
         {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")})
    {
        const QString text = ReadSystemFile(path);
        static const QRegularExpression prettyName(QStringLiteral("^PRETTY_NAME=(.*)$"),
                                                   QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = prettyName.match(text);
        if (match.hasMatch())
        {
            QString value = match.captured(1).trimmed();
            // Only a matching pair of outer quotes is stripped: "\"Example OS 1\"" gives Example
            // OS 1, while a quote at one end only stays.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            // An empty value such as PRETTY_NAME="" falls through to the next file, and after the
            // last one to Qt's product name.
            if (!value.isEmpty())
                return value;
        }
    }
    return QSysInfo::prettyProductName();
}
} // namespace

QString ProgramVersion()
{
    // Adding 0 keeps each argument a valid expression when a version macro is defined empty, and
    // such a part prints as 0.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ZORV_VERSION_MAJOR + 0)
        .arg(ZORV_VERSION_MINOR + 0)
        .arg(ZORV_VERSION_PATCH + 0)
        .arg(ZORV_VERSION_TWEAK + 0);
}

QString AuthorCredit()
{
    // The closing year comes from the system clock at each call.
    return QStringLiteral("© Zorv-Software 2008-%1").arg(QDate::currentDate().year());
}

QString ProgramTitleText()
{
    return ProgramTitleText(ProgramBaseName());
}

QString ProgramTitleText(const QString& baseName)
{
    // The title ends with a blank after the credit.
    return baseName + QStringLiteral(" Vers. ") + ProgramVersion() + QLatin1Char(' ') +
           AuthorCredit() + QLatin1Char(' ');
}

QString ProgramInfoText()
{
    const QString lineBreak = QStringLiteral("\r\n");
    const QString computer = HasBattery() ? QStringLiteral("Computer (Notebook): ")
                                          : QStringLiteral("Computer (PC-System): ");
    // Every line ends in CR LF. The system line's template leaves a blank between the system name
    // and its break.
    return QStringLiteral("%1 Version %2").arg(ProgramBaseName(), ProgramVersion()) + lineBreak +
           AuthorCredit() + lineBreak +
           QStringLiteral("System: %1 %2").arg(OperatingSystemName(), lineBreak) + computer +
           ProcessorName() + lineBreak;
}

QString OperatingSystemName()
{
    QString name = DistributionName();
    const QString kernel = QSysInfo::kernelVersion();
    if (!kernel.isEmpty())
        name += QStringLiteral(" Build: ") + kernel;
    // The kernel release is appended only when Qt reports one. x86_64 or arm64 gives " 64-Bit",
    // i386 or arm gives " 32-Bit", and any other architecture adds no word size.
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu.endsWith(QLatin1String("64")))
        name += QStringLiteral(" 64-Bit");
    else if (cpu == QLatin1String("i386") || cpu == QLatin1String("arm"))
        name += QStringLiteral(" 32-Bit");
    return name;
}

QString ProcessorName()
{
    return ProcessorNameFromCpuInfo(ReadSystemFile(QStringLiteral("/proc/cpuinfo")));
}

QString ProcessorNameFromCpuInfo(const QString& cpuInfo)
{
    static const QRegularExpression modelName(QStringLiteral("^model name\\s*:(.*)$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = modelName.match(cpuInfo);
    // Only the first "model name" line is matched, so on a list of several processors the first
    // one names the result.
    QString name = match.hasMatch() ? match.captured(1) : QString();
    // A missing or all-blank model name gives "undefiniert".
    if (name.trimmed().isEmpty())
        return QStringLiteral("undefiniert");
    // The value starts after "model name\t:"; one blank after the colon is the separator.
    if (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // Repeated replacing shortens any run of blanks: four blanks become two, then one.
    while (name.contains(QStringLiteral("  ")))
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    return name;
}

bool HasBattery()
{
    const QDir supplies(QStringLiteral("/sys/class/power_supply"));
    // Each power-supply folder is checked. A Battery whose capacity reads 1 to 100 answers true,
    // while a capacity of 0 or one that cannot be read lets the search go on.
    for (const QString& entry : supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString folder = supplies.filePath(entry);
        if (ReadSystemFile(folder + QStringLiteral("/type")).trimmed() != QLatin1String("Battery"))
            continue;
        bool ok = false;
        const int percent =
            ReadSystemFile(folder + QStringLiteral("/capacity")).trimmed().toInt(&ok);
        if (ok && percent >= 1 && percent <= 100)
            return true;
    }
    // False also when the power_supply folder is missing or empty.
    return false;
}
