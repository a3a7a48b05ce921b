/*
 * Writes the guna report and the four rashi and nakshatra information reports of a match as a
 * fixed sequence of bold, colour and text calls on a RichTextSink. BuildReport picks the report by
 * kind and wraps the sink in a Writer. In the Saved edition the Writer clears the sink first and
 * puts the site line after each block. The guna report lists both people, the summary and verdict,
 * and one block per kuta, with the traditions section in the Saved edition only. Every report ends
 * with the About paragraph, and lines end in CR LF, a blank line being two of them.
 */
#include "report/report.h"

#include "reference/fields.h"

#include <array>
#include <functional>

namespace gunamela::report {

namespace {

using pipeline::BirthDetails;
using pipeline::MatchResult;

constexpr std::string_view kCrLf = "\r\n";
// Ends a line and leaves one empty line after it.
constexpr std::string_view kBlank = "\r\n\r\n";

constexpr std::string_view kAbout =
    "Gunamela matches two horoscopes by the Ashta-Kuta guna milan of Vedic astrology. From each "
    "person's date, time and place of birth it computes the sidereal Moon with its own lunar "
    "theory and the Lahiri ayanamsa, finds the Moon sign (rashi) and birth star (nakshatra), and "
    "scores the eight kutas - Varna, Vasya, Tara, Yoni, Graha Maitri, Gana, Rashi and Nadi - for "
    "at most 36 points. The points describe traditional compatibility; they are a guide for "
    "reflection and conversation, not a verdict on two people's future together.";

// The colour of a kuta's two "belongs to" lines, in KutaKind order.
constexpr std::array<Rgb, matching::kKutaCount> kKutaColors = {
    colors::kNavy,   colors::kGreen,   colors::kMaroon, colors::kPurple,
    colors::kMaroon, colors::kMagenta, colors::kBlue,   colors::kGrey};

// A report is a fixed sequence of steps on the sink; Saved adds the site
// lines and starts by clearing.
class Writer {
 public:
  // Only the Saved edition turns on the clear and site-line steps; any other edition writes the
  // same text without them.
  Writer(RichTextSink& sink, ReportEdition edition)
      : sink_(sink), saved_(edition == ReportEdition::Saved) {}

  bool Saved() const { return saved_; }
  // Each call returns the writer, so one line's format and text can be chained.
  Writer& Picture(std::string_view svg, std::string_view description) {
    sink_.InsertPicture(svg, description);
    return *this;
  }
  void ClearIfSaved() {
    if (saved_) sink_.Clear();
  }
  void SiteLineIfSaved() {
    if (saved_) sink_.Insert(SiteLine());
  }
  Writer& Bold(bool on) {
    sink_.SetBold(on);
    return *this;
  }
  Writer& Color(Rgb color) {
    sink_.SetColor(color);
    return *this;
  }
  Writer& Text(std::string_view text) {
    sink_.Insert(text);
    return *this;
  }

