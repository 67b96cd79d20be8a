#pragma once
// A key test event in a few words ("press 1", "hide 1", "5...", "restart"),
// for tests that compare what a test reported.

#include <string>

#include "core/session/KeyTest.h"

namespace orva::test {

inline std::string describe(const KeyTestEvent& e) {
  switch (e.kind) {
    case KeyTestEventKind::Press: return "press " + std::to_string(e.button);
    case KeyTestEventKind::Blink: return (e.shown ? "show " : "hide ") + std::to_string(e.button);
    case KeyTestEventKind::Countdown: return std::to_string(e.secondsLeft) + "...";
    case KeyTestEventKind::Restart: return "restart";
    case KeyTestEventKind::OtherBits: return "other " + std::to_string(e.bits);
  }
  return "?";
}

}  // namespace orva::test
