#pragma once
// TUpdateFetch: fetches the files of the internet update over HTTP(S), one at a time and
// synchronously: a local event loop runs until the transfer ends, so the program's windows,
// timers and engine go on meanwhile. Redirects are followed, at most MaxRedirects and never from
// https to http. A transfer fails when no data arrived for the stall time, or when the file is
// larger than its limit (the announced length first, then the bytes counted). GUI thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

class TUpdateFetch
{
public:
    static constexpr int MaxRedirects = 5;

    enum class TOutcome : std::uint8_t
    {
        Done,
        Missing,   // the server has no such file (404, 410)
        Failed,    // anything else: stalled, too large, refused, broken, not storable
        Cancelled, // CancelTransfer, or the program's event loop ended
    };

    // Takes each piece of the file as it arrives; false stops the transfer as failed.
    using TConsumer = std::function<bool(const QByteArray& piece)>;
    // Bytes received so far and the file's announced size (-1 when unknown).
    using TProgress = std::function<void(qint64 received, qint64 total)>;

    TOutcome Fetch(const QUrl& url, qint64 limit, std::chrono::milliseconds stallTime,
                   const TConsumer& consume, const TProgress& progress = {});
    // The whole file into memory.
    TOutcome FetchBytes(const QUrl& url, qint64 limit, std::chrono::milliseconds stallTime,
                        QByteArray& content);

    // Ends the transfer under way at once as Cancelled; nothing when none runs.
    void CancelTransfer();

private:
    void End(TOutcome outcome);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    // Set when the transfer under way was ended before the server finished it.
    std::optional<TOutcome> m_endedAs;
};
