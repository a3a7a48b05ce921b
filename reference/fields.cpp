/*
 * Checks at compile time that the rashi and nakshatra field tables are consistent, and builds from
 * them the report-order views and labelled lists the front ends use. The static asserts run
 * EachMemberAndRowOnce and PlacedInOrder on both tables, so an edit that repeats a member, name or
 * row, or misplaces a field, fails to build. InReportOrder relies on those checks: the rows must
 * form 1..N so that every slot is filled.
 */
#include "reference/fields.h"

namespace gunamela::reference {

namespace {

// Each member of the record once, and the report's rows 1 to n each once.
template <typename Record, std::size_t N>
constexpr bool EachMemberAndRowOnce(const std::array<Field<Record>, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    // With each row in 1..N and no two rows equal, the rows are exactly 1..N, each used once:
    // 1..27 for the rashi table.
    if (fields[i].report_row < 1 || fields[i].report_row > static_cast<int>(N)) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (fields[i].value == fields[j].value || fields[i].name == fields[j].name ||
          fields[i].report_row == fields[j].report_row) {
        return false;
      }
    }
  }
  return true;
}

// One heading, first; every other field in the header or on a page that
// holds fields (not the last, which is about the program); pages in order.
template <typename Record, std::size_t N>
constexpr bool PlacedInOrder(const std::array<Field<Record>, N>& fields, std::size_t page_count) {
  // `previous` starts at the header place 0, so a second heading (-1) placed later fails the
  // `place < previous` test.
  if (fields[0].place != kHeadingPlace) return false;
  int previous = kHeaderPlace;
  for (std::size_t i = 1; i < N; ++i) {
    const int place = fields[i].place;
    // Places never decrease, so fields are listed page by page. The upper bound keeps fields off
    // the last page: the rashi table has 8 captions, so only places 0..7 pass, and page 8, "About
    // Software", is rejected.
    if (place < previous || place >= static_cast<int>(page_count)) return false;
    if (fields[i].caption.empty() || fields[i].report_label.empty()) return false;
    previous = place;
  }
  return true;
}

static_assert(kRashiFields.size() == 27 && kNakshatraFields.size() == 22);
static_assert(EachMemberAndRowOnce(kRashiFields) && EachMemberAndRowOnce(kNakshatraFields));
static_assert(PlacedInOrder(kRashiFields, kRashiPageCaptions.size()) &&
              PlacedInOrder(kNakshatraFields, kNakshatraPageCaptions.size()));
// The boy's caption of index 16 (CareerAndFinance) differs from the girl's, and WindowCaption
// picks between them by section.
static_assert(WindowCaption(kRashiFields[16], true) == "Carrer And Finance" &&
              WindowCaption(kRashiFields[16], false) == "Career And Finance");

template <typename Record, std::size_t N>
std::array<const Field<Record>*, N> InReportOrder(const std::array<Field<Record>, N>& fields) {
  std::array<const Field<Record>*, N> order{};
  for (const Field<Record>& field : fields) {
    // The asserts guarantee the index is in range and unique. For example, BestPeriodOfActivity,
    // row 9, goes to order[8]. The pointers refer to the static table.
    order[static_cast<std::size_t>(field.report_row - 1)] = &field;
  }
  return order;
}

template <typename Record, std::size_t N>
std::vector<LabelledValue> Labelled(const Record& record, FieldLabels labels,
                                    const std::array<Field<Record>, N>& fields,
                                    const std::array<const Field<Record>*, N>& report_order) {
  std::vector<LabelledValue> rows;
  rows.reserve(N);
  if (labels == FieldLabels::Report) {
    for (const Field<Record>* field : report_order) {
      // The value is read through the pointer to member. Only views are copied, so the result
      // refers to the table's labels and to the characters the record's members view.
      rows.push_back({field->report_label, record.*(field->value)});
    }
  } else {
    // This path always uses `caption`, never `boy_caption`, so the labels are the girl's captions.
    for (const Field<Record>& field : fields) rows.push_back({field.caption, record.*field.value});
  }
  return rows;
}

}  // namespace

const std::array<const RashiField*, kRashiFields.size()>& RashiFieldsInReportOrder() {
  // The order is built once, on the first call; initialization of a function-local static is
  // thread-safe.
  static const auto order = InReportOrder(kRashiFields);
  return order;
}

const std::array<const NakshatraField*, kNakshatraFields.size()>& NakshatraFieldsInReportOrder() {
  static const auto order = InReportOrder(kNakshatraFields);
  return order;
}

std::vector<LabelledValue> LabelledFields(const RashiInfo& record, FieldLabels labels) {
  return Labelled(record, labels, kRashiFields, RashiFieldsInReportOrder());
}

std::vector<LabelledValue> LabelledFields(const NakshatraInfo& record, FieldLabels labels) {
  return Labelled(record, labels, kNakshatraFields, NakshatraFieldsInReportOrder());
}

}  // namespace gunamela::reference
