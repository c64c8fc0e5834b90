#include "diagram_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "harness/fake_terminal.h"
#include "spread.h"

namespace antcalc::bench {
namespace {

using Clock = std::chrono::steady_clock;
using harness::FakeTerminal;

constexpr int kRuns = 10;
constexpr int kGiveUpMs = 5000;
constexpr int kQuietMs = 100;  // silence after which the cell drawing counts as sent
constexpr int kDrainMs = 30;   // silence before the key: the screen before it is sent
// 80 x 25 cells on the pixel sizes a terminal gives through the window-size
// ioctl: xterm's default font (6 x 13), a common one (10 x 20), a large one
// (16 x 32), and the text areas of a large and of a 4K screen.
constexpr harness::PtySize kWindows[] = {{80, 25, 480, 325},
                                         {80, 25, 800, 520},
                                         {80, 25, 1280, 800},
                                         {80, 25, 1600, 1040},
                                         {80, 25, 2400, 1560}};
constexpr double kTargetMs = 30;

// Larger pictures may take longer; the common sizes must be near the floor.
double TargetMsFor(const harness::PtySize& window) {
  if (window.pixelWidth == 800) return 5;
  if (window.pixelWidth == 1600) return 12;
  if (window.pixelWidth == 2400) return 25;
  return kTargetMs;
}
constexpr std::size_t kTargetBytes = 60 * 1024;

enum class Way { Sixel, Kitty, Cells };

struct WayCase {
  const char* name;
  harness::TerminalAnswers (*answers)();
  Way way;
};

const WayCase kWays[] = {
    {"sixel (xterm 379)", harness::Xterm379Vt340, Way::Sixel},
    {"kitty (kitty 0.26.5)", harness::Kitty0265, Way::Kitty},
    {"cells (tmux)", harness::Tmux, Way::Cells},
    // Asked once, at the first diagram, for at most 400 ms.
    {"cells (silent)", harness::SilentTerminal, Way::Cells},
};

// How to reach a diagram from the main menu: the screens with the keys
// typed at each, the last key opening the diagram.
struct Step {
  const char* shows;
  const char* keys;
};

struct DiagramCase {
  const char* name;
  std::vector<Step> steps;
};

const DiagramCase kDiagrams[] = {
    {"dish", {{"Gib bitte die Ziffer ein : ", "1"}, {"Gib bitte die Ziffer ein : 1", "\r"}}},
    {"yagi",
     {{"Gib bitte die Ziffer ein : ", "2\r"},
      {"Konstruktions-Voraussetzungen", "x"},
      {"Welche Mitten-Frequenz (MHz):", "145\r"},
      {"Wieviel Elemente ( 3 - 15 ) :", "10\r"},
      {" Grafische Darstellung ? ", "j"}}},
};

struct DiagramRun {
  bool ok = false;
  bool stillShown = false;  // the diagram still up after the lingering time
  long peakKb = 0;          // the program's peak resident memory once the diagram was sent
  double ms = 0;
  std::size_t bytes = 0;       // everything from the key to the diagram's end
  std::size_t imageBytes = 0;  // of which the image
  int width = 0, height = 0;   // the image's pixels
};

// VmHWM of a running process, in KB.
long PeakKb(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, file))
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  std::fclose(file);
  return kb;
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Sixel raster attributes: "Pan;Pad;Ph;Pv right after the 'q'.
void SixelSize(std::string_view image, int& width, int& height) {
  const std::size_t q = image.find('q');
  if (q == std::string_view::npos || image.substr(q + 1, 1) != "\"") return;
  int aspectNumerator = 0, aspectDenominator = 0;
  const std::string attributes(image.substr(q + 2, 32));
  std::sscanf(attributes.c_str(), "%d;%d;%d;%d", &aspectNumerator, &aspectDenominator, &width,
              &height);
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : c == '/' ? 63 : 0;
}

// The PNG's width and height from the IHDR at bytes 16..23 of the first
// chunk's payload.
void KittySize(std::string_view image, int& width, int& height) {
  const std::size_t semicolon = image.find(';');
  if (semicolon == std::string_view::npos || image.size() < semicolon + 33) return;
  std::string png;
  const std::string_view digits = image.substr(semicolon + 1, 32);
  for (std::size_t i = 0; i + 3 < digits.size(); i += 4) {
    const int v = Base64Value(digits[i]) << 18 | Base64Value(digits[i + 1]) << 12 |
                  Base64Value(digits[i + 2]) << 6 | Base64Value(digits[i + 3]);
    png += static_cast<char>(v >> 16);
    png += static_cast<char>((v >> 8) & 255);
    png += static_cast<char>(v & 255);
  }
  auto number = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  width = number(16);
  height = number(20);
}

// Sends the keys that lead to the diagram, all but the last; each after its
// screen is shown and the program has gone quiet.
bool ReachDiagram(FakeTerminal& t, const DiagramCase& diagram) {
  for (std::size_t i = 0; i < diagram.steps.size(); ++i) {
    const Step& step = diagram.steps[i];
    const bool shown = harness::ReadUntil(t, kGiveUpMs, [&](const FakeTerminal& f) {
      return f.screen.Idle() && harness::ScreenShows(f.screen, step.shows);
    });
    if (!shown) return false;
    std::size_t size = 0;
    do {
      size = t.output.size();
    } while (harness::ReadOutput(t, kDrainMs) && t.output.size() != size);
    if (i + 1 < diagram.steps.size()) harness::Type(t.session, step.keys);
  }
  return true;
}

// One run from the menu to the diagram; with `lingerMs`, the program is
// watched that much longer, for replies that arrive late.
DiagramRun RunOnce(const DiagramCase& diagram, const WayCase& way, const harness::PtySize& window,
                   int delayMs = 0, int lingerMs = 0) {
  DiagramRun run;
  harness::TerminalAnswers answers = way.answers();
  answers.delayMs = delayMs;
  FakeTerminal t = harness::StartOnFakeTerminal(ANTCALC_BINARY, answers, window);
  if (!ReachDiagram(t, diagram)) {
    harness::Finish(t.session);
    return run;
  }
  const std::size_t keyAt = t.output.size();
  const auto start = Clock::now();
  harness::Type(t.session, diagram.steps.back().keys);
  Clock::time_point end{};
  harness::ByteSpan image;
  bool done = false;
  while (!done && MillisecondsBetween(start, Clock::now()) < kGiveUpMs) {
    if (!harness::ReadOutput(t, 50)) break;
    const auto now = Clock::now();
    switch (way.way) {
      case Way::Sixel:
        image = harness::FindSixelImage(t.output, keyAt);
        done = image.Complete();
        break;
      case Way::Kitty:
        image = harness::FindKittyImage(t.output, keyAt);
        done = image.Complete();
        break;
      case Way::Cells:
        done = t.screen.Idle() && harness::BrailleCells(t.screen) > 100;
        break;
    }
    if (done) end = now;
  }
  if (done && way.way == Way::Cells) {
    // Sent once nothing more comes; the time is that of the last bytes.
    std::size_t size = t.output.size();
    while (harness::ReadOutput(t, kQuietMs) && t.output.size() != size) {
      size = t.output.size();
      end = Clock::now();
    }
  }
  if (done) {
    run.ok = true;
    run.ms = MillisecondsBetween(start, end);
    run.bytes = (image.Complete() ? image.end : t.output.size()) - keyAt;
    if (image.Complete()) {
      const std::string_view bytes(t.output.data() + image.begin, image.end - image.begin);
      run.imageBytes = bytes.size();
      if (way.way == Way::Sixel) SixelSize(bytes, run.width, run.height);
      if (way.way == Way::Kitty) KittySize(bytes, run.width, run.height);
    }
  }
  run.peakKb = PeakKb(t.session.pid);
  if (done && lingerMs > 0) {
    const auto lingerStart = Clock::now();
    while (MillisecondsBetween(lingerStart, Clock::now()) < lingerMs &&
           harness::ReadOutput(t, 20)) {
    }
    // A reply taken for a key would have closed the diagram.
    run.stillShown = harness::BrailleCells(t.screen) > 100 ||
                     harness::FindKittyImage(t.output, keyAt).Complete();
  }
  harness::Finish(t.session);
  return run;
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// One session that shows both diagrams as kitty images on a 4K text area:
// the dish diagram, a pass, back to the menu, the Yagi diagram. The peak
// resident memory of the program once both were sent, in KB.
long SessionPeakKb() {
  const harness::PtySize window{80, 25, 2400, 1560};
  FakeTerminal t = harness::StartOnFakeTerminal(ANTCALC_BINARY, harness::Kitty0265(), window);
  const auto imageSent = [&](std::size_t from) {
    return harness::ReadUntil(t, kGiveUpMs, [from](const FakeTerminal& f) {
      return harness::FindKittyImage(f.output, from).Complete();
    });
  };
  const DiagramCase toYagi{"to the Yagi diagram",
                           {{"Durchmesser des Reflektors", "1\r1\r1296\rS\r"},
                            {"Soll der Gewinn berechnet werden", "n"},
                            {"Grafische Darstellung (J/N)?", "n"},
                            {"Noch eine Berechnung (J/N)?", "n"},
                            {"Programm beenden ?", "n"},
                            {"Gib bitte die Ziffer ein : ", "2\r"},
                            {"Konstruktions-Voraussetzungen", "x"},
                            {"Welche Mitten-Frequenz (MHz):", "145\r10\r"},
                            {" Grafische Darstellung ? ", "j"}}};
  long peak = 0;
  bool ok = harness::ReadUntil(t, kGiveUpMs, [](const FakeTerminal& f) {
    return f.screen.Idle() && harness::ScreenShows(f.screen, "Gib bitte die Ziffer ein : ");
  });
  std::size_t from = t.output.size();
  if (ok) harness::Type(t.session, "1\r");
  ok = ok && imageSent(from);
  if (ok) harness::Type(t.session, "x");
  ok = ok && ReachDiagram(t, toYagi);
  from = t.output.size();
  if (ok) harness::Type(t.session, "j");
  if (ok && imageSent(from)) peak = PeakKb(t.session.pid);
  harness::Finish(t.session);
  return peak;
}

// A terminal over a slow link answers within the program's wait; a very
// slow one after it, when the diagram is already drawn in cells: its
// replies must not count as keys.
bool RunSlowTerminals() {
  constexpr int kLinkMs = 150, kLateMs = 600, kLingerMs = 500;
  const harness::PtySize& window = kWindows[1];  // 800 x 520
  std::printf(
      "\nterminals that answer slowly, dish diagram at 800 x 520, %d runs each, key to\n"
      "its last byte\n\n",
      kRuns);
  bool allMet = true;
  struct Slow {
    const char* name;
    WayCase way;
    int delayMs;
    double targetMs;
  };
  const Slow cases[] = {
      {"kitty over a 150 ms link, two round trips",
       {"kitty", harness::Kitty0265, Way::Kitty},
       kLinkMs,
       2 * kLinkMs + 30.0},
      {"replies after 600 ms, later than the wait",
       {"late", harness::Kitty0265, Way::Cells},
       kLateMs,
       450},
  };
  for (const Slow& slow : cases) {
    std::vector<double> ms;
    bool shown = true;
    for (int i = 0; i < kRuns; ++i) {
      const DiagramRun run = RunOnce(kDiagrams[0], slow.way, window, slow.delayMs, kLingerMs);
      if (!run.ok) {
        std::fprintf(stderr, "the diagram did not arrive (%s, run %d)\n", slow.name, i + 1);
        return false;
      }
      ms.push_back(run.ms);
      shown = shown && run.stillShown;
    }
    const Spread spread = SpreadOf(ms);
    const bool met = spread.median <= slow.targetMs && shown;
    allMet = allMet && met;
    std::printf("  %-42s %6.1f ms (%.1f to %.1f), at most %.0f, %s: %s\n", slow.name, spread.median,
                spread.min, spread.max, slow.targetMs, shown ? "stays up" : "CLOSED BY THE REPLIES",
                Verdict(met));
  }
  return allMet;
}

}  // namespace

bool RunDiagramBench() {
  std::printf(
      "\ndiagrams on the pty, 80 x 25 cells, %d runs each, from the key that opens the\n"
      "diagram (the terminal is asked at that first diagram) to its last byte\n\n",
      kRuns);
  std::printf("%-5s %-21s %-9s %9s %7s %7s %7s %8s %8s  %-15s %s\n", "", "shown as", "pixels",
              "median", "min", "max", "target", "bytes", "peak KB", "picture", "");
  bool allMet = true;
  for (const DiagramCase& diagram : kDiagrams) {
    for (const WayCase& way : kWays) {
      for (const harness::PtySize& window : kWindows) {
        // The cells do not depend on the pixels.
        if (way.way == Way::Cells && &window != &kWindows[0]) continue;
        const std::string pixels =
            std::to_string(window.pixelWidth) + "x" + std::to_string(window.pixelHeight);
        const bool silent = way.answers().replies.empty();
        const double target = silent ? 450 : way.way == Way::Cells ? 5 : TargetMsFor(window);
        std::vector<double> ms;
        DiagramRun first;
        for (int i = 0; i < kRuns; ++i) {
          const DiagramRun run = RunOnce(diagram, way, window);
          if (!run.ok) {
            std::fprintf(stderr, "the %s diagram did not arrive as %s (run %d)\n", diagram.name,
                         way.name, i + 1);
            return false;
          }
          if (i == 0) first = run;
          ms.push_back(run.ms);
        }
        const Spread spread = SpreadOf(ms);
        const bool met = spread.median <= target && first.bytes <= kTargetBytes;
        allMet = allMet && met;
        std::string picture = way.way == Way::Cells ? "80 x 25 cells"
                                                    : std::to_string(first.width) + " x " +
                                                          std::to_string(first.height) + " px";
        std::printf("%-5s %-21s %-9s %6.2f ms %7.2f %7.2f %7.0f %8zu %8ld  %-15s %s\n",
                    diagram.name, way.name, way.way == Way::Cells ? "-" : pixels.c_str(),
                    spread.median, spread.min, spread.max, target, first.bytes, first.peakKb,
                    picture.c_str(), Verdict(met));
      }
    }
  }
  std::printf("  targets: the time beside each, and at most %zu bytes (60 KB) each: %s\n",
              kTargetBytes, Verdict(allMet));
  RunSlowTerminals();
  const long peak = SessionPeakKb();
  std::printf(
      "\npeak memory of a session with both diagrams as kitty images at 2400 x 1560:\n"
      "  %ld KB, target at most 8192 KB: %s\n",
      peak, Verdict(peak > 0 && peak <= 8192));
  return true;
}

}  // namespace antcalc::bench
