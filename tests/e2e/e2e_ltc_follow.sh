#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The film's timecode drives the clock through a real audio path: a PulseAudio daemon of
# the run's own, linear timecode played into its null sink, Melvo listening on the sink's
# monitor (remapped as an input, which Qt's audio layer lists) with the time source set to
# LTC. The subtitles must change within 40 ms of the timecode's times, a jump of the
# timecode must move the display at once, and when the timecode stops the clock runs on
# for 2 s and then stands. Without the audio path the run fails and says why.
source "$(dirname "$0")/common.sh"
PLAY="$(dirname "$3")/melvoLtcxPlay"
[ -x "$PLAY" ] || fail "the timecode player $PLAY is not built"
for c in pulseaudio pactl paplay parec; do
    command -v "$c" >/dev/null || fail "no audio path: $c is missing (pulseaudio, pulseaudio-utils)"
done

export XDG_RUNTIME_DIR="$E2E_WORK/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
PULSE_PID=
pulse_stop() {
    if [ -n "$PULSE_PID" ]; then
        kill "$PULSE_PID" 2>/dev/null || true
        for _ in $(seq 1 50); do kill -0 "$PULSE_PID" 2>/dev/null || break; sleep 0.1; done
    fi
}
e2e_at_exit pulse_stop
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$E2E_WORK/pulse.log" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=ltc" 2>"$E2E_WORK/pulse.err" ||
    fail "no audio path: pulseaudio did not start: $(cat "$E2E_WORK/pulse.err")"
for _ in $(seq 1 50); do [ -s "$XDG_RUNTIME_DIR/pulse/pid" ] && break; sleep 0.1; done
PULSE_PID=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)
[ -n "$PULSE_PID" ] || fail "no audio path: pulseaudio wrote no pid"
pactl load-module module-remap-source master=ltc.monitor source_name=ltcin >/dev/null ||
    fail "no audio path: the monitor cannot be remapped as an input"
pactl set-default-source ltcin || fail "no audio path: ltcin cannot be the default input"
pactl list short sources | grep -q ltcin || fail "no audio path: ltcin is not listed"

# The film starts at 10:00:00:00: with the offset, subtitle times count from there.
# A 1-2 s, B 3-5 s; the timecode jumps at 6 s to 10:00:30:00 (X 29.5-30.5 is on at once),
# C 31-33 s; it stops at 10:00:34:00 and the clock runs on by itself: E 35-35.5 s is still
# shown, F at 38 s is not (the clock stands by then).
cat >"$E2E_WORK/film.srt" <<'SRT'
1
00:00:01,000 --> 00:00:02,000
A

2
00:00:03,000 --> 00:00:05,000
B

3
00:00:29,500 --> 00:00:30,500
X

4
00:00:31,000 --> 00:00:33,000
C

5
00:00:35,000 --> 00:00:35,500
E

6
00:00:38,000 --> 00:00:39,000
F
SRT
printf 'TimeSour=1\r\nTimeDevi=\r\n' >"$E2E_WORK/Melvo.cfg"
printf 'TimeOffs=36000000\r\n' >"$E2E_WORK/film.cfg"
e2e_start
open_file film.srt
# The film's own settings: yes.
answer_first
sleep 1

"$PLAY" ltc 10:00:00:00@6 10:00:30:00@4 -@5 >"$E2E_WORK/events.txt" 2>"$E2E_WORK/play.err" ||
    fail "the timecode could not be played or heard: $(cat "$E2E_WORK/play.err")"
note "display changes (ms of timecode audio): $(tr '\n' ' ' <"$E2E_WORK/events.txt")"
grep -q '^start' "$E2E_WORK/events.txt" || fail "no start heard"
mapfile -t EV < <(grep -E '^(on|off) ' "$E2E_WORK/events.txt")
# on A 1000, off A 2001, on B 3000, off B 5001, on X at the jump (6000), off X 6500,
# on C 7000, off C 9001, on E 11000, off E 11501, and nothing after.
want=("on 1000" "off 2001" "on 3000" "off 5001" "on 6000" "off 6500" "on 7000" "off 9001" "on 11000" "off 11501")
[ "${#EV[@]}" -eq "${#want[@]}" ] || fail "${#EV[@]} display changes, not ${#want[@]}: ${EV[*]}"
worst=0
for i in "${!want[@]}"; do
    read -r kw tw <<<"${want[$i]}"
    read -r kg tg <<<"${EV[$i]}"
    [ "$kw" = "$kg" ] || fail "change $((i + 1)) is '$kg', not '$kw': ${EV[*]}"
    late=$(awk -v g="$tg" -v w="$tw" 'BEGIN { printf "%.1f", g - w }')
    if [ "$i" -eq 4 ]; then
        # The jump: taken once two frames of the new timecode are in (80 ms) and handed
        # over; on a machine busy with other builds the hand-over alone can take 100 ms more.
        # Without the jump the display would stay blank until C, a second later.
        awk -v l="$late" 'BEGIN { exit !(l >= -40 && l <= 400) }' || fail "the jump moved the display $late ms after it"
        continue
    fi
    awk -v l="$late" 'BEGIN { exit !(l >= -40 && l <= 40) }' || fail "change $((i + 1)) ($kw) $late ms off its time"
    worst=$(awk -v a="$worst" -v l="$late" 'BEGIN { l = l < 0 ? -l : l; print (l > a ? l : a) }')
done
note "largest lateness against the timecode: $worst ms"
e2e_alive || fail "the program ended"