 private:
  RichTextSink& sink_;
  bool saved_;
};

// The person's name, or "The boy" / "The girl" where there is none (a match
// opened from a saved reading has no birth details).
std::string NameOf(const BirthDetails& d, pipeline::Person who) {
  if (!d.Name.empty()) return d.Name;
  return who == pipeline::Person::Boy ? "The boy" : "The girl";
}

void PersonBlock(Writer& w, const BirthDetails& d, pipeline::Person who) {
  // Bold is switched off first because the heading written before this block is bold.
  w.Bold(false).Text("Name: " + NameOf(d, who)).Text(kCrLf);
  // An empty year marks birth details that hold names only, so no date, time or place lines are
  // written.
  if (d.YearText.empty()) {
    w.Text(kReadingHoldsNamesOnly).Text(kBlank);
  } else {
    w.Text("Date of Birth: " + d.MonthText + " " + d.DayText + ", " + d.YearText).Text(kCrLf);
    // Hour, minute and second are printed without padding: 7, 5 and 0 give 7:5:0.
    w.Text("Time of Birth: " + std::to_string(d.Hour) + ":" + std::to_string(d.Minute) + ":" +
           std::to_string(d.Second))
        .Text(kCrLf);
    w.Text("Place of Birth: " + d.Place).Text(kBlank);
  }
  w.SiteLineIfSaved();
}

// What the saved guna report adds after the eight kutas: the classical
// exceptions to the Nadi and Bhakoot doshas, the ten poruthams of the Tamil
// school and Manglik dosha, each when it was worked out. None changes a
// point of the kutas.
void TraditionsSection(Writer& w, const MatchResult& r) {
  // Each heading is bold red on its own line, then the format goes back to plain black so the
  // lines under it are not bold.
  auto heading = [&w](std::string_view text) {
    w.Bold(true).Color(colors::kRed).Text(text).Text(kCrLf);
    w.Bold(false).Color(colors::kBlack);
  };
  if (r.Exceptions) {
    heading("Nadi And Bhakoot Doshas");
    for (const auto& dosha : r.Exceptions->doshas) w.Text(dosha.text).Text(kCrLf);
    w.Text("These do not change the points above.").Text(kBlank);
    w.SiteLineIfSaved();
  }
  if (r.Porutham) {
    const auto& p = *r.Porutham;
    heading("Porutham: The Ten Poruthams Of The Tamil School");
    for (const auto& row : p.poruthams) {
      std::string line(row.Name());
      line += ": ";
      line += matching::Name(row.grade);
      if (row.essential) line += " (essential)";
      line += ", " + row.reason;
      w.Text(line).Text(kCrLf);
    }
    std::string rules;
    // Rule names are joined by a comma and a space, with none before the first: a, b and c give
    // "a, b, c".
    for (const auto& name : p.rules) rules += (rules.empty() ? "" : ", ") + name;
    w.Text(std::to_string(p.count) + " of 10 present: " + std::string(matching::Name(p.verdict)) +
           " (" + p.verdict_reason + "). Rules: " + rules + ".")
        .Text(kBlank);
    w.SiteLineIfSaved();
  }
  if (r.Manglik) {
    const auto& m = *r.Manglik;
    heading("Manglik Dosha");
    // Each tuple holds pointers into the Manglik result, so one loop writes both charts; the boy's
    // is "Your Chart" and the girl's "Your Partner's Chart".
    for (const auto& [title, lines, svg, who] :
         {std::tuple{"Your Chart", &m.boy, &m.boy_chart_svg, pipeline::Person::Boy},
          std::tuple{"Your Partner's Chart", &m.girl, &m.girl_chart_svg, pipeline::Person::Girl}}) {
      const std::string name =
          NameOf(who == pipeline::Person::Boy ? r.BoyDetails : r.GirlDetails, who);
      w.Bold(true).Text(std::string(title) + " (" + name + ")").Text(kCrLf);
      w.Bold(false);
      // A chart picture goes in only when its SVG text is not empty; its description names the
      // chart style and the person.
      if (!svg->empty()) w.Picture(*svg, m.chart_style + " birth chart of " + name);
      for (const auto& line : *lines) w.Text(line).Text(kCrLf);
    }
    w.Bold(true).Text(m.couple).Text(kBlank);
    w.Bold(false);
    w.SiteLineIfSaved();
  }
}

void GunaReport(Writer& w, const MatchResult& r) {
  // In the Saved edition the sink is cleared first, so the report replaces whatever the sink held.
  w.ClearIfSaved();
  w.Bold(true).Text("Your Details:").Text(kCrLf);
  PersonBlock(w, r.BoyDetails, pipeline::Person::Boy);
  w.Bold(true).Text("Your Partner's Details:").Text(kCrLf);
  PersonBlock(w, r.GirlDetails, pipeline::Person::Girl);
  // Summary and verdict are bold blue; bold is turned off after them, but the colour stays blue
  // until the first kuta sets red.
  w.Bold(true).Color(colors::kBlue).Text(r.Summary).Text(kCrLf);
  w.Bold(true).Color(colors::kBlue).Text(r.Verdict).Text(kBlank);
  w.Bold(false);
  w.SiteLineIfSaved();
  // kKutaColors is read with the same index as r.Kutas, so r.Kutas must hold at most kKutaCount
  // entries in KutaKind order.
  for (std::size_t k = 0; k < r.Kutas.size(); ++k) {
    const auto& kuta = r.Kutas[k];
    const std::string name(matching::Name(kuta.Kuta));
    w.Bold(true).Color(colors::kRed).Text("Guna: " + name + " Kuta").Text(kCrLf);
    w.Bold(false)
        .Color(colors::kRed)
        .Text("Maximum Points: " + std::to_string(kuta.MaxPoints))
        .Text(kCrLf);
    // A kuta without points shows "Points Obtained: " with nothing after it.
    w.Color(colors::kRed).Text("Points Obtained: " + kuta.Points.value_or("")).Text(kCrLf);
    w.Color(colors::kRed).Text("Area of Life: " + kuta.AreaOfLife).Text(kCrLf);
    // Both "belongs to" lines take the kuta's own colour from kKutaColors, so the first kuta's
    // lines are navy.
    w.Color(kKutaColors[k])
        .Text(NameOf(r.BoyDetails, pipeline::Person::Boy) + " belongs to " + kuta.BoyAttribute +
              " " + name)
        .Text(kCrLf);
    w.Color(kKutaColors[k])
        .Text(NameOf(r.GirlDetails, pipeline::Person::Girl) + " belongs to " + kuta.GirlAttribute +
              " " + name)
        .Text(kCrLf);
    w.Bold(true).Color(colors::kTeal).Text("Significance Of " + name + " Kuta").Text(kCrLf);
    w.Bold(false).Color(colors::kBlack).Text(kuta.Significance).Text(kBlank);
    w.SiteLineIfSaved();
  }
  // The traditions section comes only in the Saved edition, after the last kuta and before the
  // About heading.
  if (w.Saved()) TraditionsSection(w, r);
  w.Bold(true).Color(colors::kRed).Text("About Gunamela v1.0").Text(kCrLf);
  // The About paragraph closes the report, with no site line after it.
  w.Bold(false).Text(AboutParagraph());
}

// A record's page: the heading field first (or the page's caption when no
// record matched), then every field as the report labels and orders them.
void InformationReport(Writer& w, std::string_view title, const std::string& name,
                       const std::vector<reference::LabelledValue>& rows,
                       std::string_view missing_heading, bool has_record) {
  w.ClearIfSaved();
  // Title and name share one line: the title ends in "of " and the name follows it.
  w.Bold(true).Color(colors::kBlue).Text(title);
  w.Bold(false).Color(colors::kBlack).Text(name).Text(kBlank);
  w.SiteLineIfSaved();
  bool first = true;
  for (const auto& row : rows) {
    w.Bold(true).Color(colors::kBlue).Text(row.label);
    w.Bold(false)
        .Color(colors::kBlack)
        .Text(first && !has_record ? missing_heading : row.value)
        .Text(kBlank);
    w.SiteLineIfSaved();
    first = false;
  }
  w.Bold(true).Color(colors::kBlue).Text("About Gunamela v1.0").Text(kCrLf);
  w.Bold(false).Color(colors::kBlack).Text(AboutParagraph());
}

template <typename Record>
void RecordReport(Writer& w, std::string_view title, const BirthDetails& person,
                  pipeline::Person who, const std::optional<Record>& record,
                  std::string_view missing_heading) {
  // A missing record becomes a default-constructed Record, so every field label still comes out in
  // order, with values taken from that default.
  const Record r = record.value_or(Record{});
  InformationReport(w, title, NameOf(person, who),
                    reference::LabelledFields(r, reference::FieldLabels::Report), missing_heading,
                    record.has_value());
}

}  // namespace

// Ends with CR LF twice, so the next block starts after an empty line.
std::string SiteLine() { return "Report Generated By " + std::string(kSiteAddress) + "\r\n\r\n"; }

std::string_view AboutParagraph() { return kAbout; }

void BuildReport(ReportKind kind, ReportEdition edition, const MatchResult& result,
                 RichTextSink& sink) {
  // The screen edition exists for the guna report only.
  if (edition == ReportEdition::Screen && kind != ReportKind::Guna) return;
  Writer w(sink, edition);
  // The four information reports share one path and differ only in title, person, record and the
  // heading shown for a missing record.
  switch (kind) {
    case ReportKind::Guna:
      GunaReport(w, result);
      break;
    case ReportKind::BoyRashi:
      RecordReport(w, "Rashi Information of ", result.BoyDetails, pipeline::Person::Boy,
                   result.BoyRashiInfo, kRashiHeading);
      break;
    case ReportKind::GirlRashi:
      RecordReport(w, "Rashi Information of ", result.GirlDetails, pipeline::Person::Girl,
                   result.GirlRashiInfo, kRashiHeading);
      break;
    case ReportKind::BoyNakshatra:
      RecordReport(w, "Nakshatra Information of ", result.BoyDetails, pipeline::Person::Boy,
                   result.BoyNakshatraInfo, kNakshatraHeading);
      break;
    case ReportKind::GirlNakshatra:
      RecordReport(w, "Nakshatra Information of ", result.GirlDetails, pipeline::Person::Girl,
                   result.GirlNakshatraInfo, kNakshatraHeading);
      break;
  }
}

}  // namespace gunamela::report
