#include "yagi/yagi_nec.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace antcalc {

namespace {

constexpr int kSegments = 21;  // odd: the feed point is a segment's middle

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// A wire of `lengthCm` across the boom at `xCm`.
std::string WireCard(int tag, double xCm, double lengthCm, double radiusM) {
  const double x = xCm / 100, half = lengthCm / 200;
  return "GW " + std::to_string(tag) + " " + std::to_string(kSegments) + " " + Number(x) + " " +
         Number(-half) + " 0 " + Number(x) + " " + Number(half) + " 0 " + Number(radiusM) + "\n";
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
  deck += "EX 0 2 " + std::to_string(kSegments / 2 + 1) + " 0 1 0\n";
  deck +=
      "FR 0 " + std::to_string(kNecSweepSteps) + " 0 0 " + Number(low) + " " + Number(step) + "\n";
  deck += "RP 0 1 2 1000 90 0 0 180\n";
  deck += "EN\n";
  return deck;
}

namespace {

// Reads whitespace-separated numbers from `text` into `values`, the first
// `wholeCount` of them as whole numbers: false as soon as one is missing.
bool ReadNumbers(const std::string& text, std::initializer_list<double*> values, int wholeCount) {
  const char* at = text.c_str();
  int index = 0;
  for (double* value : values) {
    char* end = nullptr;
    if (index++ < wholeCount) {
      const long number = std::strtol(at, &end, 10);
      *value = static_cast<double>(number);
    } else {
      *value = std::strtod(at, &end);
    }
    if (end == at) return false;
    at = end;
  }
  return true;
}

}  // namespace

std::vector<NecPoint> ReadNecOutput(const std::string& output) {
  std::vector<NecPoint> points;
  NecPoint point;
  enum class Section { None, Input, Pattern } section = Section::None;
  int patternLines = 0;
  for (std::size_t start = 0; start < output.size();) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (line.find("FREQUENCY=") != std::string::npos ||
        line.find("FREQUENCY :") != std::string::npos) {
      const std::size_t at = line.find_first_of("0123456789", line.find("FREQUENCY"));
      if (at != std::string::npos) point.frequencyMhz = std::strtod(line.c_str() + at, nullptr);
    }
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      section = Section::Input;
      continue;
    }
    if (line.find("RADIATION PATTERNS") != std::string::npos) {
      section = Section::Pattern;
      patternLines = 0;
      continue;
    }
    if (section == Section::Input) {
      // TAG SEG V(re im) I(re im) Z(re im) Y(re im) POWER
      double tag = 0, segment = 0;
      double v[2], c[2], z[2];
      if (ReadNumbers(line, {&tag, &segment, &v[0], &v[1], &c[0], &c[1], &z[0], &z[1]}, 2)) {
        point.resistance = z[0];
        point.reactance = z[1];
        section = Section::None;
      }
    } else if (section == Section::Pattern) {
      // THETA PHI VERT HOR TOTAL (dB) ...
      double theta = 0, phi = 0, vertical = 0, horizontal = 0, total = 0;
      if (ReadNumbers(line, {&theta, &phi, &vertical, &horizontal, &total}, 0)) {
        if (std::fabs(phi) < 1)
          point.forwardGainDbi = total;
        else
          point.backwardGainDbi = total;
        if (++patternLines == 2) {
          points.push_back(point);
          section = Section::None;
        }
      }
    }
  }
  return points;
}

double StandingWaveRatio(double resistance, double reactance, double ohms) {
  const std::complex<double> z(resistance, reactance);
  const double gamma = std::abs((z - ohms) / (z + ohms));
  return gamma >= 1 ? INFINITY : (1 + gamma) / (1 - gamma);
}

}  // namespace antcalc
