// What the dish calculator's screen tests share: the keys that open it and
// type a pass's values, and which question a screen is waiting at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/program_run.h"

namespace antcalc::test {

// Menu choice 1 and the key that closes the opening diagram.
inline constexpr std::string_view kOpenCalculator = "1\r ";

inline std::string Values(std::string_view diameter, std::string_view focalLength,
                          std::string_view frequency) {
  return std::string(diameter) + "\r" + std::string(focalLength) + "\r" + std::string(frequency) +
         "\r";
}

inline constexpr std::string_view kDiameterPrompt =
    "Durchmesser des Reflektors in Meter (max. 2.5 m): ";
inline constexpr std::string_view kFocalLengthPrompt = "Brennweite des Reflektors  in Meter: ";
inline constexpr std::string_view kFrequencyPrompt = "Welche Arbeits-Frequenz (MHz)? ";
inline constexpr std::string_view kChoicePrompt =
    "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? ";
inline constexpr std::string_view kGraphicQuestion = "      Grafische Darstellung (J/N)?        ";
inline constexpr std::string_view kGainQuestion = " Soll der Gewinn berechnet werden (J/N) ? ";
inline constexpr std::string_view kGainScreenQuestion = "    Noch eine Berechnung (J/N)?     ";
inline constexpr std::string_view kClosingQuestion = "  Noch eine Berechnung (J/N)?  ";

inline int CursorColumnOf(const ScreenBuffer& screen) {
  return screen.cursorColumn + 1;
}
inline int CursorRowOf(const ScreenBuffer& screen) {
  return screen.cursorRow + 1;
}

// The question a screen waits at, told by the cursor and the text before it;
// empty for any other wait (such as the diagram's).
inline std::string QuestionOf(const ScreenBuffer& screen) {
  int column = CursorColumnOf(screen);
  int row = CursorRowOf(screen);
  auto shows = [&](int atColumn, int atRow, std::string_view text) {
    return row == atRow && TextAt(screen, atColumn, atRow, static_cast<int>(text.size())) == text;
  };
  if (shows(10, 5, kDiameterPrompt) && column >= 60) return "diameter";
  if (shows(10, 6, kFocalLengthPrompt) && column >= 47) return "focal length";
  if (shows(10, 7, kFrequencyPrompt) && column >= 41) return "frequency";
  if (shows(10, 8, kChoicePrompt) && column >= 64) return "output";
  if (shows(19, 25, kGraphicQuestion) && column == 61) return "graphic";
  if (shows(19, 25, kGainQuestion) && column == 61) return "gain";
  if (shows(22, 25, kGainScreenQuestion) && column == 58) return "gain screen further";
  if (shows(25, 10, kClosingQuestion) && column == 56) return "closing box";
  if (shows(29, 10, " Programm beenden ? ") && column == 49) return "end program";
  if (shows(26, 12, "Gib bitte die Ziffer ein : ") && column >= 53) return "menu";
  return "";
}

// The questions of a run in the order they were asked; a question that waits
// for several keys in a row counts once.
inline std::vector<std::string> QuestionsAsked(const ProgramRun& run) {
  std::vector<std::string> asked;
  for (const ScreenBuffer& screen : run.screens) {
    std::string question = QuestionOf(screen);
    if (!question.empty() && (asked.empty() || asked.back() != question)) asked.push_back(question);
  }
  return asked;
}

}  // namespace antcalc::test
