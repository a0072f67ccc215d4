#!/usr/bin/env bash
# Draws the mount status icons of the header (data/image/Tracking_icon/),
# white on transparent, 96 x 96. Run by hand when they change; the PNGs are
# kept in the repository so the build needs no ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=data/image/Tracking_icon
mkdir -p "$out"
im=/usr/bin/convert
base=(-size 96x96 xc:none -fill none -stroke white -strokewidth 6)

# Not tracking: an empty ring with a bar across.
"$im" "${base[@]}" -draw "circle 48,48 48,12" -draw "line 28,48 68,48" "$out/idle.png"
# Sidereal: a five-pointed star.
"$im" "${base[@]}" -fill white -strokewidth 2 \
  -draw "polygon 48,8 58,36 88,36 64,54 73,84 48,66 23,84 32,54 8,36 38,36" "$out/sidereal.png"
# Lunar: a crescent.
"$im" -size 96x96 xc:none -fill white -draw "circle 48,48 48,10" \
  \( -size 96x96 xc:none -fill white -draw "circle 64,40 64,6" \) -compose DstOut -composite "$out/lunar.png"
# Solar: a disc with eight rays.
"$im" "${base[@]}" -fill white -draw "circle 48,48 48,30" \
  -draw "line 48,4 48,18" -draw "line 48,78 48,92" -draw "line 4,48 18,48" -draw "line 78,48 92,48" \
  -draw "line 17,17 27,27" -draw "line 69,69 79,79" -draw "line 17,79 27,69" -draw "line 69,27 79,17" \
  "$out/solar.png"
# Point and track: a reticle with a centre dot.
"$im" "${base[@]}" -draw "circle 48,48 48,16" -draw "line 48,4 48,30" -draw "line 48,66 48,92" \
  -draw "line 4,48 30,48" -draw "line 66,48 92,48" -fill white -draw "circle 48,48 48,42" \
  "$out/pointAndTrack.png"
