/*
 * Wraps another transport so that every feature report set or fetched through a connection it
 * opens is handed to a sink with its direction and outcome, and turns such a pair into one trace
 * line. Enumeration goes straight through; each connection the inner transport opens is wrapped,
 * and each call is traced after it returns.
 */
#include "core/device/TracingTransport.h"

#include <cstdio>

namespace orva {

namespace {

class TracingConnection final : public HidConnection {
 public:
  TracingConnection(std::unique_ptr<HidConnection> inner, const TraceSink& sink)
      : inner_(std::move(inner)), sink_(sink) {}

  bool setFeature(const FeatureReport& report) override {
    // The traced copy carries kReportId in byte 0 whatever the caller left there; the inner
    // connection gets the report as given.
    FeatureReport sent = report;
    sent[0] = kReportId;
    const bool done = inner_->setFeature(report);
    sink_(done ? TraceDirection::Sent : TraceDirection::SendRefused, sent);
    return done;
  }

  bool getFeature(FeatureReport& report) override {
    const bool done = inner_->getFeature(report);
    // Traced even when the fetch fails; formatTraceLine then prints no bytes for it.
    sink_(done ? TraceDirection::Received : TraceDirection::ReceiveRefused, report);
    return done;
  }

  bool gone() const override { return inner_->gone(); }

 private:
  std::unique_ptr<HidConnection> inner_;
  TraceSink sink_;
};

}  // namespace

std::string formatTraceLine(TraceDirection direction, const FeatureReport& report) {
  if (direction == TraceDirection::ReceiveRefused) return "!< (refused: nothing received)";
  std::string line = direction == TraceDirection::Sent ? ">" : direction == TraceDirection::Received ? "<" : "!>";
  char hex[4];
  for (std::uint8_t byte : report) {
    std::snprintf(hex, sizeof hex, " %02X", byte);
    line += hex;
  }
  if (direction == TraceDirection::SendRefused) line += " (refused: not sent)";
  return line;
}

TracingTransport::TracingTransport(Transport& inner, TraceSink sink)
    : inner_(inner), sink_(std::move(sink)) {}

std::unique_ptr<HidConnection> TracingTransport::open(const std::string& path, OpenError& error) {
  auto connection = inner_.open(path, error);
  if (!connection) return nullptr;
  return std::make_unique<TracingConnection>(std::move(connection), sink_);
}

}  // namespace orva
