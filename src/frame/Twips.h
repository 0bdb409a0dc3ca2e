#pragma once

// Stored positions and sizes are twips: 1440 to the inch at the screen's
// logical DPI (15 to the pixel at 96 DPI).
namespace Twips {
int toPixels(int twips);
int fromPixels(int pixels);
} // namespace Twips
