/*
 * Reads a compiled tz zone file and answers which UTC offset, daylight flag and abbreviation hold
 * at a UTC instant. Parse uses the version 1 header only to skip its 32-bit block. It then reads
 * the 64-bit block's change times, per-change type indices and types, and the POSIX rule in the
 * footer, which ParsePosixRule walks with RuleReader. ZoneFile::PeriodAt searches the change list
 * and hands instants after the last change to PosixRule::PeriodAt, which rebuilds the rule's
 * changes around the instant from DayOfChange. Periods are half-open, so an instant equal to a
 * change already falls in the new period.
 */
#include "atlas/zone_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

namespace gunamela::atlas {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Division rounding toward negative infinity, so instants before 1970 land on the earlier day:
// FloorDiv(-1, 86400) has q = 0, the remainder -1 is nonzero and the signs differ, so the result
// is -1, which is 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t DayNumber(std::chrono::sys_days day) { return day.time_since_epoch().count(); }

// Civil year in UTC of an instant, through its floored day count; -1 gives day -1 and so year
// 1969.
int YearOf(std::int64_t utc_seconds) {
  const std::chrono::sys_days day{std::chrono::days{FloorDiv(utc_seconds, kSecondsPerDay)}};
  return static_cast<int>(std::chrono::year_month_day{day}.year());
}

// The day, counted from 1970-01-01, on which a change falls in a year.
std::int64_t DayOfChange(const PosixRule::Change& change, int year_number) {
  using namespace std::chrono;
  const year y{year_number};
  const sys_days new_year{y / January / 1};
  switch (change.kind) {
    case PosixRule::Change::Kind::JulianNoLeap:
      // Jn never counts February 29, so from day 60 on a leap year adds one: J60 in 2024 gives new
      // year + 59 + 1, which skips February 29 and lands on March 1.
      return DayNumber(new_year) + change.day - 1 + (y.is_leap() && change.day >= 60 ? 1 : 0);
    case PosixRule::Change::Kind::ZeroBased:
      // n counts from zero and includes February 29, so n = 59 is February 29 in a leap year and
      // March 1 otherwise.
      return DayNumber(new_year) + change.day;
    case PosixRule::Change::Kind::MonthWeekDay:
      break;
  }
  // Only the MonthWeekDay kind reaches these lines.
  const month m{static_cast<unsigned>(change.month)};
  const weekday wd{static_cast<unsigned>(change.weekday)};
  // Week 5 means the last such weekday of the month, whether the month holds four or five of them.
  if (change.week == 5) return DayNumber(sys_days{y / m / weekday_last{wd}});
  // Weeks 1 to 4 pick the n-th such weekday: M3.2.0 gives the second Sunday of March.
  return DayNumber(sys_days{y / m / wd[static_cast<unsigned>(change.week)]});
}

// A small reader over the rule text; each step leaves the position after
// what it took, or reports failure.
class RuleReader {
 public:
  explicit RuleReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  // Consumes c only when it is the next character; otherwise the position stays where it was.
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Next(char c) const { return at_ < text_.size() && text_[at_] == c; }
  // A daylight offset follows the daylight name only when it starts with a sign or digit; a ',' or
  // the end means the default offset applies.
  bool NextIsOffset() const {
    return at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-' ||
                                  std::isdigit(static_cast<unsigned char>(text_[at_])));
  }

