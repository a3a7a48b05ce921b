// A report as the builder wrote it: the sink calls in order, kept so that a
// window, a printer or a file can be given the same report later.
#pragma once

#include <string>
#include <vector>

#include "report/report.h"

namespace gunamela::report {

class RecordedReport : public RichTextSink {
 public:
  void Clear() override;
  void SetBold(bool on) override;
  void SetColor(Rgb color) override;
  void Insert(std::string_view text) override;
  void InsertPicture(std::string_view svg, std::string_view description) override;

  // Makes the same calls on `sink`, in the same order.
  void ReplayInto(RichTextSink& sink) const;
  bool Empty() const { return steps_.empty(); }

 private:
  struct Step {
    enum class Kind { Clear, Bold, Color, Insert, Picture } kind = Kind::Insert;
    bool bold = false;
    Rgb color{};
    std::string text;  // the text, or a picture's description
    std::string svg;
  };
  std::vector<Step> steps_;
};

// One report of `result` as the builder writes it.
RecordedReport RecordReport(ReportKind kind, ReportEdition edition,
                            const pipeline::MatchResult& result);

}  // namespace gunamela::report
