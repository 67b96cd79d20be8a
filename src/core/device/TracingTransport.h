#pragma once
// A transport wrapper that reports every feature report crossing it, for
// --trace and for tests that check the exact bytes on the wire.

#include <functional>
#include <string>

#include "core/device/Transport.h"

namespace orva {

enum class TraceDirection {
  Sent,
  Received,
  SendRefused,     // the operating system refused to send the report
  ReceiveRefused,  // the operating system refused to fetch an answer
};
using TraceSink = std::function<void(TraceDirection, const FeatureReport&)>;

// "> 04 04 36 00 02 00 00 00" for a sent report, "< ..." for a received one;
// a refused one is marked so that it never reads as one that went through:
// "!> 04 05 00 00 00 00 00 00 (refused: not sent)", "!< (refused: nothing received)".
std::string formatTraceLine(TraceDirection direction, const FeatureReport& report);

class TracingTransport final : public Transport {
 public:
  TracingTransport(Transport& inner, TraceSink sink);

  std::vector<HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
  int countInterfaces() override { return inner_.countInterfaces(); }
  std::unique_ptr<HidConnection> open(const std::string& path, OpenError& error) override;

 private:
  Transport& inner_;
  TraceSink sink_;
};

}  // namespace orva
