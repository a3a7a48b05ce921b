/*
 * Moves profile entries between text and files. CSV text is split by CsvReader, ReadHeader maps
 * each of our columns to the file's position, and EntryOfRecord fills an entry through FieldOf;
 * JSON Lines are parsed one line at a time into the same entries. Every entry read passes
 * CheckEntryTexts, and each row keeps its own line number and result, so a bad row does not stop
 * the others. Writing builds the whole text first, then WriteWholeFile puts it on disk through a
 * temporary file and a rename.
 */
#include "profiles/exchange.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gunamela::profiles {

namespace {

namespace fs = std::filesystem;

// The Column enum must follow kCsvColumns name by name; the static_assert checks only that the
// counts match.
constexpr std::size_t kColumnCount = std::size(kCsvColumns);
enum Column : std::size_t {
  kName,
  kGender,
  kDate,
  kTime,
  kLatitude,
  kLongitude,
  kZone,
  kDst,
  kCity,
  kState,
  kCountry,
  kPlace,
  kResolve,
  kNotes
};
static_assert(kNotes + 1 == kColumnCount);
// Columns that may be left out of a file.
constexpr std::array<Column, 4> kOptionalColumns = {kDst, kPlace, kResolve, kNotes};

// No escaping of inner quotes; used only to build messages.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Only ASCII letters change; other bytes, UTF-8 included, pass through.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

// Only spaces and tabs count as blanks.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Case is ignored; an empty field reads as false, and anything but false, 0, true or 1 is refused.
std::optional<bool> DstOf(std::string_view text) {
  const std::string lower = LowerAscii(text);
  if (lower.empty() || lower == "false" || lower == "0") return false;
  if (lower == "true" || lower == "1") return true;
  return std::nullopt;
}

// The text fields of a person by column, dst and gender apart.
std::string* FieldOf(ProfileEntry& entry, std::size_t column) {
  // Gender and dst hold no text, so their columns fall to nullptr; every caller deals with those
  // two columns before calling.
  PersonFields& p = entry.person;
  switch (column) {
    case kName:
      return &p.name;
    case kDate:
      return &p.date;
    case kTime:
      return &p.time;
    case kLatitude:
      return &p.latitude;
    case kLongitude:
      return &p.longitude;
    case kZone:
      return &p.zone;
    case kCity:
      return &p.city;
    case kState:
      return &p.state;
    case kCountry:
      return &p.country;
    case kPlace:
      return &p.place;
    case kResolve:
      return &p.resolve;
    case kNotes:
      return &entry.notes;
    default:
      return nullptr;
  }
}

const std::string* FieldOf(const ProfileEntry& entry, std::size_t column) {
  // The pointer returned is taken as const, so nothing is written through the non-const overload.
  return FieldOf(const_cast<ProfileEntry&>(entry), column);  // read only
}

// Both CSV and JSON entries go through this check before being accepted.
Result<ProfileEntry> Checked(ProfileEntry entry) {
  if (auto fault = CheckEntryTexts(entry)) return Error{*fault};
  return entry;
}

// ---- CSV reading ---------------------------------------------------------

struct CsvRecord {
  // The line the record starts on, counted from 1.
  std::size_t line = 0;
  std::vector<std::string> fields;
  std::string error;  // empty when the record was read
};

// Splits CSV text into records. Records end at CR LF, LF or a lone CR;
// quoted fields may hold commas, quotes (doubled) and line ends. A record
// with a misplaced quote is reported and reading goes on at the next line.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    // A byte-order mark is skipped only at the very start of the text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  // Each pass of the loop reads one field, quoted or not; a comma starts the next pass, and a line
  // end or the end of the text ends the record, so an empty line yields one empty field.
  CsvRecord Next() {
    CsvRecord record;
    record.line = line_;
    std::string field;
    while (true) {
      field.clear();
      if (pos_ < text_.size() && text_[pos_] == '"') {
        ++pos_;
        bool closed = false;
        while (pos_ < text_.size()) {
          const char c = text_[pos_];
          if (c == '"') {
            // A doubled quote inside a quoted field stands for one quote.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
              field += '"';
              pos_ += 2;
              continue;
            }
            ++pos_;
            closed = true;
            break;
          }
          // Line ends inside a quoted field still advance line_: an LF counts itself and a CR
          // counts only when no LF follows, so CR LF counts once.
          if (c == '\n' || (c == '\r' && Peek(1) != '\n')) ++line_;
          field += c;
          ++pos_;
        }
        // An unclosed quote has consumed the rest of the text, so this is the last record read.
        if (!closed) {
          record.error = "a quoted field is not closed before the end of the file";
          return record;
        }
        // After the closing quote only a comma, a line end or the end of the text may come.
        if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' &&
            text_[pos_] != '\n') {
          record.error = "text follows the closing quote of a field";
          // Skipping to the line end lets reading resume at the next record.
          SkipLine();
          return record;
        }
      } else {
        // An unquoted field runs to the next comma or line end, or to the end of the text.
        const std::size_t end = text_.find_first_of(",\r\n", pos_);
        const std::string_view raw =
            text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
        pos_ += raw.size();
        // Quotes are allowed only in quoted fields.
        if (raw.find('"') != std::string_view::npos) {
          record.error = "a quote inside a field that is not quoted";
          SkipLine();
          return record;
        }
        field = raw;
      }
      record.fields.push_back(field);
      // A trailing comma makes one more, empty, field at the end.
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      // Next leaves pos_ only at a line end or the end of the text here, so EndLine steps over a
      // whole line end.
      EndLine();
      return record;
    }
  }

 private:
  // Returns NUL past the end of the text.
  char Peek(std::size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  // Steps over one line end at pos_, if any.
  void EndLine() {
    // The end of the text is not counted as a line end.
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    // One line is counted whether the end was CR, LF or CR LF.
    ++line_;
  }

  void SkipLine() {
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end;
    EndLine();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

// A line holding only commas has several empty fields and is not blank; it fails the field count
// instead.
bool IsBlank(const CsvRecord& record) {
  return record.error.empty() && record.fields.size() == 1 && record.fields[0].empty();
}

// Which column of the file each of ours is in; npos when absent.
Result<std::array<std::size_t, kColumnCount>> ReadHeader(const CsvRecord& header) {
  std::array<std::size_t, kColumnCount> where{};
  where.fill(std::string::npos);
  if (!header.error.empty()) return Error{"line 1: " + header.error};
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    // Header names are trimmed and lowered before matching, while the message quotes the name as
    // written.
    const std::string name = LowerAscii(TrimBlanks(header.fields[i]));
    std::size_t column = 0;
    while (column < kColumnCount && kCsvColumns[column] != name) ++column;
    if (column == kColumnCount) {
      return Error{"the header has an unknown column " + Quoted(header.fields[i]) +
                   "; the columns are name, gender, date, time, latitude, longitude, zone, dst, "
                   "city, state, country, place, resolve and notes"};
    }
    // Duplicates are found after trimming and lowering, so "Name" and "name " clash.
    if (where[column] != std::string::npos) {
      return Error{"the header names the column " + Quoted(name) + " twice"};
    }
    where[column] = i;
  }
  // Every column outside kOptionalColumns must appear in the header.
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    const bool optional = std::find(kOptionalColumns.begin(), kOptionalColumns.end(), column) !=
                          kOptionalColumns.end();
    if (!optional && where[column] == std::string::npos) {
      return Error{"the header lacks the column " + Quoted(kCsvColumns[column])};
    }
  }
  return where;
}

