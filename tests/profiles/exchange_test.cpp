/*
 * Tests the two profile exchange formats. ToCsv and ToJsonLines write a list of ProfileEntry, and
 * ParseCsv and ParseJsonLines read it back as ImportRow values, each holding the line its record
 * starts on and either an entry or an error. A fault in the file or its header refuses the whole
 * file, while a fault in one row stays in that row and the other rows are still read. FormatOfPath
 * picks the format from a path, and WriteWholeFile and ReadWholeFile move a whole file's text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "profiles/exchange.h"
#include "tests/profiles/fixtures.h"

namespace gunamela::profiles {
namespace {

// Entries whose texts test the quoting of both formats: quotes, commas, line
// feeds and tabs in notes, leading and trailing spaces, several scripts.
std::vector<ProfileEntry> AwkwardEntries() {
  std::vector<ProfileEntry> entries;
  ProfileEntry a = testing::DelhiBoy();
  a.person.name = "\"Raj\" Kumar, Jr.";
  // Quotes and a comma in the name force CSV quoting with doubled quotes; the notes add line
  // feeds, an empty line and a tab, which JSON must escape.
  a.notes = "Met at the fair, \"twice\".\nPhone later;\ttabbed\n\nblank line above";
  // A set dst flag must survive the round trip, since the fixtures leave it false.
  a.person.dst = true;
  entries.push_back(a);

  ProfileEntry b = testing::MumbaiGirl();
  b.person.name = "\xE0\xA4\xAE\xE0\xA5\x80\xE0\xA4\xB0\xE0\xA4\xBE";  // Devanagari
  b.person.city = "S\xC3\xA3o Paulo";                                  // precomposed
  b.person.state = "Cafe\xCC\x81";                                     // combining accent
  b.person.country = "\xE4\xB8\xAD\xE5\x9B\xBD \xF0\x9F\x8C\x99";      // CJK and an emoji
  // A signed zone and filled place and resolve fields, which stay empty in the other entries.
  b.person.zone = "-03:00";
  b.person.place = "S\xC3\xA3o Paulo, SP, Brazil";
  b.person.resolve = "later";
  b.notes = "\xE2\x80\x9Csmart quotes\xE2\x80\x9D, \xC2\xA0no-break space";
  entries.push_back(b);

  ProfileEntry c = testing::DelhiBoy();
  // Leading and trailing spaces must come back unchanged, so no reader may trim values; notes made
  // of a lone quote test an escaped quote with nothing around it.
  c.person.name = " leading and trailing ";
  c.person.city = "a,b";
  c.notes = "\"";
  entries.push_back(c);

  ProfileEntry d = testing::MumbaiGirl();
  d.person.name = "O'Neil";
  // A line feed at the very end of the notes must not be read as the end of the record.
  d.notes = "ends with a newline\n";
  entries.push_back(d);
  return entries;
}

// Collects the entries of the rows that were read, and flags each failed row with its line and
// error, so a round trip that loses a row fails with its reason.
std::vector<ProfileEntry> EntriesOf(const std::vector<ImportRow>& rows) {
  std::vector<ProfileEntry> entries;
  for (const auto& row : rows) {
    EXPECT_TRUE(row.entry) << "line " << row.line << ": " << row.entry.error();
    if (row.entry) entries.push_back(*row.entry);
  }
  return entries;
}

// Writing and then reading must give back equal entries in the same order in both formats;
// ToJsonLines can fail, so its result is checked before it is parsed.
TEST(Exchange, AwkwardTextsRoundTripThroughBothFormats) {
  const auto entries = AwkwardEntries();
  const std::string csv = ToCsv(entries);
  const auto from_csv = ParseCsv(csv);
  ASSERT_TRUE(from_csv) << from_csv.error();
  EXPECT_EQ(EntriesOf(*from_csv), entries);

  const auto jsonl = ToJsonLines(entries);
  ASSERT_TRUE(jsonl) << jsonl.error();
  const auto from_jsonl = ParseJsonLines(*jsonl);
  ASSERT_TRUE(from_jsonl) << from_jsonl.error();
  EXPECT_EQ(EntriesOf(*from_jsonl), entries);
}

// The CSV has a header of all 14 columns and CR LF after each record. A field holding a quote, a
// comma or a line feed is quoted with its quotes doubled, and other fields are left bare. A line
// feed inside a quoted field stays a bare LF, empty place and resolve are written as empty fields,
// and dst as false.
TEST(Exchange, CsvIsWrittenAsRfc4180Has) {
  ProfileEntry e = testing::DelhiBoy();
  e.person.name = "A \"B\", C";
  e.notes = "x\ny";
  const std::string csv = ToCsv(std::vector<ProfileEntry>{e});
  EXPECT_EQ(csv,
            "name,gender,date,time,latitude,longitude,zone,dst,city,state,country,place,resolve,"
            "notes\r\n"
            "\"A \"\"B\"\", C\",boy,1985-08-15,10:30,28:39N,77:13E,5:30,false,New Delhi,Delhi,"
            "India,,,\"x\ny\"\r\n");
}

// Each entry becomes one JSON object on a line ending in LF, with dst as a JSON boolean and the
// tab escaped; place and resolve, empty here, are left out rather than written as empty strings.
TEST(Exchange, JsonLinesHoldOneCoupleFilePersonPerLine) {
  ProfileEntry e = testing::MumbaiGirl();
  e.notes = "tab\there";
  const auto jsonl = ToJsonLines(std::vector<ProfileEntry>{e});
  ASSERT_TRUE(jsonl);
  EXPECT_EQ(*jsonl,
            "{\"name\":\"Meera\",\"gender\":\"girl\",\"date\":\"1988-03-03\",\"time\":\"07:05:09\","
            "\"latitude\":\"19:04N\",\"longitude\":\"72:52E\",\"zone\":\"5:30\",\"dst\":false,"
            "\"city\":\"Mumbai\",\"state\":\"Maharashtra\",\"country\":\"India\","
            "\"notes\":\"tab\\there\"}\n");
}

TEST(ParseCsv, ColumnsInAnyOrderAndLinesCountedThroughQuotedLineEnds) {
  const std::string csv =
      "\xEF\xBB\xBF"
      "Gender , NAME,date,time,latitude,longitude,zone,city,state,country,notes\n"
      "girl,Meera,1988-03-03,07:05:09,19:04N,72:52E,5:30,Mumbai,Maharashtra,India,\"one\ntwo\n"
      "three\"\r\n"
      "\r\n"
      "girl,Asha,1988-03-03,07:05:09,19:04N,72:52E,5:30,Mumbai,Maharashtra,India,\"a\r\nb\"\n"
      "boy,Arjun,1985-08-15,10:30,28:39N,77:13E,5:30,New Delhi,Delhi,India,\n"
      "boy,Ravi,1985-08-15,10:30,28:39N,77:13E,5:30,New Delhi,Delhi,India,last";
  const auto rows = ParseCsv(csv);
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ((*rows)[0].line, 2u);
  ASSERT_TRUE((*rows)[0].entry) << (*rows)[0].entry.error();
  EXPECT_EQ((*rows)[0].entry->notes, "one\ntwo\nthree");
  EXPECT_EQ((*rows)[0].entry->gender, Gender::Girl);
  // Notes keep line feeds only: a CR LF inside a field is refused.
  EXPECT_EQ((*rows)[1].line, 6u);
  // CR LF ends a record, but inside quotes the CR is kept and then refused as a control character,
  // so this row fails and the next one is still read.
  ASSERT_FALSE((*rows)[1].entry);
  EXPECT_EQ((*rows)[1].entry.error(), "the notes holds a control character (U+000D)");
  EXPECT_EQ((*rows)[2].line, 8u);
  ASSERT_TRUE((*rows)[2].entry);
  EXPECT_EQ((*rows)[2].entry->person.name, "Arjun");
  EXPECT_FALSE((*rows)[2].entry->person.dst);
  EXPECT_EQ((*rows)[3].line, 9u);
  ASSERT_TRUE((*rows)[3].entry);
  EXPECT_EQ((*rows)[3].entry->notes, "last");
}

TEST(ParseCsv, BadRowsAreReportedWithTheirLinesAndTheRestRead) {
  const std::string header =
      "name,gender,date,time,latitude,longitude,zone,dst,city,state,country\n";
  // Every column after name and gender, so the rows built from it differ only in those two.
  const std::string good = ",1985-08-15,10:30,28:39N,77:13E,5:30,false,Delhi,Delhi,India\n";
  const std::string csv = header +                                          // line 1
                          "A,boy" + good +                                  // 2
                          "B,man" + good +                                  // 3
                          "C,girl,1985-08-15,10:30,28:39N,77:13E,5:30\n" +  // 4
                          "D,boy,1985-08-15,10:30,28:39N,77:13E,5:30,maybe,Delhi,Delhi,India\n" +
                          "E\"x,boy" + good +        // 6
                          "\"F\"x,boy" + good +      // 7
                          "\"G\x1b\",girl" + good +  // 8
                          "H,girl" + good +          // 9
                          "\"I,boy" + good;          // 10, never closed
  const auto rows = ParseCsv(csv);
  ASSERT_TRUE(rows) << rows.error();
  struct Expected {
    std::size_t line;
    const char* error;  // nullptr: read
  };
  const Expected expected[] = {
      {2, nullptr},
      {3, "the gender must be boy or girl, not \"man\""},
      {4, "the row has 7 fields and the header 11"},
      {5, "dst must be true or false, not \"maybe\""},
      {6, "a quote inside a field that is not quoted"},
      {7, "text follows the closing quote of a field"},
      {8, "the name holds a control character (U+001B)"},
      {9, nullptr},
      {10, "a quoted field is not closed before the end of the file"},
  };
  // One row per record after the header, nine here, with none lost to an error.
  ASSERT_EQ(rows->size(), std::size(expected));
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const ImportRow& row = (*rows)[i];
    EXPECT_EQ(row.line, expected[i].line);
    if (expected[i].error) {
      ASSERT_FALSE(row.entry) << "line " << row.line;
      EXPECT_EQ(row.entry.error(), expected[i].error);
    } else {
      EXPECT_TRUE(row.entry) << "line " << row.line << ": " << row.entry.error();
    }
  }
}

// A faulty header cannot be confined to one row, so it refuses the whole file: an empty file, an
// unknown column (the message lists the 14 known ones), a missing required column, or a column
// named twice regardless of case.
TEST(ParseCsv, AHeaderThatCannotBeUsedRefusesTheFile) {
  struct Case {
    const char* csv;
    const char* error;
  };
  const Case cases[] = {
      {"", "the file is empty: it needs a header row"},
      {"name,gender,date,time,latitude,longitude,zone,city,state,country,nickname\n",
       "the header has an unknown column \"nickname\"; the columns are name, gender, date, time, "
       "latitude, longitude, zone, dst, city, state, country, place, resolve and notes"},
      {"name,gender,date,time,latitude,longitude,city,state,country\n",
       "the header lacks the column \"zone\""},
      {"name,Name,gender,date,time,latitude,longitude,zone,city,state,country\n",
       "the header names the column \"name\" twice"},
  };
  for (const Case& c : cases) {
    const auto rows = ParseCsv(c.csv);
    ASSERT_FALSE(rows) << c.csv;
    EXPECT_EQ(rows.error(), c.error);
  }
}

// Each line is parsed on its own. A CR LF ending is accepted, blank lines are skipped, so ten
// lines give nine rows, and null for place reads as empty. A JSON escape that decodes to NUL is
// refused as a control character, as in CSV.
TEST(ParseJsonLines, EachLineStandsAlone) {
  const std::string jsonl =
      "{\"name\":\"Arjun\",\"gender\":\"boy\",\"date\":\"1985-08-15\",\"time\":\"10:30\","
      "\"latitude\":\"28:39N\",\"longitude\":\"77:13E\",\"zone\":\"5:30\",\"city\":\"Delhi\","
      "\"state\":\"Delhi\",\"country\":\"India\",\"place\":null}\r\n"  // 1
      "\n"                                                             // 2, blank
      "{\"name\":\"Meera\",\"gender\":\"girl\"\n"                      // 3
      "[1,2]\n"                                                        // 4
      "{\"name\":\"X\",\"gender\":\"girl\",\"nickname\":\"x\"}\n"      // 5
      "{\"name\":\"X\",\"date\":\"1985-08-15\"}\n"                     // 6
      "{\"name\":\"X\",\"gender\":\"girl\",\"dst\":\"yes\"}\n"         // 7
      "{\"name\":5,\"gender\":\"girl\"}\n"                             // 8
      "{\"name\":\"A\\u0000B\",\"gender\":\"girl\"}\n"                 // 9
      "{\"name\":\"\xC3\",\"gender\":\"girl\"}";                       // 10
  const auto rows = ParseJsonLines(jsonl);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 9u);
  EXPECT_EQ((*rows)[0].line, 1u);
  ASSERT_TRUE((*rows)[0].entry) << (*rows)[0].entry.error();
  EXPECT_EQ((*rows)[0].entry->person.name, "Arjun");
  EXPECT_EQ((*rows)[0].entry->person.place, "");
  // Errors are matched by prefix because the invalid JSON message carries the parser's detail
  // after the colon.
  const std::pair<std::size_t, std::string> errors[] = {
      {3, "not valid JSON: "},
      {4, "the line must hold one JSON object"},
      {5, "unknown field \"nickname\""},
      {6, "\"gender\" is missing: boy or girl"},
      {7, "\"dst\" must be true or false"},
      {8, "\"name\" must be a string"},
      {9, "the name holds a control character (U+0000)"},
      {10, "not valid JSON: "},
  };
  for (std::size_t i = 0; i < std::size(errors); ++i) {
    const ImportRow& row = (*rows)[i + 1];
    EXPECT_EQ(row.line, errors[i].first);
    ASSERT_FALSE(row.entry) << "line " << row.line;
    EXPECT_EQ(row.entry.error().substr(0, errors[i].second.size()), errors[i].second)
        << row.entry.error();
  }
}

// The extension is matched without regard to case, .jsonl and .ndjson both mean JSON lines, and
// .json or no extension gives no format.
TEST(Exchange, FormatOfPath) {
  EXPECT_EQ(FormatOfPath("people.CSV"), FileFormat::Csv);
  EXPECT_EQ(FormatOfPath("/a/b/people.jsonl"), FileFormat::JsonLines);
  EXPECT_EQ(FormatOfPath("people.ndjson"), FileFormat::JsonLines);
  EXPECT_EQ(FormatOfPath("people.json"), std::nullopt);
  EXPECT_EQ(FormatOfPath("people"), std::nullopt);
}

// A second write replaces the first, and counting the folder's entries afterwards shows that no
// other file is left beside the target. Writing into a folder that does not exist fails and does
// not create it.
TEST(WriteWholeFile, ReplacesTheFileAndLeavesNothingBeside) {
  testing::TempFolder folder;
  const auto path = folder / "out.csv";
  ASSERT_TRUE(WriteWholeFile(path, "first"));
  ASSERT_TRUE(WriteWholeFile(path, "second"));
  EXPECT_EQ(*ReadWholeFile(path), "second");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
  EXPECT_FALSE(WriteWholeFile(folder / "no-such-folder/out.csv", "x"));
}

}  // namespace
}  // namespace gunamela::profiles
