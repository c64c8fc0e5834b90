#include "terminal/picture_placement.h"

#include <algorithm>
#include <cmath>

namespace antcalc {

namespace {

// An image holds at most this many pixels (2560 x 1600): whatever size the
// terminal claims, a picture costs a few MB at the most.
constexpr long long kMostImagePixels = 2560LL * 1600;
// Sixel pixels come in bands of six rows.
constexpr int kBand = 6;

int BandsDown(int height) {
  return (height + kBand - 1) / kBand * kBand;
}

// The offset that puts `size` in the middle of `room`, in whole cells.
int CentredCells(int room, int size, int cell) {
  if (room <= size || cell <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(room - size) / 2.0 / cell));
}

// Cell sizes outside these bounds are no real terminal's.
constexpr int kFewestCellPixelsAcross = 4, kMostCellPixelsAcross = 64;
constexpr int kFewestCellPixelsDown = 6, kMostCellPixelsDown = 128;

}  // namespace

bool PlausibleCell(CellPixels cell) {
  return cell.width >= kFewestCellPixelsAcross && cell.width <= kMostCellPixelsAcross &&
         cell.height >= kFewestCellPixelsDown && cell.height <= kMostCellPixelsDown;
}

bool TinyCell(CellPixels cell) {
  return cell.width > 0 && cell.height > 0 && cell.width <= kMostCellPixelsAcross &&
         cell.height <= kMostCellPixelsDown && !PlausibleCell(cell);
}

ImageSize FitImage(int columns, int rows, CellPixels cell, int maxWidth, int maxHeight) {
  long long width = static_cast<long long>(columns) * cell.width;
  long long height = static_cast<long long>(rows) * cell.height;
  if (width <= 0 || height <= 0) return {};
  double shrink = 1.0;
  if (maxWidth > 0 && maxHeight > 0)
    shrink = std::min({shrink, static_cast<double>(maxWidth) / static_cast<double>(width),
                       static_cast<double>(maxHeight) / static_cast<double>(height)});
  const double pixels = static_cast<double>(width) * static_cast<double>(height) * shrink * shrink;
  if (pixels > static_cast<double>(kMostImagePixels))
    shrink *= std::sqrt(static_cast<double>(kMostImagePixels) / pixels);
  width = static_cast<long long>(static_cast<double>(width) * shrink);
  height = static_cast<long long>(static_cast<double>(height) * shrink);
  return {static_cast<int>(std::max(width, 1LL)), static_cast<int>(std::max(height, 1LL))};
}

ImagePlacement PlaceSixelImage(int columns, int rows, CellPixels cell, int maxWidth, int maxHeight,
                               SixelLastRow lastRow) {
  ImagePlacement placement;
  if (columns <= 0 || rows <= 0 || cell.width <= 0 || cell.height <= 0) return placement;
  const int areaWidth = columns * cell.width;
  const int areaHeight = rows * cell.height;
  // Where the last row begins: an image whose bands end above it leaves
  // the cursor within the screen in every terminal.
  const int lastRowTop = (rows - 1) * cell.height;
  int usableHeight = areaHeight;
  if (lastRow == SixelLastRow::OneBand)
    usableHeight = std::min(areaHeight, lastRowTop / kBand * kBand + kBand);
  // The full area's shape, shrunk to the terminal's limit as a whole.
  const ImageSize fitted = FitImage(columns, rows, cell, maxWidth, maxHeight);
  ImageSize size = fitted;
  size.width = std::min(size.width, areaWidth);
  size.height = std::min(size.height, usableHeight);
  placement.size = size;
  placement.column = std::min(CentredCells(areaWidth, size.width, cell.width),
                              (areaWidth - size.width) / cell.width);
  placement.row = std::min(CentredCells(areaHeight, size.height, cell.height),
                           (areaHeight - size.height) / cell.height);
  // Lower rows would take the image's bands into the last row: as high up
  // as it must be to keep the screen still.
  while (placement.row > 0 && placement.row * cell.height + BandsDown(size.height) > lastRowTop)
    --placement.row;
  if (placement.row == 0 && BandsDown(size.height) > lastRowTop &&
      lastRow == SixelLastRow::WithDisplayMode) {
    // Sixel display mode puts the image at the screen's top-left corner.
    placement.displayMode = true;
    placement.column = 0;
  }
  return placement;
}

}  // namespace antcalc