// A row needs exactly as many fields as the header; columns the header leaves out keep the entry's
// defaults.
Result<ProfileEntry> EntryOfRecord(const CsvRecord& record,
                                   const std::array<std::size_t, kColumnCount>& where,
                                   std::size_t header_size) {
  if (!record.error.empty()) return Error{record.error};
  if (record.fields.size() != header_size) {
    return Error{"the row has " + std::to_string(record.fields.size()) + " fields and the header " +
                 std::to_string(header_size)};
  }
  ProfileEntry entry;
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (where[column] == std::string::npos) continue;
    const std::string& value = record.fields[where[column]];
    // Gender and dst are parsed here, so FieldOf is only reached for text columns, where it is
    // never null.
    if (column == kGender) {
      const auto gender = GenderNamed(value);
      if (!gender) return Error{"the gender must be boy or girl, not " + Quoted(value)};
      entry.gender = *gender;
    } else if (column == kDst) {
      const auto dst = DstOf(value);
      if (!dst) return Error{"dst must be true or false, not " + Quoted(value)};
      entry.person.dst = *dst;
    } else {
      *FieldOf(entry, column) = value;
    }
  }
  return Checked(std::move(entry));
}

// ---- CSV writing ---------------------------------------------------------

void AppendCsvField(std::string& out, std::string_view value) {
  // A field is quoted when it holds a comma, a quote, CR or LF, or begins or ends with a space;
  // tabs do not cause quoting.
  const bool quote = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!value.empty() && (value.front() == ' ' || value.back() == ' '));
  if (!quote) {
    out += value;
    return;
  }
  out += '"';
  for (char c : value) {
    // Each quote is written twice inside the quoted field.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// ---- JSON Lines ----------------------------------------------------------

using OrderedJson = nlohmann::ordered_json;

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string ShortJsonMessage(const char* what) {
  // Everything up to and including the first "] " is dropped; a message without one is kept whole.
  std::string_view message = what;
  if (const auto bracket = message.find("] "); bracket != std::string_view::npos) {
    message.remove_prefix(bracket + 2);
  }
  return std::string(message);
}

// Keys must equal our column names exactly, case included, unlike the CSV header; a null value
// counts as absent, dst must be a boolean, every other value a string, and gender must be given.
Result<ProfileEntry> EntryOfJson(std::string_view line) {
  OrderedJson j;
  try {
    j = OrderedJson::parse(line);
  } catch (const OrderedJson::parse_error& e) {
    return Error{"not valid JSON: " + ShortJsonMessage(e.what())};
  }
  if (!j.is_object()) return Error{"the line must hold one JSON object"};
  ProfileEntry entry;
  bool has_gender = false;
  // ordered_json keeps the line's key order, so the first unknown key in the line is the one
  // reported.
  for (const auto& [key, value] : j.items()) {
    std::size_t column = 0;
    while (column < kColumnCount && kCsvColumns[column] != key) ++column;
    if (column == kColumnCount) return Error{"unknown field " + Quoted(key)};
    // A null gender is skipped too, and so ends as a missing gender.
    if (value.is_null()) continue;
    if (column == kDst) {
      if (!value.is_boolean()) return Error{"\"dst\" must be true or false"};
      entry.person.dst = value.get<bool>();
      continue;
    }
    if (!value.is_string()) return Error{Quoted(key) + " must be a string"};
    const auto& text = value.get_ref<const std::string&>();
    if (column == kGender) {
      const auto gender = GenderNamed(text);
      if (!gender) return Error{"the gender must be boy or girl, not " + Quoted(text)};
      entry.gender = *gender;
      has_gender = true;
    } else {
      *FieldOf(entry, column) = text;
    }
  }
  if (!has_gender) return Error{"\"gender\" is missing: boy or girl"};
  return Checked(std::move(entry));
}

}  // namespace

