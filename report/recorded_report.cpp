/*
 * Records each sink call as a Step and replays the steps in the same order onto another sink;
 * RecordReport runs the report builder into a fresh recording. Each step fills only the fields its
 * kind uses and leaves the rest at their defaults.
 */
#include "report/recorded_report.h"

namespace gunamela::report {

void RecordedReport::Clear() {
  // Nothing written before a clear can show.
  steps_.clear();
  // The clear is itself kept as the first step, so a replay also empties the sink it is replayed
  // into.
  steps_.push_back({Step::Kind::Clear, false, {}, {}, {}});
}

void RecordedReport::SetBold(bool on) { steps_.push_back({Step::Kind::Bold, on, {}, {}, {}}); }

void RecordedReport::SetColor(Rgb color) {
  steps_.push_back({Step::Kind::Color, false, color, {}, {}});
}

void RecordedReport::Insert(std::string_view text) {
  steps_.push_back({Step::Kind::Insert, false, {}, std::string(text), {}});
}

void RecordedReport::InsertPicture(std::string_view svg, std::string_view description) {
  // The description goes into the text field and the SVG into svg; ReplayInto passes them back in
  // the order InsertPicture takes them.
  steps_.push_back({Step::Kind::Picture, false, {}, std::string(description), std::string(svg)});
}

void RecordedReport::ReplayInto(RichTextSink& sink) const {
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Step::Kind::Clear:
        sink.Clear();
        break;
      case Step::Kind::Bold:
        sink.SetBold(step.bold);
        break;
      case Step::Kind::Color:
        sink.SetColor(step.color);
        break;
      case Step::Kind::Insert:
        sink.Insert(step.text);
        break;
      case Step::Kind::Picture:
        sink.InsertPicture(step.svg, step.text);
        break;
    }
  }
}

RecordedReport RecordReport(ReportKind kind, ReportEdition edition,
                            const pipeline::MatchResult& result) {
  RecordedReport recorded;
  BuildReport(kind, edition, result, recorded);
  return recorded;
}

}  // namespace gunamela::report
