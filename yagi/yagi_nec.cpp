#include "yagi/yagi_nec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <string_view>

#include "physics/speed_of_light.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// Segments of an element: as many as kMostSegments, fewer where the
// elements are thick (see SegmentsOf); always odd, so that the radiator's
// feed point is the middle of a segment.
constexpr int kMostSegments = 21;

// The thin-wire rule, below: a segment at least 8 radii long and at most a
// twentieth of the wavelength.
constexpr double kLeastSegmentRadii = 8;
constexpr double kMostSegmentWavelengths = 1.0 / 20;

int OddAtMost(double count) {
  const int whole = static_cast<int>(std::floor(count));
  return whole % 2 == 0 ? whole - 1 : whole;
}

int OddAtLeast(double count) {
  const int whole = static_cast<int>(std::ceil(count));
  return whole % 2 == 0 ? whole + 1 : whole;
}

// The most segments, up to kMostSegments, that stay 8 radii long.
int SegmentsOf(double lengthCm, double radiusM) {
  const int fitting = OddAtMost(lengthCm / 100 / (kLeastSegmentRadii * radiusM));
  return std::max(1, std::min(kMostSegments, fitting));
}

// Six significant digits, as printf's %.6g writes them in the C locale
// (to_chars is defined to match it), whatever the process locale says.
std::string Number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

// A wire of `lengthCm` across the boom at `xCm`.
std::string WireCard(int tag, double xCm, double lengthCm, double radiusM) {
  const double x = xCm / 100, half = lengthCm / 200;
  return "GW " + std::to_string(tag) + " " + std::to_string(SegmentsOf(lengthCm, radiusM)) + " " +
         Number(x) + " " + Number(-half) + " 0 " + Number(x) + " " + Number(half) + " 0 " +
         Number(radiusM) + "\n";
}

}  // namespace

std::string YagiNecDeck(const YagiData& data, double elementDiameterMm) {
  const double radius = elementDiameterMm / 2000;
  std::string deck = "CM antcalc: " + std::to_string(data.ElementCount) + "-Element-Yagi, " +
                     Number(data.Frequency) + " MHz, Boom " + Number(data.BoomLength) + " cm\n" +
                     "CM Elementdurchmesser " + Number(elementDiameterMm) + " mm\nCE\n";
  deck += WireCard(1, 0, data.ReflectorLength, radius);
  double x = data.ReflectorSpacing;
  deck += WireCard(2, x, data.RadiatorLength, radius);
  for (int i = 1; i <= data.ElementCount - 2; ++i) {
    x += data.DirectorSpacing[i];
    deck += WireCard(2 + i, x, data.DirectorLength[i], radius);
  }
  const double low = data.Frequency * 0.98;
  const double step = data.Frequency * 0.04 / (kNecSweepSteps - 1);
  deck += "GE 0\n";
  deck += "EX 0 2 " + std::to_string(SegmentsOf(data.RadiatorLength, radius) / 2 + 1) + " 0 1 0\n";
  deck +=
      "FR 0 " + std::to_string(kNecSweepSteps) + " 0 0 " + Number(low) + " " + Number(step) + "\n";
  deck += "RP 0 1 2 1000 90 0 0 180\n";
  deck += "EN\n";
  return deck;
}

namespace {

// nec2c prints numbers with a decimal point in every locale; they are read
// with from_chars, which never looks at the locale. Leading blanks and a
// plus sign are skipped as strtod would skip them.
const char* SkipToNumber(const char* at, const char* end) {
  while (at < end && (*at == ' ' || *at == '\t' || *at == '\r')) ++at;
  if (at < end && *at == '+') ++at;
  return at;
}

}  // namespace

bool ReadNecNumbers(std::string_view text, std::initializer_list<double*> values, int wholeCount) {
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  int index = 0;
  for (double* value : values) {
    at = SkipToNumber(at, end);
    std::from_chars_result result{};
    if (index++ < wholeCount) {
      long number = 0;
      result = std::from_chars(at, end, number);
      *value = static_cast<double>(number);
    } else {
      result = std::from_chars(at, end, *value);
    }
    if (result.ec != std::errc{} || result.ptr == at) return false;
    at = result.ptr;
  }
  return true;
}

std::vector<double> DeckFrequencies(std::string_view deck) {
  std::vector<double> frequencies;
  for (std::size_t start = 0; start < deck.size();) {
    std::size_t end = deck.find('\n', start);
    if (end == std::string_view::npos) end = deck.size();
    const std::string_view line = deck.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with("FR ")) continue;
    // FR IFRQ NFRQ 0 0 FMHZ DELFRQ, stepped by adding (IFRQ 0).
    double kind = 0, count = 0, i3 = 0, i4 = 0, first = 0, step = 0;
    if (!ReadNecNumbers(line.substr(3), {&kind, &count, &i3, &i4, &first, &step}, 4) || kind != 0)
      return {};
    for (int i = 0; i < static_cast<int>(count); ++i) frequencies.push_back(first + i * step);
  }
  return frequencies;
}

