#!/bin/sh
# Draws the first run's title picture, data/Data/Splash.dat (PNG content under
# the name the program looks for). Run it again after changing the picture;
# the build copies the result into the program folder.
set -e
cd "$(dirname "$0")/.."
out=data/Data/Splash.dat
# 7590 x 4920 twips at 96 DPI.
convert -size 506x328 gradient:'#1b2a3a'-'#3a1212' \
  -fill '#f2c230' -font DejaVu-Sans-Bold -pointsize 96 -gravity north -annotate +0+40 'KIV' \
  -fill white -font DejaVu-Sans -pointsize 24 -annotate +0+158 'For Duke Nukem 3D' \
  -stroke '#f2c230' -strokewidth 2 -draw 'line 133,200 373,200' -stroke none \
  -fill '#d8d8d8' -pointsize 15 -gravity south \
  -annotate +0+64 'Welcome. A few steps set up the program,' \
  -annotate +0+42 'then KIV is ready to browse and launch your maps.' \
  -depth 8 -strip png:"$out"
echo "wrote $out"
