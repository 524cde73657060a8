/*
 * Runs one HTTP download at a time inside a local event loop: Fetch builds the request, connects
 * handlers for headers, redirects and data, and waits until the reply finishes. A single-shot
 * stall timer restarted by every sign of progress, the size limit, a refusing consumer and
 * CancelTransfer all end the transfer through End. End records the first outcome in m_endedAs and
 * aborts the reply held in m_reply. After the loop a recorded outcome wins; otherwise the network
 * error and HTTP status decide. FetchBytes collects the pieces into one buffer.
 */
#include "services/UpdateFetch.h"

#include "services/Services.h"

#include <memory>

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace
{
int HttpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

// How a transfer ends whose answer has the status.
TUpdateFetch::TOutcome OutcomeOfError(int status)
{
    return status == 404 || status == 410 ? TUpdateFetch::TOutcome::Missing
                                          : TUpdateFetch::TOutcome::Failed;
}
} // namespace

TUpdateFetch::TOutcome TUpdateFetch::Fetch(const QUrl& url, qint64 limit,
                                           std::chrono::milliseconds stallTime,
                                           const TConsumer& consume, const TProgress& progress)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      ProgramBaseName() + QLatin1Char('/') + ProgramVersion());
    // The reply is deleted when Fetch returns; m_reply lets End and CancelTransfer reach it
    // meanwhile, and m_endedAs is cleared so an earlier transfer's outcome cannot carry over.
    const std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    QNetworkReply* const transfer = reply.get();
    m_reply = transfer;
    m_endedAs.reset();

    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallTime);
    QObject::connect(&stall, &QTimer::timeout, transfer, [this] { End(TOutcome::Failed); });
    qint64 total = -1;
    qint64 received = 0;
    QObject::connect(transfer, &QNetworkReply::metaDataChanged, transfer,
                     [&]
                     {
                         stall.start();
                         const QVariant length =
                             transfer->header(QNetworkRequest::ContentLengthHeader);
                         // An announced length above limit ends the transfer before the body is
                         // read; without the header total is -1 and only the byte count below
                         // guards the limit.
                         total = length.isValid() ? length.toLongLong() : -1;
                         if (total > limit)
                             End(TOutcome::Failed);
                     });
    // Each redirect counts as progress and restarts the stall timer.
    QObject::connect(transfer, &QNetworkReply::redirected, &stall, qOverload<>(&QTimer::start));
    QObject::connect(transfer, &QNetworkReply::readyRead, transfer,
                     [&]
                     {
                         stall.start();
                         const QByteArray piece = transfer->readAll();
                         // Every received byte counts, those of error pages too, so the limit caps
                         // them as well.
                         received += piece.size();
                         if (received > limit)
                         {
                             End(TOutcome::Failed);
                             return;
                         }
                         // An error page is no file; its status decides at the end.
                         if (!IsSuccess(HttpStatus(*transfer)))
                             return;
                         // A consumer returning false ends the transfer as Failed; progress is
                         // reported only for accepted pieces.
                         if (!consume(piece))
                             End(TOutcome::Failed);
                         else if (progress)
                             progress(received, total);
                     });
    QEventLoop loop;
    QObject::connect(transfer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The stall timer also covers the wait for the first answer.
    stall.start();
    loop.exec();
    m_reply = nullptr;
    // A loop ended from outside means the program is ending.
    if (!transfer->isFinished())
    {
        // An outcome End already recorded is kept; otherwise the transfer counts as Cancelled.
        m_endedAs = m_endedAs.value_or(TOutcome::Cancelled);
        transfer->abort();
    }
    // An ending through End wins over the status, since aborting also finishes the reply with an
    // error.
    if (m_endedAs)
        return *m_endedAs;
    // Missing comes only from 404 or 410; an error with a 2xx status, or no status at all (0),
    // gives Failed.
    const int status = HttpStatus(*transfer);
    return transfer->error() == QNetworkReply::NoError && IsSuccess(status)
               ? TOutcome::Done
               : OutcomeOfError(status);
}

TUpdateFetch::TOutcome TUpdateFetch::FetchBytes(const QUrl& url, qint64 limit,
                                                std::chrono::milliseconds stallTime,
                                                QByteArray& content)
{
    content.clear();
    const TOutcome outcome = Fetch(url, limit, stallTime,
                                   [&content](const QByteArray& piece)
                                   {
                                       content += piece;
                                       return true;
                                   });
    // content stays empty unless the outcome is Done, so no partial file is left in it.
    if (outcome != TOutcome::Done)
        content.clear();
    return outcome;
}

void TUpdateFetch::CancelTransfer()
{
    End(TOutcome::Cancelled);
}

void TUpdateFetch::End(TOutcome outcome)
{
    // Outside a transfer m_reply is null and nothing happens; the first outcome stays, so a stall
    // after CancelTransfer still reports Cancelled.
    if (m_reply == nullptr)
        return;
    if (!m_endedAs)
        m_endedAs = outcome;
    m_reply->abort();
}
