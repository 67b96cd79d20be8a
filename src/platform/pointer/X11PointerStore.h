#pragma once
// The X server's own pointer control, which has the acceleration and
// nothing else: this store holds the precision only.
//
// Precision on ↔ acceleration 2/1 above a threshold of 6 pixels; off ↔
// acceleration 1/1 (the threshold stays as it was). Read back, any
// acceleration above 1 is on.
//
// Not used on Wayland: XWayland's pointer control does not reach the
// compositor.

#include <memory>
#include <string>

#include "platform/pointer/PointerStore.h"

struct _XDisplay;

namespace orva {

class X11PointerStore final : public PointerStore {
 public:
  // The store on its own connection to `display` (nullptr: $DISPLAY); null
  // with `why` set on a Wayland session or when no X server answers.
  static std::unique_ptr<X11PointerStore> open(std::string& why, const char* display = nullptr);
  ~X11PointerStore() override;
  X11PointerStore(const X11PointerStore&) = delete;
  X11PointerStore& operator=(const X11PointerStore&) = delete;

  std::string name() const override { return "the X server"; }
  // Nothing once the connection broke.
  StoredPointerValues read() override;
  // Failed when the server refused the values or the connection broke.
  std::array<std::optional<SettingOutcome>, 4> write(const StoredPointerValues& values) override;

 private:
  explicit X11PointerStore(_XDisplay* display);

  _XDisplay* display_;
  bool broken_ = false;  // the server went away: no more requests
};

}  // namespace orva
