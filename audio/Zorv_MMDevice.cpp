#include "audio/Zorv_MMDevice.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>

using namespace std::chrono_literals;

namespace
{
constexpr auto PollInterval = 1000ms;
constexpr auto ConnectWait = 10ms;
constexpr auto ConnectGiveUp = 2s;
constexpr auto AnswerWait = 5ms;
// A query still unanswered after this long counts as lost; the connection is made afresh.
constexpr auto AnswerGiveUp = 1500ms;
} // namespace

TZorv_MMDevice::TZorv_MMDevice(QObject* parent)
    : QObject(parent)
{
    m_pollTimer.setInterval(PollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &TZorv_MMDevice::UpdateMuteState);
    m_pollTimer.start();
    // The first query runs once control is back in the event loop, that is after the owner has
    // finished building itself and applied its settings.
    QTimer::singleShot(0, this, &TZorv_MMDevice::UpdateMuteState);
}

void TZorv_MMDevice::SetActive(bool active)
{
    if (active)
        m_pollTimer.start();
    else
        m_pollTimer.stop();
}

void TZorv_MMDevice::UpdateMuteState()
{
    if (!m_query.Pending)
    {
        if (!m_connection.Connect(ConnectWait, ConnectGiveUp) || !StartQuery())
        {
            m_muted = true;
            return;
        }
    }
    m_connection.RunUntil([this] { return !m_query.Pending || !m_connection.IsReady(); },
                          AnswerWait);
    if (!m_query.Pending)
    {
        m_muted = m_query.Muted;
        return;
    }
    // Still waiting: keep the last state for one more tick unless the server is gone or hangs.
    if (!m_connection.IsReady() ||
        std::chrono::steady_clock::now() - m_query.Started > AnswerGiveUp)
    {
        m_connection.Disconnect();
        m_query.Pending = false;
        m_muted = true;
    }
}

bool TZorv_MMDevice::StartQuery()
{
    m_query = {true, true, std::chrono::steady_clock::now()};
    pa_operation* operation =
        pa_context_get_server_info(m_connection.Context(), OnServerInfo, &m_query);
    if (!operation)
    {
        m_query.Pending = false;
        return false;
    }
    pa_operation_unref(operation);
    return true;
}

void TZorv_MMDevice::OnServerInfo(pa_context* context, const pa_server_info* info, void* query)
{
    pa_operation* next = nullptr;
    if (info && info->default_sink_name)
        next =
            pa_context_get_sink_info_by_name(context, info->default_sink_name, OnSinkInfo, query);
    if (next)
        pa_operation_unref(next);
    else
        static_cast<TQuery*>(query)->Pending = false; // no default sink: stays muted
}

void TZorv_MMDevice::OnSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* query)
{
    auto& answer = *static_cast<TQuery*>(query);
    if (info)
        answer.Muted = info->mute != 0;
    if (eol != 0)
        answer.Pending = false;
}