NecOutputFault NecFiguresFault(std::initializer_list<double> figures) {
  for (const double figure : figures)
    if (!std::isfinite(figure)) return NecOutputFault::NotFinite;
  return NecOutputFault::None;
}

namespace {

constexpr double kMostOhms = 1e6, kMostGainDbi = 100;

}  // namespace

NecOutputFault NecFeedFault(double frequencyMhz, double resistance, double reactance) {
  const NecOutputFault fault = NecFiguresFault({frequencyMhz, resistance, reactance});
  if (fault != NecOutputFault::None) return fault;
  const bool possible =
      resistance > 0 && resistance <= kMostOhms && std::abs(reactance) <= kMostOhms;
  return possible ? NecOutputFault::None : NecOutputFault::Impossible;
}

NecOutputFault NecGainFault(double thetaDeg, double phiDeg, double totalDbi) {
  const NecOutputFault fault = NecFiguresFault({thetaDeg, phiDeg, totalDbi});
  if (fault != NecOutputFault::None) return fault;
  return totalDbi <= kMostGainDbi ? NecOutputFault::None : NecOutputFault::Impossible;
}

std::string NecOutputFaultReason(NecOutputFault fault) {
  switch (fault) {
    case NecOutputFault::NotFinite:
      return "(Werte nicht endlich)";
    case NecOutputFault::Impossible:
      return "(Werte unmöglich)";
    default:
      return "(Ausgabe unvollständig)";
  }
}

void AddNecDirection(NecDirectionGains& gains, double thetaDeg, double phiDeg, double totalDbi) {
  // The share of the direction along +x, the boom forwards; a little room
  // for the rounding of the sines of whole degrees.
  const double forwards = std::sin(thetaDeg * M_PI / 180) * std::cos(phiDeg * M_PI / 180);
  constexpr double kRoom = 1e-9;
  if (forwards > 1 - kRoom && !gains.forwardRead) {
    gains.forwardRead = true;
    gains.forwardDbi = totalDbi;
  }
  if (forwards < -1 + kRoom && !gains.backwardRead) {
    gains.backwardRead = true;
    gains.backwardDbi = totalDbi;
  }
  if (forwards <= kRoom) gains.rearDbi = std::max(gains.rearDbi, totalDbi);
}

double FrontToRearDb(const NecPoint& point) {
  return point.forwardGainDbi - std::max(point.backwardGainDbi, point.rearGainDbi);
}

std::string FrontToRearLine(double frontToRearDb) {
  return "F/R " + FormatDecimals(frontToRearDb, 2) +
         " dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)\n";
}

double ReadNecFrequency(std::string_view line) {
  const std::size_t label = line.find("FREQUENCY");
  const std::size_t mark =
      label == std::string_view::npos ? label : line.find_first_of(":=", label);
  double frequency = NAN;
  if (mark == std::string_view::npos || !ReadNecNumbers(line.substr(mark + 1), {&frequency}, 0))
    return NAN;
  return frequency;
}

namespace {

// The points as nec2c printed them, each complete one; `fault` is set where
// a point lacks its frequency, impedance or a gain, or a figure read is not
// a finite number. A point starts empty at its feed table, so that nothing
// of the one before is carried over, and takes every pattern printed after
// it (nec2c runs a deck's further RP cards at its last frequency).
std::vector<NecPoint> ParseNecOutput(const std::string& output, std::string_view deck,
                                     NecOutputFault& fault) {
  struct Reading {
    NecPoint point;
    bool impedanceRead = false;
    NecDirectionGains gains;
  };
  std::vector<Reading> readings;
  double frequency = NAN;
  bool frequencyRead = false;
  enum class Section { None, Input, Pattern } section = Section::None;
  const auto note = [&](NecOutputFault found) {
    if (fault == NecOutputFault::None) fault = found;
  };
  for (std::size_t start = 0; start < output.size();) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string_view line(output.data() + start, end - start);
    start = end + 1;
    if (line.find("FREQUENCY=") != std::string::npos ||
        line.find("FREQUENCY :") != std::string::npos) {
      frequency = ReadNecFrequency(line);
      frequencyRead = true;
      section = Section::None;
      continue;
    }
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      if (!frequencyRead) note(NecOutputFault::Incomplete);
      readings.emplace_back();
      readings.back().point.frequencyMhz = frequency;
      frequency = NAN;
      frequencyRead = false;
      section = Section::Input;
      continue;
    }
    if (line.find("RADIATION PATTERNS") != std::string::npos) {
      section = readings.empty() ? Section::None : Section::Pattern;
      continue;
    }
    if (section == Section::Input && line.find_first_not_of(" \t\r") == std::string_view::npos) {
      // The table ends at its first blank line: the feed line is missing,
      // and the currents below are no impedance.
      section = Section::None;
    } else if (section == Section::Input) {
      // TAG SEG V(re im) I(re im) Z(re im) Y(re im) POWER
      double tag = 0, segment = 0;
      double v[2], c[2], z[2];
      if (ReadNecNumbers(line, {&tag, &segment, &v[0], &v[1], &c[0], &c[1], &z[0], &z[1]}, 2)) {
        readings.back().point.resistance = z[0];
        readings.back().point.reactance = z[1];
        readings.back().impedanceRead = true;
        section = Section::None;
      }
    } else if (section == Section::Pattern) {
      // THETA PHI VERT HOR TOTAL (dB) ...
      double theta = 0, phi = 0, vertical = 0, horizontal = 0, total = 0;
      if (ReadNecNumbers(line, {&theta, &phi, &vertical, &horizontal, &total}, 0)) {
        const NecOutputFault gain = NecGainFault(theta, phi, total);
        if (gain != NecOutputFault::None)
          note(gain);
        else
          AddNecDirection(readings.back().gains, theta, phi, total);
      }
    }
  }
  std::vector<NecPoint> points;
  for (Reading& r : readings) {
    if (r.impedanceRead)
      note(NecFeedFault(r.point.frequencyMhz, r.point.resistance, r.point.reactance));
    else
      note(NecFiguresFault({r.point.frequencyMhz}));
    if (!r.impedanceRead || !r.gains.forwardRead || !r.gains.backwardRead) {
      note(NecOutputFault::Incomplete);
      continue;
    }
    r.point.forwardGainDbi = r.gains.forwardDbi;
    r.point.backwardGainDbi = r.gains.backwardDbi;
    r.point.rearGainDbi = r.gains.rearDbi;
    points.push_back(r.point);
  }
  const std::vector<double> frequencies = DeckFrequencies(deck);
  if (frequencies.size() == points.size())
    for (std::size_t i = 0; i < points.size(); ++i) points[i].frequencyMhz = frequencies[i];
  return points;
}

}  // namespace

