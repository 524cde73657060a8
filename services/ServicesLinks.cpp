// Mail and web links: a new mail in the user's mail program, a web page in the browser.
#include "services/Services.h"

#include <optional>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace
{
// The value of "name=value" in the request; none when the name is missing.
std::optional<QString> RequestValue(const QStringList& request, const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : request)
    {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return std::nullopt;
}

std::vector<QString> Attachments(const QStringList& request)
{
    std::vector<QString> files;
    for (;;)
    {
        const auto file = RequestValue(request, QStringLiteral("attachment%1").arg(files.size()));
        if (!file)
            return files;
        files.push_back(*file);
    }
}

QString Encoded(const QString& text, const QByteArray& kept = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
}

// "mailto:" and the address, with subject and body when given; every character outside the
// unreserved set percent-encoded, line breaks as %0D%0A.
QUrl MailtoUrl(const QString& to, const QString& subject = {}, const QString& body = {})
{
    QString url = QStringLiteral("mailto:") + Encoded(to, "@");
    if (!subject.isEmpty() || !body.isEmpty())
        url += QStringLiteral("?subject=") + Encoded(subject) + QStringLiteral("&body=") +
               Encoded(CrLfLineBreaks(body));
    return QUrl(url, QUrl::StrictMode);
}

bool ComposeMail(const QString& to, const QString& subject, QString body,
                 const std::vector<QString>& attachments)
{
    const QString xdgEmail = attachments.empty()
                                 ? QString()
                                 : QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty())
    {
        QStringList arguments = {QStringLiteral("--subject"), subject, QStringLiteral("--body"),
                                 body};
        for (const QString& file : attachments)
            arguments << QStringLiteral("--attach") << file;
        // The address as a mailto URL: a bare address that starts with "-" would be an option.
        arguments << MailtoUrl(to).toString(QUrl::FullyEncoded);
        return QProcess::startDetached(xdgEmail, arguments);
    }
    // A mailto URL carries no files: the user attaches them by hand.
    for (const QString& file : attachments)
        body += QStringLiteral("\r\nBitte hängen Sie diese Datei an: ") + file;
    return QDesktopServices::openUrl(MailtoUrl(to, subject, body));
}
} // namespace

bool SendMail(const QStringList& request)
{
    const bool composed = ComposeMail(
        RequestValue(request, QStringLiteral("to")).value_or(QString()),
        RequestValue(request, QStringLiteral("subject")).value_or(QString()),
        RequestValue(request, QStringLiteral("body")).value_or(QString()), Attachments(request));
    if (!composed)
        ShowNotice(QStringLiteral("Es kann keine E-Mail gesendet werden!"));
    return composed;
}

bool OpenUrl(const QString& address)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool opened = false;
    try
    {
        opened = IsInternetConnected() && QDesktopServices::openUrl(QUrl(address));
    }
    catch (...)
    {
        // An error on the way counts as not opened.
    }
    QApplication::restoreOverrideCursor();
    return opened;
}
