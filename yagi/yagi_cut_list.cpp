#include "yagi/yagi_cut_list.h"

#include <cmath>

namespace antcalc {

double ToHalfMillimetre(double mm) {
  return std::floor(mm * 2 + 0.5) / 2;
}

double ThroughBoomHoleMm(double tubeMm, bool sleeved) {
  // A drill a tenth of a millimetre finer would not take the tube.
  const double widthMm = sleeved ? tubeMm + 2 * kSleeveWallMm : tubeMm + 0.5;
  return std::ceil(widthMm * 10 - 1e-9) / 10;
}

CutList MakeCutList(const YagiData& data, const CutListInput& input) {
  const bool through = input.mount == ElementMount::ThroughBoom;
  CutList list{input.overhangMm,
               0,
               input.mount,
               {},
               through && input.sleevedRadiator,
               through && input.sleevedElements};
  // The design's lengths and spacings in cm: the reflector first, each
  // further element's spacing from the one behind it.
  struct Design {
    std::string name;
    double lengthCm, spacingCm;
  };
  std::vector<Design> design{{"R", data.ReflectorLength, 0},
                             {"S", data.RadiatorLength, data.ReflectorSpacing}};
  for (int i = 1; i <= data.ElementCount - 2; ++i)
    design.push_back({"D" + std::to_string(i), data.DirectorLength[i], data.DirectorSpacing[i]});
  const auto holeOf = [&](bool sleeved) {
    if (input.mount == ElementMount::AboveBoom) return 0.0;
    if (through) return ThroughBoomHoleMm(input.elementDiameterMm, sleeved);
    return std::ceil(input.elementDiameterMm * 10 - 1e-9) / 10;
  };
  double fromRearCm = 0;
  for (std::size_t i = 0; i < design.size(); ++i) {
    fromRearCm += design[i].spacingCm;
    double lengthMm = design[i].lengthCm * 10;
    if (i < input.lengthMm.size() && input.lengthMm[i]) lengthMm = *input.lengthMm[i];
    if (i < input.correctionMm.size()) lengthMm += input.correctionMm[i];
    list.elements.push_back({design[i].name, design[i].lengthCm * 10, ToHalfMillimetre(lengthMm),
                             ToHalfMillimetre(input.overhangMm + fromRearCm * 10),
                             holeOf(i == 1 ? input.sleevedRadiator : input.sleevedElements)});
  }
  list.boomLengthMm = ToHalfMillimetre(2 * input.overhangMm + data.BoomLength * 10);
  return list;
}

}  // namespace antcalc
