// Profiles in and out of files: CSV (a header row of the couple file's field
// names with gender and notes; UTF-8; fields quoted as RFC 4180 has it) and
// JSON Lines (one couple-file person per line, with "gender" and "notes").
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/library.h"
#include "profiles/person.h"
#include "profiles/result.h"

namespace gunamela::profiles {

enum class FileFormat { Csv, JsonLines };

// By the file's extension: ".csv", or ".jsonl" / ".ndjson"; none otherwise.
std::optional<FileFormat> FormatOfPath(const std::filesystem::path& path);

// The CSV columns in the order they are written. Every column but dst,
// place, resolve and notes must be present to import; columns may come in
// any order, and header names are matched without regard to case.
inline constexpr std::string_view kCsvColumns[] = {
    "name", "gender", "date",  "time",    "latitude", "longitude", "zone",
    "dst",  "city",   "state", "country", "place",    "resolve",   "notes"};

// The rows of a file, each with the line it starts on, or the reason it
// cannot be read; a file that cannot be read at all (no header, an unknown
// column) is an error. Blank lines are skipped.
Result<std::vector<ImportRow>> ParseCsv(std::string_view text);
Result<std::vector<ImportRow>> ParseJsonLines(std::string_view text);
Result<std::vector<ImportRow>> ParseProfiles(std::string_view text, FileFormat format);

// The file text of some entries: CSV with CR LF line ends, or JSON Lines.
std::string ToCsv(std::span<const ProfileEntry> entries);
Result<std::string> ToJsonLines(std::span<const ProfileEntry> entries);
Result<std::string> FormatProfiles(std::span<const ProfileEntry> entries, FileFormat format);

// A whole file's bytes.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);
// Writes a file whole or not at all: a temporary file beside it, then a rename.
Status WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// Reads, parses and imports a file in one transaction (Library::Import).
Result<ImportReport> ImportFile(Library& library, const std::filesystem::path& path,
                                FileFormat format, const ProfileComputer& computer,
                                const Progress& progress = {});
// Every profile of the library, in id order, to a file written whole.
Status ExportFile(Library& library, const std::filesystem::path& path, FileFormat format);

}  // namespace gunamela::profiles
