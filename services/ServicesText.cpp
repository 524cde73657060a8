// Text helpers.
#include "services/Services.h"

#include <algorithm>

// start counts from 1, and values below 1 act as 1 without shortening count, so CopyText("chess",
// 0, 2) is "ch".
QString CopyText(const QString& text, int start, int count)
{
    if (count <= 0 || start > text.size())
        return {};
    const int from = std::max(start, 1) - 1;
    return text.mid(from, count);
}

QString RepeatText(const QString& text, int n)
{
    if (text.isEmpty() || n < 2)
        return {};
    // Gives n − 1 copies: RepeatText("ab", 3) is "abab".
    return text.repeated(n - 1);
}

QString CrLfLineBreaks(const QString& text)
{
    QString lines = text;
    // Folding CR LF and lone CR into LF first keeps the last step from turning CR LF into CR CR
    // LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), '\n');
    return lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
