// The plot sheet of the committed nec2c run: every format drawn, its
// labels found in the PDF's text, the SVG rendered, the format chosen by
// the file name.
#include "print/yagi_plot_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "unit/yagi/yagi_fixtures.h"

namespace antcalc {
namespace {

using test::FixtureCurves;

// A file of its own for a test, removed after it.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& ending) {
    char name[] = "/tmp/antcalc-plot-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    std::remove(name);
    path = std::string(name) + ending;
  }
  ~TempFile() { std::remove(path.c_str()); }
  void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
};

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

bool Installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

constexpr const char* kTitle = "10-Element-Yagi für 145 MHz, Elementdurchmesser 10.3 mm";

TEST(PlotFormatOf, FollowsTheEnding) {
  EXPECT_EQ(PlotFormatOf("a.png"), PlotFormat::Png);
  EXPECT_EQ(PlotFormatOf("dir.x/A.SVG"), PlotFormat::Svg);
  EXPECT_EQ(PlotFormatOf("b.Pdf"), PlotFormat::Pdf);
  for (const char* refused : {"a.gif", "png", "a.png.txt", ".pd", ""})
    EXPECT_FALSE(PlotFormatOf(refused)) << refused;
}

TEST(DrawYagiPlot, ThePdfHoldsTheTitleAndEveryLabel) {
  if (!Installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::optional<YagiCurves> curves = FixtureCurves();
  ASSERT_TRUE(curves);
  const std::optional<std::string> pdf = DrawYagiPlot(*curves, kTitle, PlotFormat::Pdf);
  ASSERT_TRUE(pdf);
  ASSERT_EQ(pdf->rfind("%PDF-", 0), 0u);
  const TempFile file(".pdf");
  file.Write(*pdf);
  const std::string text = Output("pdftotext -layout " + file.path + " -");
  EXPECT_NE(Output("pdfinfo " + file.path).find("842 x 595 pts"), std::string::npos);
  for (const char* label :
       {kTitle, "Gewinn (dBi)", "Vor-Rück-Verhältnis (dB)", "SWR an 50 Ω", "Frequenz (MHz)",
        "E-Ebene", "H-Ebene", "Öffnungswinkel (-3 dB): 32°", "Öffnungswinkel (-3 dB): 35°",
        "Gewinn 13.22 dBi", "142", "148", "10 dBi", "330°"})
    EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
}

TEST(DrawYagiPlot, TheSvgRendersAndThePngIsASheet) {
  const std::optional<YagiCurves> curves = FixtureCurves();
  ASSERT_TRUE(curves);
  const std::optional<std::string> png = DrawYagiPlot(*curves, kTitle, PlotFormat::Png);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->rfind("\x89PNG\r\n\x1a\n", 0), 0u);
  // IHDR: width and height, big-endian, at bytes 16 and 20.
  const auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>((*png)[at]) << 24) |
           (static_cast<unsigned char>((*png)[at + 1]) << 16) |
           (static_cast<unsigned char>((*png)[at + 2]) << 8) |
           static_cast<unsigned char>((*png)[at + 3]);
  };
  EXPECT_EQ(word(16), 1684u);
  EXPECT_EQ(word(20), 1190u);
  const std::optional<std::string> svg = DrawYagiPlot(*curves, kTitle, PlotFormat::Svg);
  ASSERT_TRUE(svg);
  if (!Installed("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
  const TempFile file(".svg");
  file.Write(*svg);
  const std::string rendered = Output("rsvg-convert -f png " + file.path);
  EXPECT_EQ(rendered.rfind("\x89PNG\r\n\x1a\n", 0), 0u) << "rsvg-convert refused the SVG";
}

}  // namespace
}  // namespace antcalc
