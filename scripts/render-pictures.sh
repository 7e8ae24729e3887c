#!/usr/bin/env bash
# Renders every picture source assets/pictures/NAME.svg to assets/NAME.png at
# the size that the SVG itself declares. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
for svg in assets/pictures/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --output "assets/$name.png" "$svg"
    echo "assets/$name.png"
done
# The window icon also goes into an Apple icon file, for the platforms whose
# image readers take that format.
python3 scripts/make-icns.py assets/robot.icns assets/robot.png
echo "assets/robot.icns"
# The same icon at the sizes of the desktop's icon theme, for the Linux package.
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width $size --height $size --output "packaging/linux/icons/$size.png" \
        assets/pictures/robot.svg
    echo "packaging/linux/icons/$size.png"
done
