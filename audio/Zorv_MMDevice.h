#pragma once

#include "audio/PulseConnection.h"

#include <chrono>

#include <QObject>
#include <QTimer>

struct pa_context;
struct pa_server_info;
struct pa_sink_info;

// Keeps `Muted` current: whether the default playback device of the desktop's sound server is
// muted, asked once after the owner has loaded and then once a second. Every query waits only a
// few milliseconds; an answer that comes later is picked up at the next tick. GUI thread only.
class TZorv_MMDevice : public QObject
{
    Q_OBJECT

public:
    explicit TZorv_MMDevice(QObject* parent = nullptr);

    bool Active() const { return m_pollTimer.isActive(); }
    void SetActive(bool active);

    // True while the output is muted and whenever that cannot be told (no server, no sink).
    bool Muted() const { return m_muted; }
    void UpdateMuteState();

private:
    // The server info and the default sink's info, asked one after the other.
    struct TQuery
    {
        bool Pending = false;
        bool Muted = true;
        std::chrono::steady_clock::time_point Started;
    };

    bool StartQuery();
    static void OnServerInfo(pa_context* context, const pa_server_info* info, void* query);
    static void OnSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* query);

    QTimer m_pollTimer;
    TPulseConnection m_connection;
    TQuery m_query;
    bool m_muted = true;
};