std::vector<NecPoint> ReadNecOutput(const std::string& output, std::string_view deck) {
  NecOutputFault fault = NecOutputFault::None;
  return ParseNecOutput(output, deck, fault);
}

NecSweep ReadNecSweep(const std::string& output, std::string_view deck) {
  NecSweep sweep;
  sweep.points = ParseNecOutput(output, deck, sweep.fault);
  const std::size_t expected = DeckFrequencies(deck).size();
  if (sweep.fault == NecOutputFault::None &&
      (sweep.points.empty() || (expected > 0 && sweep.points.size() != expected)))
    sweep.fault = NecOutputFault::Incomplete;
  if (sweep.fault != NecOutputFault::None) sweep.points.clear();
  return sweep;
}

namespace {

// `value` with at least two significant digits and one decimal, rounded the
// way that keeps the figure named within the limit.
std::string RoundedForHint(double value, double (*round)(double)) {
  int decimals = 1;
  while (decimals < 9 && value * std::pow(10, decimals) < 10) ++decimals;
  const double scale = std::pow(10, decimals);
  return FormatFixed(round(value * scale) / scale, 0, decimals);
}

}  // namespace

// NEC-2's thin-wire kernel puts each segment's current on the wire's axis;
// its User's Guide (the chapter "Wire Modeling") says that a segment must be
// longer than about 8 radii (Delta/a > 8) for errors below 1 %, shorter than
// about a twentieth of the wavelength, and that the radius must be small
// against the wavelength. A thick element gets fewer, longer segments; the
// thickest allowed is the one whose segments would have to grow beyond
// lambda / 20. That is a radius of lambda / 320 at most (2 pi a / lambda <
// 0.02), so a radius that keeps the segment rule is small against the
// wavelength too.
double NecLargestElementDiameterMm(const YagiData& data) {
  const double wavelengthCm = WavelengthCm(data.Frequency);
  const auto largestFor = [&](double lengthCm) {
    const int fewest = OddAtLeast(lengthCm / (kMostSegmentWavelengths * wavelengthCm));
    return 2 * lengthCm * 10 / fewest / kLeastSegmentRadii;
  };
  double largest = std::min(largestFor(data.ReflectorLength), largestFor(data.RadiatorLength));
  for (int i = 1; i <= data.ElementCount - 2; ++i)
    largest = std::min(largest, largestFor(data.DirectorLength[i]));
  return largest;
}

std::optional<std::string> NecThinWireProblem(const YagiData& data, double elementDiameterMm) {
  // A wire a millionth of the wavelength thin is no tube anyone builds with,
  // and nearer zero the kernel's logarithms lose their digits.
  const double thinnest = WavelengthCm(data.Frequency) * 10 * 1e-6;
  if (!(elementDiameterMm >= thinnest))
    return "NEC-2 braucht hier mindestens " + RoundedForHint(thinnest, std::ceil) + " mm";
  const double largest = NecLargestElementDiameterMm(data);
  if (elementDiameterMm <= largest) return std::nullopt;
  return "NEC-2 erlaubt hier höchstens " + RoundedForHint(largest, std::floor) + " mm";
}

double StandingWaveRatio(double resistance, double reactance, double ohms) {
  const std::complex<double> z(resistance, reactance);
  const double gamma = std::abs((z - ohms) / (z + ohms));
  return gamma >= 1 ? INFINITY : (1 + gamma) / (1 - gamma);
}

}  // namespace antcalc
