// The dish's surface as N flat segments (gores): each is cut flat, bent
// along its centre line over a rib and laid beside its neighbours. Along the
// centre line a segment is as long as the rib's arc from the vertex to the
// rim; across, at each point, as wide as the dish's circumference there
// divided by N. Pure geometry in cm, no I/O.
#pragma once

#include <vector>

#include "parabola/parabola_data.h"

namespace antcalc {

// Segment counts a template is drawn for.
inline constexpr int kFewestGores = 3, kMostGores = 72;

// The arc along the parabola y = r² / 4F from the vertex to the radius r
// (cm): ∫₀^r √(1 + (t / 2F)²) dt in closed form.
double ArcLengthAt(double radiusCm, double focalLengthCm);
// The radius whose arc from the vertex is `arcCm`.
double RadiusAtArc(double arcCm, double focalLengthCm);

struct GoreRow {
  double arcCm;        // along the centre line from the vertex
  double radiusCm;     // the dish's radius there
  double halfWidthCm;  // π r / N, each side of the centre line
};

// The rows every 5 cm of arc from the vertex, and the rim's row last.
std::vector<GoreRow> GoreRows(const ParabolaData& data, int count);

// How far the edge of a flat segment, laid on its centre line, stands off
// the dish's surface at the rim, in cm: the surface curves across the
// segment by κ = 1 / (2F √(1 + (R / 2F)²)), so the edge, πR/N away from the
// centre line, misses it by κ (πR/N)² / 2.
double GoreEdgeErrorCm(const ParabolaData& data, int count);

// The fewest segments whose edge error at the rim stays within λ/16: a
// parabolic error across the segment of λ/16 at its edges is about λ/54
// rms, less than 0.25 dB by Ruze even were the whole dish that far off.
// Not limited to the counts a template is drawn for.
int RecommendedGoreCount(const ParabolaData& data);

}  // namespace antcalc
