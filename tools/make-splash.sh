#!/bin/sh
# Draws the first run's title picture, data/Data/Splash.dat (PNG content under
# the name the program looks for). Run it again after changing the picture;
# the build copies the result into the program folder.
set -e
cd "$(dirname "$0")/.."
out=data/Data/Splash.dat
# The picture page's size on a 96 DPI desktop; it is stretched to fit.
convert -size 640x500 gradient:'#1b2a3a'-'#3a1212' \
  -fill '#f2c230' -font DejaVu-Sans-Bold -pointsize 120 -gravity north -annotate +0+70 'KIV' \
  -fill white -font DejaVu-Sans -pointsize 30 -annotate +0+222 'For Duke Nukem 3D' \
  -stroke '#f2c230' -strokewidth 2 -draw 'line 170,280 470,280' -stroke none \
  -fill '#d8d8d8' -pointsize 18 -gravity south \
  -annotate +0+110 'Welcome. A few steps set up the program,' \
  -annotate +0+82 'then KIV is ready to browse and launch your maps.' \
  -depth 8 -strip png:"$out"
echo "wrote $out"
