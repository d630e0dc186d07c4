#!/usr/bin/env bash
# Synthesises the game's own sound clips with sox into data/audio/ as small
# mono OGG Vorbis files, and writes data/audio/clips.json (each clip's name and
# length in seconds), which the game loads at start. Every parameter of every
# clip is in this file; run it again after changing one:
#
#   bash tools/audio/make_clips.sh [output folder]
#
# Noise is drawn with sox's repeatable random source (-R), so a run gives the
# same sound each time (the OGG container's stream serial still differs).
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/../.." && pwd)/data/audio}"
rate=44100
quality=3  # Vorbis quality: small files, clean enough for short game sounds
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# sox on a null input: every piece is mono 16-bit at the same rate.
gen() { sox -R -n -r "$rate" -c 1 -b 16 "$@"; }

# A line of notes of equal length: seq OUT SECONDS_PER_NOTE VOICE GAIN NOTE...
# A "-" is a rest. VOICE is a sox synth type (pluck, sine, square, triangle).
seq_line() {
  local target=$1 step=$2 voice=$3 gain=$4; shift 4
  local parts=() i=0
  for note in "$@"; do
    local part="$work/$(basename "$target" .wav)_$i.wav"
    if [ "$note" = "-" ]; then
      gen "$part" trim 0 "$step"
    else
      gen "$part" synth "$step" "$voice" "$note" fade q 0.005 "$step" "$(awk -v s="$step" 'BEGIN { print s * 0.6 }')" gain "$gain"
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$target"
}

# Writes OUT.ogg from the mono pieces mixed together.
finish() {
  local name=$1; shift
  if [ $# -gt 1 ]; then sox -m "$@" -C "$quality" "$out/$name.ogg"; else sox "$1" -C "$quality" "$out/$name.ogg"; fi
}

# --- Music loops: a melody over a bass line, each a whole number of bars so the loop is seamless.

# The current game's level and home screens: bright and busy, C major, 120
# beats a minute in eighths (8 bars of 4 beats = 16 s).
seq_line "$work/lvl_mel.wav" 0.25 pluck -12 \
  C5 E5 G5 E5 A5 G5 E5 D5  C5 E5 G5 C6 B5 G5 E5 -  F5 A5 C6 A5 G5 E5 C5 D5  E5 D5 C5 D5 E5 - G4 - \
  C5 E5 G5 E5 A5 G5 E5 D5  C5 E5 G5 C6 D6 B5 G5 -  F5 E5 D5 F5 E5 D5 C5 B4  C5 - G4 - C5 - - -
seq_line "$work/lvl_bass.wav" 0.5 triangle -16 \
  C3 G3 C3 G3 A2 E3 A2 E3  F2 C3 F2 C3 G2 D3 G2 D3  C3 G3 C3 G3 A2 E3 A2 E3  F2 C3 G2 D3 C3 G2 C3 -
finish music "$work/lvl_mel.wav" "$work/lvl_bass.wav"

# The tray puzzle: D minor, a lilting square-wave tune (8 bars = 12 s).
seq_line "$work/tray_mel.wav" 0.375 square -22 \
  D5 F5 A5 F5 E5 G5 A5 - F5 D5 E5 C5 D5 - A4 - \
  D5 F5 A5 C6 Bb5 A5 G5 - F5 E5 D5 E5 D5 - - -
seq_line "$work/tray_bass.wav" 0.75 triangle -15 D3 A2 C3 G2 Bb2 F2 A2 D3 D3 A2 Bb2 G2 A2 C3 D3 -
finish music_tray "$work/tray_mel.wav" "$work/tray_bass.wav"

# --- Effects.

# A box jumps from the board towards the bar: a quick rising sweep.
gen "$work/jump.wav" synth 0.16 sine 320-760 fade q 0.005 0.16 0.06 gain -6
finish box_jump "$work/jump.wav"

# A box lands in its bar slot: a low thump with a little grit.
gen "$work/land_tone.wav" synth 0.14 sine 150-55 fade q 0.002 0.14 0.1 gain -3
gen "$work/land_grit.wav" synth 0.05 brownnoise lowpass 900 fade q 0.001 0.05 0.04 gain -9
finish box_land "$work/land_tone.wav" "$work/land_grit.wav"

# A cup lands in a box: a short bright tick.
gen "$work/cup_a.wav" synth 0.09 pluck 1568 fade q 0.001 0.09 0.07 gain -6
gen "$work/cup_b.wav" synth 0.03 triangle 2400 fade q 0.001 0.03 0.025 gain -14
finish cup_land "$work/cup_a.wav" "$work/cup_b.wav"

# A full box leaves the bar: a rising whoosh under a short arpeggio.
gen "$work/full_air.wav" synth 0.45 pinknoise bandpass 1500 1.5q fade q 0.08 0.45 0.25 gain -14
seq_line "$work/full_notes.wav" 0.075 pluck -8 C6 E6 G6 C7 - -
finish box_full "$work/full_air.wav" "$work/full_notes.wav"

# A combo text pops up: a sparkling upward triplet.
seq_line "$work/combo.wav" 0.09 square -20 G5 C6 E6 G6
finish combo "$work/combo.wav"

# The win banner: a rising fanfare that holds its last chord.
seq_line "$work/win_lead.wav" 0.16 pluck -8 C5 E5 G5 C6 E6 G6
gen "$work/win_chord.wav" synth 0.9 pluck C5 synth 0.9 pluck mix E5 synth 0.9 pluck mix G5 fade q 0.01 0.9 0.6 gain -8
sox "$work/win_lead.wav" "$work/win_chord.wav" "$work/win_seq.wav"
finish win "$work/win_seq.wav"

# The lose panel: a slow falling line.
seq_line "$work/lose_line.wav" 0.3 triangle -8 G4 F4 D4 B3
gen "$work/lose_tail.wav" synth 0.6 sine 246.94-196 fade q 0.01 0.6 0.5 gain -10
sox "$work/lose_line.wav" "$work/lose_tail.wav" "$work/lose_seq.wav"
finish lose "$work/lose_seq.wav"

# A button press: a dry click.
gen "$work/click.wav" synth 0.045 square 1800 gain -14 lowpass 5000 fade q 0.001 0.045 0.035
finish click "$work/click.wav"

# Coins arrive at the counter: two high chimes.
seq_line "$work/coins.wav" 0.11 pluck -7 B5 E6 - 
finish coins "$work/coins.wav"

# The clip list the game reads: names in a fixed order, lengths from the files.
{
  echo '{'
  echo '  "clips": ['
  first=1
  for name in music music_tray box_jump box_land cup_land box_full combo win lose click coins; do
    length=$(soxi -D "$out/$name.ogg")
    [ $first -eq 1 ] || echo ','
    printf '    {"name": "%s", "length": %.3f}' "$name" "$length"
    first=0
  done
  echo
  echo '  ]'
  echo '}'
} > "$out/clips.json"
echo "Wrote the clips and clips.json to $out"
