// Where everything of a dish rib template stands, and which pages of the
// tiled PDF are printed: pure geometry, so that the page count is known
// before cairo is loaded or anything is written. Drawing coordinates are cm,
// the vertex at (0, 0), x away from the axis, y along the axis towards the
// focal point (down the page).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parabola/parabola_data.h"

namespace antcalc {

inline constexpr double kPointsPerCm = 72 / 2.54;

enum class Paper { A4, Letter };

struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Holds(const Box& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

// A line of text, its baseline starting at (x, y).
struct TemplateText {
  double x, y;
  double sizePt;
  std::string text;
};

// Each page, in cm on the paper: the frame that shows a tile of the drawing,
// a header line above it, the vertical check bar left of it and the
// horizontal one below it.
struct PageFrame {
  double paperWidth, paperHeight;
  double left, top, width, height;
};
PageFrame FrameOf(Paper paper);
// The page of an SVG: the same around a frame of width x height cm.
PageFrame FrameAround(double width, double height);

// The grid of pages a PDF template is cut into, across and down, and the
// pages of it that hold part of the drawing, in the order they are printed.
struct TemplateTiling {
  int columns = 0, rows = 0;
  struct Page {
    int row, column;
  };
  std::vector<Page> pages;
  bool tooLarge = false;  // a grid too large to go through: pages is left empty
};

struct TemplateLayout {
  Box extent;       // what the drawing covers
  double rimDepth;  // truncated to hundredths, as the table's depths
  struct Tick {
    double x, depth;
  };
  std::vector<Tick> ticks;          // every 5 cm as in the table, and the rim
  std::vector<TemplateText> texts;  // the ticks' figures, the focal point's and the title block
  Box titleBlock;
  // The page map below the title block: the grid's cells, `mapCell` cm wide;
  // none in an SVG.
  double mapLeft = 0, mapTop = 0, mapCell = 0, mapCellHeight = 0;
  TemplateTiling tiling;  // a single tile, the extent, for an SVG
  double tileWidth = 0, tileHeight = 0;
};

// The width in cm of a text in DejaVu Sans of `sizePt`, from above, so that
// a text placed by it is never cut.
double TextWidth(const std::string& text, double sizePt);

// An em of a text of `sizePt`, in cm.
double EmCm(double sizePt);

// A line of a block of text, and the room a block takes: a line 1.25 em
// high, its baseline 0.95 em below its top.
struct TextLine {
  std::string text;
  double sizePt;
};
double LinesHeight(const std::vector<TextLine>& lines);
double LinesWidth(const std::vector<TextLine>& lines);

// The lines set left-aligned in a box whose top left corner is (x, y).
void SetLines(const std::vector<TextLine>& lines, double x, double y,
              std::vector<TemplateText>& texts);

// Each page repeats this much of its neighbours, in cm.
inline constexpr double kTileOverlap = 1.0;

// The layout of a PDF on `paper`, or of an SVG page where there is none.
TemplateLayout LayOutTemplate(const ParabolaData& data, std::optional<Paper> paper);

// The part of the drawing the page of tile (row, column) shows.
Box TileBox(const TemplateLayout& layout, int row, int column);

}  // namespace antcalc
