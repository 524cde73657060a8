#!/usr/bin/env bash
# Starts or stops a private PulseAudio server whose only output is a null sink, for the tests
# that play or query sound on machines without sound hardware. It keeps its socket and state in
# a folder of its own, so a desktop's own sound server is never touched.
#   scripts/sound-server.sh start   prints the address to export as PULSE_SERVER
#   scripts/sound-server.sh stop
set -euo pipefail

folder=${TMPDIR:-/tmp}/zorv-sound-$(id -u)
export XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/config XDG_STATE_HOME=$folder/state
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native

case "${1:-}" in
start)
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
    chmod 700 "$folder" "$XDG_RUNTIME_DIR"
    if ! pactl info >/dev/null 2>&1; then
        # -n: no default script, so nothing (a mute, say) is remembered across runs.
        pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$folder/server.log" \
            --load=module-native-protocol-unix \
            --load="module-null-sink sink_name=nullsink" </dev/null
    fi
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "sound-server.sh: the sound server did not start; see $folder/server.log" >&2
        exit 1
    fi
    pactl set-default-sink nullsink
    pactl set-sink-mute @DEFAULT_SINK@ 0
    # An idle null sink works two seconds ahead and a new stream waits for that; a silent stream
    # of low latency keeps it as prompt as a sound card.
    if [[ ! -f "$folder/keep-awake.pid" ]] || ! kill -0 "$(cat "$folder/keep-awake.pid")" 2>/dev/null; then
        setsid pacat --raw --latency-msec=50 </dev/zero >/dev/null 2>&1 &
        echo $! >"$folder/keep-awake.pid"
    fi
    for _ in $(seq 30); do
        latency=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
        [[ -n "$latency" && "$latency" -lt 200000 ]] && break
        sleep 0.1
    done
    echo "$PULSE_SERVER"
    ;;
stop)
    if [[ -f "$folder/keep-awake.pid" ]]; then
        kill "$(cat "$folder/keep-awake.pid")" 2>/dev/null || true
        rm -f "$folder/keep-awake.pid"
    fi
    pulseaudio -k 2>/dev/null || true
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