std::optional<FileFormat> FormatOfPath(const fs::path& path) {
  // The extension is lowered first, so ".CSV" counts; a path with no extension gives none.
  const std::string extension = LowerAscii(path.extension().string());
  if (extension == ".csv") return FileFormat::Csv;
  if (extension == ".jsonl" || extension == ".ndjson") return FileFormat::JsonLines;
  return std::nullopt;
}

Result<std::vector<ImportRow>> ParseCsv(std::string_view text) {
  CsvReader reader(text);
  // Empty text, or text holding only a byte-order mark, has no header to read.
  if (reader.AtEnd()) return Error{"the file is empty: it needs a header row"};
  const CsvRecord header = reader.Next();
  auto where = ReadHeader(header);
  if (!where) return Error{where.error()};
  std::vector<ImportRow> rows;
  while (!reader.AtEnd()) {
    const CsvRecord record = reader.Next();
    // Blank lines are skipped without a row, so row lines can jump.
    if (IsBlank(record)) continue;
    // Each row carries the line its record starts on and must match the header's field count.
    rows.push_back({record.line, EntryOfRecord(record, *where, header.fields.size())});
  }
  return rows;
}

Result<std::vector<ImportRow>> ParseJsonLines(std::string_view text) {
  std::vector<ImportRow> rows;
  // Lines are counted from 1, blank ones included, so the numbers match the file.
  std::size_t line = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++line;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    // A text ending in LF ends the loop here, with no empty last line read.
    start = end + 1;
    // A byte-order mark is dropped only from the first line.
    if (line == 1 && content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    // Dropping one CR makes CR LF line ends read like LF ones.
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (TrimBlanks(content).empty()) continue;
    rows.push_back({line, EntryOfJson(content)});
  }
  return rows;
}

Result<std::vector<ImportRow>> ParseProfiles(std::string_view text, FileFormat format) {
  // Any format but Csv is read as JSON Lines.
  return format == FileFormat::Csv ? ParseCsv(text) : ParseJsonLines(text);
}

