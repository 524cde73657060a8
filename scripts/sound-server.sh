#!/usr/bin/env bash
# Starts or stops a private PulseAudio server whose only output is a null sink, for the tests
# that play or query sound on machines without sound hardware. Each server keeps its socket and
# state in a fresh folder of its own, so neither a desktop's sound server nor another test run is
# touched.
#   export PULSE_SERVER=$(scripts/sound-server.sh start)
#   scripts/sound-server.sh stop      (stops the server PULSE_SERVER names)
set -euo pipefail

readonly SocketPath=runtime/pulse/native

use_folder() # folder
{
    folder=$1
    export XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/config
    export XDG_STATE_HOME=$folder/state PULSE_SERVER=unix:$folder/$SocketPath
}

case "${1:-}" in
start)
    use_folder "$(mktemp -d "${TMPDIR:-/tmp}/zorv-sound-XXXXXX")"
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    # -n: no default script, so nothing (a mute, say) is remembered across runs.
    pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$folder/server.log" \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=nullsink" </dev/null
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
    setsid pacat --raw --latency-msec=50 </dev/zero >/dev/null 2>&1 &
    echo $! >"$folder/keep-awake.pid"
    for _ in $(seq 30); do
        latency=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
        [[ -n "$latency" && "$latency" -lt 200000 ]] && break
        sleep 0.1
    done
    echo "$PULSE_SERVER"
    ;;
stop)
    address=${PULSE_SERVER:-}
    candidate=${address#unix:}
    candidate=${candidate%/"$SocketPath"}
    if [[ "$address" != unix:* || "$(basename "$candidate")" != zorv-sound-* || ! -d "$candidate" ]]; then
        echo "sound-server.sh: PULSE_SERVER names no server of this script" >&2
        exit 1
    fi
    use_folder "$candidate"
    kill "$(cat "$folder/keep-awake.pid" 2>/dev/null)" 2>/dev/null || true
    pulseaudio -k 2>/dev/null || true
    for _ in $(seq 20); do
        [[ -S "$XDG_RUNTIME_DIR/pulse/native" ]] || break
        sleep 0.1
    done
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