  // An abbreviation: three or more letters, or <...> holding letters,
  // digits, '+' and '-'.
  std::optional<std::string> Name() {
    std::size_t from = at_;
    // In the bracketed form the brackets are not counted, so "<+03>" yields "+03", exactly three
    // characters.
    if (Take('<')) {
      from = at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                    text_[at_] == '+' || text_[at_] == '-')) {
        ++at_;
      }
      const std::size_t to = at_;
      if (!Take('>') || to - from < 3) return std::nullopt;
      return std::string(text_.substr(from, to - from));
    }
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
    // Plain names stop at the first non-letter; fewer than three letters fail.
    if (at_ - from < 3) return std::nullopt;
    return std::string(text_.substr(from, at_ - from));
  }

  // [+-]hh[:mm[:ss]] in seconds, hours up to `max_hours`.
  std::optional<std::int32_t> Duration(int max_hours) {
    // A leading '-' makes the value negative; a '+' is accepted but optional, and only one sign is
    // taken.
    const bool negative = Take('-');
    if (!negative) Take('+');
    const auto hours = Number(0, max_hours);
    if (!hours) return std::nullopt;
    // "-3:30" gives 3 × 3600 + 30 × 60 = 12600, returned as -12600; minutes and seconds must each
    // lie in 0 to 59.
    std::int32_t seconds = *hours * 3600;
    if (Take(':')) {
      const auto minutes = Number(0, 59);
      if (!minutes) return std::nullopt;
      seconds += *minutes * 60;
      if (Take(':')) {
        const auto secs = Number(0, 59);
        if (!secs) return std::nullopt;
        seconds += *secs;
      }
    }
    return negative ? -seconds : seconds;
  }

  std::optional<int> Number(int low, int high) {
    const std::size_t from = at_;
    int value = 0;
    // At most four digits are read, so value stays below 10000 and cannot overflow; any further
    // digit is left in place.
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
           at_ - from < 4) {
      value = value * 10 + (text_[at_] - '0');
      ++at_;
    }
    // No digits, or a value outside [low, high], fails; the position has still moved past the
    // digits read.
    if (at_ == from || value < low || value > high) return std::nullopt;
    return value;
  }

  std::optional<PosixRule::Change> Change() {
    PosixRule::Change change;
    using Kind = PosixRule::Change::Kind;
    // Month 1-12, week 1-5 and weekday 0-6, separated by dots: M11.1.0 is the first Sunday of
    // November.
    if (Take('M')) {
      change.kind = Kind::MonthWeekDay;
      const auto m = Number(1, 12);
      if (!m || !Take('.')) return std::nullopt;
      const auto w = Number(1, 5);
      if (!w || !Take('.')) return std::nullopt;
      const auto d = Number(0, 6);
      if (!d) return std::nullopt;
      change.month = *m;
      change.week = *w;
      change.weekday = *d;
    } else if (Take('J')) {
      change.kind = Kind::JulianNoLeap;
      const auto n = Number(1, 365);
      if (!n) return std::nullopt;
      change.day = *n;
    } else {
      change.kind = Kind::ZeroBased;
      const auto n = Number(0, 365);
      if (!n) return std::nullopt;
      change.day = *n;
    }
    // The time after '/' may run to 167 hours either way; without it Change keeps its default of
    // 7200 seconds, 02:00 local.
    if (Take('/')) {
      const auto seconds = Duration(167);
      if (!seconds) return std::nullopt;
      change.seconds = *seconds;
    }
    return change;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Big-endian, as TZif stores its integers; the caller must make sure four bytes exist at at.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::int64_t Read64(std::string_view bytes, std::size_t at) {
  // Two big-endian halves, reinterpreted as two's complement so that times before 1970 come out
  // negative.
  const std::uint64_t value =
      (static_cast<std::uint64_t>(Read32(bytes, at)) << 32) | Read32(bytes, at + 4);
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<PosixRule> ParsePosixRule(std::string_view text) {
  RuleReader in(text);
  PosixRule rule;
  auto standard_name = in.Name();
  if (!standard_name) return std::nullopt;
  const auto standard = in.Duration(24);
  if (!standard) return std::nullopt;
  rule.standard_abbreviation = std::move(*standard_name);
  // The string counts hours west of UTC, so the sign flips: EST5 gives 5 × 3600 = 18000 and an
  // offset of -18000.
  rule.standard_offset = -*standard;
  // A rule with only a standard part leaves has_daylight false and the daylight fields unset.
  if (in.AtEnd()) return rule;

  auto daylight_name = in.Name();
  if (!daylight_name) return std::nullopt;
  rule.has_daylight = true;
  rule.daylight_abbreviation = std::move(*daylight_name);
  // Without an explicit daylight offset it is one hour east of standard: EST5EDT gives -18000 +
  // 3600 = -14400.
  rule.daylight_offset = rule.standard_offset + 3600;
  if (in.NextIsOffset()) {
    const auto daylight = in.Duration(24);
    if (!daylight) return std::nullopt;
    rule.daylight_offset = -*daylight;
  }
  // A daylight time without its days takes the United States' rule, as the
  // C library does.
  if (in.AtEnd()) {
    // Fields in order kind, day, month, week, weekday, seconds: the second Sunday of March and the
    // first Sunday of November, both at 02:00 local.
    rule.start = {PosixRule::Change::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
    rule.end = {PosixRule::Change::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
    return rule;
  }
  if (!in.Take(',')) return std::nullopt;
  const auto start = in.Change();
  if (!start || !in.Take(',')) return std::nullopt;
  const auto end = in.Change();
  // Both changes must be present, and nothing may follow the second.
  if (!end || !in.AtEnd()) return std::nullopt;
  rule.start = *start;
  rule.end = *end;
  return rule;
}

ZonePeriod PosixRule::PeriodAt(std::int64_t utc_seconds) const {
  // Standard time only: one period without bounds.
  if (!has_daylight) {
    return {ZonePeriod::kDawn, ZonePeriod::kDoom, standard_offset, false, standard_abbreviation};
  }
  // The changes of the years around the instant. Where daylight time ends
  // at the very moment the next one starts (a rule for daylight time all
  // year), the end comes first, so the daylight time goes on.
  struct Edge {
    std::int64_t at;
    bool to_daylight;
    bool operator<(const Edge& other) const {
      return at != other.at ? at < other.at : to_daylight < other.to_daylight;
    }
  };
  // Five years centred on the instant's UTC year give ten edges, leaving room for edges pushed
  // into a neighbouring year by local times far outside their day.
  const int year = YearOf(utc_seconds);
  std::array<Edge, 10> edges{};
  std::size_t count = 0;
  for (int y = year - 2; y <= year + 2; ++y) {
    // A start is stated in standard local time and an end in daylight local time, so each is moved
    // to UTC with the offset in force before it: for EST5EDT in 2024 the start on March 10 at
    // 02:00 becomes 07:00 UTC, and the end on November 3 at 02:00 becomes 06:00 UTC.
    edges[count++] = {DayOfChange(start, y) * kSecondsPerDay + start.seconds - standard_offset,
                      true};
    edges[count++] = {DayOfChange(end, y) * kSecondsPerDay + end.seconds - daylight_offset, false};
  }
  std::sort(edges.begin(), edges.end());

  // The state after an instant with edges is that of its last edge. Before
  // the window's first instant it is not known, so no change is claimed
  // there: a rule for daylight time all year has no changes at all.
  std::int64_t begin = ZonePeriod::kDawn;
  std::int64_t end_at = ZonePeriod::kDoom;
  // The state before the first edge is taken as the opposite of that edge; it survives only when
  // the instant precedes every edge.
  bool daylight = !edges.front().to_daylight;
  std::optional<bool> previous;
  for (std::size_t i = 0; i < edges.size();) {
    // Edges at one instant form a group whose state is that of its last edge, which after the sort
    // is the start when an end ties with it.
    std::size_t last = i;
    while (last + 1 < edges.size() && edges[last + 1].at == edges[i].at) ++last;
    const bool after = edges[last].to_daylight;
    // At the window's last instant an edge of the year beyond may be
    // missing from its tie, so no change is claimed there either.
    const bool changed = previous && *previous != after && last + 1 < edges.size();
    // An edge at exactly the instant already applies; begin ends as the latest real change at or
    // before the instant, and the first real change after it sets end_at.
    if (edges[i].at <= utc_seconds) {
      daylight = after;
      if (changed) begin = edges[i].at;
    } else if (changed) {
      end_at = edges[i].at;
      break;
    }
    previous = after;
    i = last + 1;
  }
  // For EST5EDT at an instant in July 2024 this yields [March 10 07:00 UTC, November 3 06:00 UTC)
  // with offset -14400 and the daylight name.
  return daylight ? ZonePeriod{begin, end_at, daylight_offset, true, daylight_abbreviation}
                  : ZonePeriod{begin, end_at, standard_offset, false, standard_abbreviation};
}

std::optional<ZoneFile> ZoneFile::Parse(std::string_view bytes, std::string* error) {
  // Stores the reason only when the caller passed a string, and yields no zone.
  const auto fail = [&](const char* why) -> std::optional<ZoneFile> {
    if (error) *error = why;
    return std::nullopt;
  };
  // A TZif header holds the magic, the version byte at offset 4, reserved bytes, then six
  // big-endian counts from offset 20.
  constexpr std::size_t kHeader = 44;
  struct Counts {
    std::uint32_t isut, isstd, leap, time, type, chars;
    // Size of the data block after a header, with time_size 4 for the version 1 block and 8 for
    // the later one: change times, one type byte per change, six bytes per type, the abbreviation
    // chars, leap records, and one byte per standard and UT indicator.
    std::size_t DataSize(std::size_t time_size) const {
      return std::size_t{time} * time_size + time + std::size_t{type} * 6 + chars +
             std::size_t{leap} * (time_size + 4) + isstd + isut;
    }
  };
  const auto counts_at = [&](std::size_t at) -> std::optional<Counts> {
    if (bytes.size() < at + kHeader || bytes.substr(at, 4) != "TZif") return std::nullopt;
    return Counts{Read32(bytes, at + 20), Read32(bytes, at + 24), Read32(bytes, at + 28),
                  Read32(bytes, at + 32), Read32(bytes, at + 36), Read32(bytes, at + 40)};
  };
  const auto first = counts_at(0);
  if (!first) return fail("not a compiled zone file");
  // The version byte is '\0' for version 1; only '2' and later carry the 64-bit block and the
  // closing rule.
  if (bytes[4] < '2') return fail("a zone file older than version 2");
  // Counts beyond any real file keep the sizes below from overflowing.
  constexpr std::uint32_t kMaxCount = 1u << 20;
  const auto sane = [&](const Counts& c) {
    return c.isut <= kMaxCount && c.isstd <= kMaxCount && c.leap <= kMaxCount &&
           c.time <= kMaxCount && c.type <= kMaxCount && c.chars <= kMaxCount;
  };
  if (!sane(*first)) return fail("a damaged zone file");
  // The version 1 block is used only for its counts, to find where the second header starts.
  const std::size_t second_at = kHeader + first->DataSize(4);
  const auto counts = counts_at(second_at);
  if (!counts || !sane(*counts)) return fail("a damaged zone file");
  const Counts& c = *counts;
  if (c.leap != 0) return fail("a zone file that counts leap seconds");
  // Type indices are one byte, so at most 256 types; at least one type and one char must exist,
  // and each indicator count must be zero or one per type.
  if (c.type == 0 || c.type > 256 || c.chars == 0 || (c.isstd != 0 && c.isstd != c.type) ||
      (c.isut != 0 && c.isut != c.type)) {
    return fail("a damaged zone file");
  }
  const std::size_t data_at = second_at + kHeader;
  const std::size_t footer_at = data_at + c.DataSize(8);
  // Everything up to the footer must be present before the reads below touch the bytes.
  if (bytes.size() < footer_at) return fail("a damaged zone file");

  ZoneFile zone;
  std::size_t at = data_at;
  zone.changes_.reserve(c.time);
  for (std::uint32_t i = 0; i < c.time; ++i, at += 8) {
    const std::int64_t change = Read64(bytes, at);
    // Change times must rise strictly, which the binary search in ZoneFile::PeriodAt relies on.
    if (!zone.changes_.empty() && change <= zone.changes_.back()) {
      return fail("a damaged zone file");
    }
    zone.changes_.push_back(change);
  }
  for (std::uint32_t i = 0; i < c.time; ++i, ++at) {
    const auto type = static_cast<std::uint8_t>(bytes[at]);
    // Each change's type index must name an existing type.
    if (type >= c.type) return fail("a damaged zone file");
    zone.type_of_.push_back(type);
  }
  // at now points at the first type record, so the chars begin after all the type records.
  const std::string_view chars = bytes.substr(at + std::size_t{c.type} * 6, c.chars);
  for (std::uint32_t i = 0; i < c.type; ++i, at += 6) {
    Type type;
    // Bytes 0-3 are the signed offset, byte 4 the daylight flag and byte 5 the index of the
    // abbreviation within chars.
    type.offset_seconds = static_cast<std::int32_t>(Read32(bytes, at));
    type.daylight_saving = bytes[at + 4] != 0;
    const auto name_at = static_cast<unsigned char>(bytes[at + 5]);
    const auto name_end = chars.find('\0', name_at);
    // The abbreviation must start inside chars and end with a NUL within them; an offset of
    // INT32_MIN is rejected as damaged.
    if (name_at >= chars.size() || name_end == std::string_view::npos ||
        type.offset_seconds == INT32_MIN) {
      return fail("a damaged zone file");
    }
    type.abbreviation = std::string(chars.substr(name_at, name_end - name_at));
    zone.types_.push_back(std::move(type));
  }

  // The rule for later times sits between two newlines at the end.
  const std::string_view footer = bytes.substr(footer_at);
  if (footer.size() < 2 || footer.front() != '\n' ||
      footer.find('\n', 1) == std::string_view::npos) {
    return fail("a zone file without its closing rule");
  }
  const std::string_view rule_text = footer.substr(1, footer.find('\n', 1) - 1);
  // An empty rule between the newlines leaves rule_ empty, so the last listed type then lasts
  // forever.
  if (!rule_text.empty()) {
    zone.rule_ = ParsePosixRule(rule_text);
    if (!zone.rule_) return fail("a zone file whose closing rule cannot be read");
  }
  return zone;
}

ZonePeriod ZoneFile::PeriodAt(std::int64_t utc_seconds) const {
  const auto type_period = [&](std::size_t type, std::int64_t begin, std::int64_t end) {
    const Type& t = types_[type];
    return ZonePeriod{begin, end, t.offset_seconds, t.daylight_saving, t.abbreviation};
  };
  // A file without changes: the rule, if any, decides every instant, else type 0 does; Parse
  // guarantees at least one type.
  if (changes_.empty()) {
    return rule_ ? rule_->PeriodAt(utc_seconds)
                 : type_period(0, ZonePeriod::kDawn, ZonePeriod::kDoom);
  }
  // upper_bound finds the first change after the instant, so an instant equal to a change belongs
  // to the period that change starts: with changes {100, 200}, 200 gives index 1 and 150 gives
  // [100, 200).
  const auto next = std::upper_bound(changes_.begin(), changes_.end(), utc_seconds);
  // Before the first change, type 0 applies.
  if (next == changes_.begin()) return type_period(0, ZonePeriod::kDawn, changes_.front());
  const auto index = static_cast<std::size_t>(next - changes_.begin()) - 1;
  if (next == changes_.end() && rule_) {
    ZonePeriod period = rule_->PeriodAt(utc_seconds);
    // The rule's own period may reach back before the last listed change, so its begin is clipped
    // there.
    period.begin = std::max(period.begin, changes_.back());
    return period;
  }
  // The last listed type runs to kDoom only when the file has no rule.
  return type_period(type_of_[index], changes_[index],
                     next == changes_.end() ? ZonePeriod::kDoom : *next);
}

}  // namespace gunamela::atlas