std::string ToCsv(std::span<const ProfileEntry> entries) {
  std::string out;
  // The header is written in kCsvColumns order, lower case, so ParseCsv reads it back.
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (column > 0) out += ',';
    out += kCsvColumns[column];
  }
  out += "\r\n";
  for (const ProfileEntry& entry : entries) {
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      if (column > 0) out += ',';
      if (column == kGender) {
        // Gender and dst are fixed words and need no quoting.
        out += GenderName(entry.gender);
      } else if (column == kDst) {
        out += entry.person.dst ? "true" : "false";
      } else {
        AppendCsvField(out, *FieldOf(entry, column));
      }
    }
    out += "\r\n";
  }
  return out;
}

Result<std::string> ToJsonLines(std::span<const ProfileEntry> entries) {
  std::string out;
  for (const ProfileEntry& entry : entries) {
    const PersonFields& p = entry.person;
    // ordered_json keeps insertion order, so keys come out in this order; place, resolve and notes
    // are written only when not empty, and every other key always.
    OrderedJson j;
    j["name"] = p.name;
    j["gender"] = GenderName(entry.gender);
    j["date"] = p.date;
    j["time"] = p.time;
    j["latitude"] = p.latitude;
    j["longitude"] = p.longitude;
    j["zone"] = p.zone;
    j["dst"] = p.dst;
    j["city"] = p.city;
    j["state"] = p.state;
    j["country"] = p.country;
    if (!p.place.empty()) j["place"] = p.place;
    if (!p.resolve.empty()) j["resolve"] = p.resolve;
    if (!entry.notes.empty()) j["notes"] = entry.notes;
    try {
      // dump throws a type_error for a string that is not valid UTF-8; that stops the whole export
      // with the person's name.
      out += j.dump();
    } catch (const OrderedJson::type_error& e) {
      return Error{"the profile of " + Quoted(p.name) +
                   " cannot be written as JSON: " + ShortJsonMessage(e.what())};
    }
    out += '\n';
  }
  return out;
}

Result<std::string> FormatProfiles(std::span<const ProfileEntry> entries, FileFormat format) {
  if (format == FileFormat::Csv) return ToCsv(entries);
  return ToJsonLines(entries);
}

Result<std::string> ReadWholeFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are, line ends included.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read " + path.string() + ": " + std::strerror(errno)};
  std::ostringstream content;
  content << in.rdbuf();
  // Only a bad stream counts as a failure, so an empty file reads as empty text.
  if (in.bad()) return Error{"cannot read " + path.string()};
  return content.str();
}

Status WriteWholeFile(const fs::path& path, std::string_view content) {
  // The temporary file goes in the target's own folder, so the rename stays within one file
  // system.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // mkstemp replaces the six X's with a unique suffix; the leading dot makes the name hidden.
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Error{"cannot write " + path.string() + ": " + std::strerror(errno)};
  // The message is built before close and unlink, which may change errno, and the temporary file
  // is removed on every failure.
  const auto fail = [&](const char* what) {
    const std::string message =
        "cannot write " + path.string() + ": " + what + " (" + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(temp.c_str());
    return Error{message};
  };
  // write may write only part of the content, so the loop goes on from where it stopped, and a
  // write interrupted by a signal is tried again.
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("writing failed");
    }
    done += static_cast<std::size_t>(n);
  }
  // The content reaches the disk before the name points to it, so a crash cannot leave the target
  // holding a partial file.
  if (::fsync(fd) != 0) return fail("writing to the disk failed");
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return Error{"cannot write " + path.string() + ": " + std::strerror(errno)};
  }
  // rename replaces an existing target in one step, so readers see either the old file or the new
  // one.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // Built before unlink so that errno still names the rename's fault.
    const std::string message = "cannot write " + path.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return Error{message};
  }
  return {};
}

Result<ImportReport> ImportFile(Library& library, const fs::path& path, FileFormat format,
                                const ProfileComputer& computer, const Progress& progress) {
  auto text = ReadWholeFile(path);
  if (!text) return Error{text.error()};
  auto rows = ParseProfiles(*text, format);
  // File-wide faults get the path as a prefix; faults of single rows stay inside the rows for
  // Import to report.
  if (!rows) return Error{path.string() + ": " + rows.error()};
  // Every row is handed to Import, those that failed to parse included.
  return library.Import(*rows, computer, progress);
}

Status ExportFile(Library& library, const fs::path& path, FileFormat format) {
  std::vector<ProfileEntry> entries;
  // All entries are gathered before anything is written, so a failure while listing leaves the
  // target file untouched.
  if (auto status =
          library.ForEachProfile([&](const Profile& profile) { entries.push_back(profile.entry); });
      !status) {
    return status;
  }
  auto text = FormatProfiles(entries, format);
  if (!text) return Error{text.error()};
  return WriteWholeFile(path, *text);
}

}  // namespace gunamela::profiles
