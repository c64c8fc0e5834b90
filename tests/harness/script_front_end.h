// A front end that answers every wait for a key from a list of keys and keeps
// the screens and pictures it was shown: the program run without a terminal,
// for tests and for rendering the documentation's pictures.
#pragma once

#include <string_view>
#include <vector>

#include "console/front_end.h"

namespace antcalc {

// A script is typed text in UTF-8 with named keys in braces: {Enter} (also
// "\r"), {Esc}, {Bs}, {Break}, {F1}..{F12}, {Up}, {Down}, {Left}, {Right},
// {Home}, {End}, {PgUp}, {PgDn}, {Ins}, {Del}, {^A}..{^Z} for control keys.
// Throws std::invalid_argument for an unknown key name or a brace left open.
std::vector<KeyEvent> ParseKeyScript(std::string_view script);

// Thrown at a wait for a key when the script has no keys left.
struct ScriptExhausted {};

// A front end that answers waits from a list of keys and keeps the screens.
class ScriptFrontEnd : public FrontEnd {
 public:
  ScriptFrontEnd(std::vector<KeyEvent> keys, bool colors, std::vector<ScreenBuffer>* screens,
                 std::vector<Picture>* pictures = nullptr, int adapter = kCgaAdapter)
      : keys_(std::move(keys)),
        colors_(colors),
        screens_(screens),
        pictures_(pictures),
        adapter_(adapter) {}
  bool HasColors() override { return colors_; }
  KeyEvent WaitForKey(const ScreenBuffer& screen) override;
  void Present(const ScreenBuffer& screen) override;
  int DetectAdapter() override { return adapter_; }
  KeyEvent WaitForKeyOnPicture(const Picture& picture) override;

 private:
  KeyEvent NextKey();

  std::vector<KeyEvent> keys_;
  std::size_t next_ = 0;
  bool colors_;
  std::vector<ScreenBuffer>* screens_;
  std::vector<Picture>* pictures_;
  int adapter_;
};

}  // namespace antcalc
