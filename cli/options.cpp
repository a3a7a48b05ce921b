/*
 * Lists every command of gunamela-cli and its options as constant arrays. Each OptionSpec holds
 * positional fields that, as the entries show, run name, kind, help, choices (bar-separated),
 * required, the option it needs, the option it excludes, and its default. Trailing fields left out
 * keep the struct's own defaults. Each CommandSpec ties a command's name and one-line help to its
 * option array, its manual paragraph and an example. The arrays sit in an unnamed namespace, so
 * Commands() and CommandNamed() are the file's only outlets. The order of entries is the order the
 * manual generator prints and completes them in.
 */
#include "cli/options.h"

#include <array>

namespace gunamela::cli {

namespace {

using enum OptionKind;

// Shared by chart and match, so both describe --ephemeris in the same words. The choices
// "series|precise" and the default "series" are still written out in each entry.
constexpr std::string_view kEphemerisHelp = "series (the default) or precise";
// Shared the same way for --manglik-rules, whose two choices are default and strict, with
// "default" as the default.
constexpr std::string_view kManglikRulesHelp =
    "default (houses 1, 2, 4, 7, 8, 12 from the Lagna, the Moon and Venus, with the classical "
    "exceptions) or strict (houses 1, 4, 7, 8, 12 from the Lagna only, no exceptions)";

// chart: --date, --time and --zone are required, while the coordinates and --place are not. --svg
// names --full as the option it needs, so the manual prints "Only with --full." for it. Value
// options without choices, such as --date, complete to file names in bash.
constexpr std::array kChartOptions = {
    OptionSpec{"--date", Value, "Birth date, YYYY-MM-DD", {}, true},
    OptionSpec{"--time", Value, "Clock time of birth, HH:MM[:SS]", {}, true},
    OptionSpec{"--longitude", Value, "DDD:MM followed by E or W"},
    OptionSpec{"--zone",
               Value,
               "Time-zone offset: HH:MM, +HH:MM (ahead of Greenwich), -HH:MM, or auto",
               {},
               true},
    OptionSpec{"--place", Value, "Birth place from the atlas, \"City, State, Country\""},
    OptionSpec{"--resolve", Value,
               "earlier or later: the reading of a skipped or repeated local time",
               "earlier|later"},
    OptionSpec{"--latitude", Value, "DD:MM followed by N or S"},
    OptionSpec{"--dst", Flag, "Daylight saving was in force"},
    OptionSpec{"--json", Flag, "Write JSON"},
    OptionSpec{"--ephemeris", Value, kEphemerisHelp, "series|precise", false, {}, {}, "series"},
    OptionSpec{"--full", Flag,
               "The whole chart: the Lagna, the nine grahas, their houses and Manglik dosha "
               "(needs --latitude or --place)"},
    OptionSpec{
        "--manglik-rules", Value, kManglikRulesHelp, "default|strict", false, {}, {}, "default"},
    OptionSpec{
        "--svg", Value, "With --full: draw the chart into this SVG file", {}, false, "--full"},
    OptionSpec{"--style",
               Value,
               "north (the default) or south: the drawing's style",
               "north|south",
               false,
               {},
               {},
               "north"},
};

// match: the four name options and both pada options exclude --input, which separates scoring from
// names and scoring from a couple file. --save needs --input. The pada entries list 1|2|3|4, so
// completion offers those four digits. --rules has no choices but a default of "default", which
// the manual prints as "Default: default."
constexpr std::array kMatchOptions = {
    OptionSpec{
        "--boy-sign", Value, "The boy's Moon sign, Aries .. Pisces", {}, false, {}, "--input"},
    OptionSpec{"--girl-sign", Value, "The girl's Moon sign", {}, false, {}, "--input"},
    OptionSpec{"--boy-nakshatra", Value, "The boy's birth star", {}, false, {}, "--input"},
    OptionSpec{"--girl-nakshatra", Value, "The girl's birth star", {}, false, {}, "--input"},
    OptionSpec{"--boy-moon", Value, "The boy's Moon position text (decides Sagittarius)"},
    OptionSpec{"--girl-moon", Value, "The girl's Moon position text"},
    OptionSpec{"--input", Value, "A couple file (JSON with \"boy\" and \"girl\")"},
    OptionSpec{
        "--save", Value, "Save the reading to this .kun file (with --input)", {}, false, "--input"},
    OptionSpec{"--json", Flag, "Write JSON"},
    OptionSpec{"--ephemeris", Value, kEphemerisHelp, "series|precise", false, {}, {}, "series"},
    OptionSpec{"--resolve", Value, "earlier or later, for both persons unless their file says",
               "earlier|later"},
    OptionSpec{"--boy-pada",
               Value,
               "The boy's pada (1-4); then --boy-sign may be left out",
               "1|2|3|4",
               false,
               {},
               "--input"},
    OptionSpec{"--girl-pada",
               Value,
               "The girl's pada (1-4); then --girl-sign may be left out",
               "1|2|3|4",
               false,
               {},
               "--input"},
    OptionSpec{"--school",
               Value,
               "guna (the eight kutas) or tamil (the ten poruthams as well)",
               "guna|tamil",
               false,
               {},
               {},
               "guna"},
    OptionSpec{"--rules",
               Value,
               "Porutham and exception variants, NAME[,NAME]: dina-remainder, rajju-aroha, "
               "vedha-triad, friendship-one-way",
               {},
               false,
               {},
               {},
               "default"},
    OptionSpec{"--full", Flag,
               "Add the Nadi and Bhakoot exceptions and, with --input, each person's Manglik "
               "dosha and the couple's"},
    OptionSpec{
        "--manglik-rules", Value, kManglikRulesHelp, "default|strict", false, {}, {}, "default"},
};

// open: the reading file is a required positional. The synopsis shows it as an italic "file", and
// bash completes it with file names.
constexpr std::array kOpenOptions = {
    OptionSpec{"file", Positional, "The reading file", {}, true},
    OptionSpec{"--json", Flag, "Write JSON"},
};

// report: neither source is required, and --input excludes --reading. --kind, --edition and
// --format each carry choices and a default, so leaving out --edition means saved and leaving out
// --format means text.
constexpr std::array kReportOptions = {
    OptionSpec{"--input", Value, "A couple file (JSON)", {}, false, {}, "--reading"},
    OptionSpec{"--reading", Value, "A saved reading (.kun)"},
    OptionSpec{"--kind",
               Value,
               "guna, boy-rashi, girl-rashi, boy-nakshatra or girl-nakshatra",
               "guna|boy-rashi|girl-rashi|boy-nakshatra|girl-nakshatra",
               false,
               {},
               {},
               "guna"},
    OptionSpec{"--edition", Value, "screen or saved", "screen|saved", false, {}, {}, "saved"},
    OptionSpec{"--format", Value, "text, html or rtf", "text|html|rtf", false, {}, {}, "text"},
    OptionSpec{"--output", Value, "Write to this file instead of the screen"},
};

// info: two required positionals, taken in this order. family completes to rashi or nakshatra, and
// name, having no choices, to file names.
constexpr std::array kInfoOptions = {
    OptionSpec{"family", Positional, "rashi or nakshatra", "rashi|nakshatra", true},
    OptionSpec{
        "name", Positional, "The sign or nakshatra name, exactly as in the tables", {}, true},
    OptionSpec{"--json", Flag, "Write JSON"},
};

// atlas: one required positional, the start of a city's name.
constexpr std::array kAtlasOptions = {
    OptionSpec{"query", Positional, "The start of a city's name", {}, true},
    OptionSpec{"--json", Flag, "Write JSON"},
};

// profiles: action is required and has seven choices; target is optional. Bash counts positionals
// after skipping option values, so target is the second word that is neither an option nor a
// value. None of these options carries a needs or excludes entry.
constexpr std::array kProfilesOptions = {
    OptionSpec{"action", Positional, "add, list, show, edit, remove, import or export",
               "add|list|show|edit|remove|import|export", true},
    OptionSpec{"target", Positional,
               "The profile (its id or exact name) for show, edit and remove; the file for "
               "import and export (.csv or .jsonl)"},
    OptionSpec{"--library", Value, "The library file, in place of the user's own"},
    OptionSpec{"--input", Value,
               "A person file for add or edit: one person of a couple file plus \"gender\""},
    OptionSpec{"--name", Value, "The person's name"},
    OptionSpec{"--gender", Value, "boy or girl", "boy|girl"},
    OptionSpec{"--date", Value, "Birth date, YYYY-MM-DD"},
    OptionSpec{"--time", Value, "Clock time of birth, HH:MM[:SS]"},
    OptionSpec{"--latitude", Value, "DD:MM followed by N or S"},
    OptionSpec{"--longitude", Value, "DDD:MM followed by E or W"},
    OptionSpec{"--zone", Value, "HH:MM, +HH:MM, -HH:MM or auto"},
    OptionSpec{"--dst", Flag, "Daylight saving was in force"},
    OptionSpec{"--city", Value, "The birth place's city"},
    OptionSpec{"--state", Value, "The birth place's state"},
    OptionSpec{"--country", Value, "The birth place's country"},
    OptionSpec{"--place", Value, "Birth place from the atlas, \"City, State, Country\""},
    OptionSpec{"--resolve", Value, "earlier or later: the reading of a skipped or repeated time",
               "earlier|later"},
    OptionSpec{"--notes", Value, "Free notes kept with the profile"},
    OptionSpec{"--search", Value, "With list: only names holding this text"},
    OptionSpec{"--json", Flag, "Write JSON"},
};

// rank: --profile excludes --input, and neither is required. --min and --top are value options
// without choices. --school and --sort have choices, with defaults guna and total. No excludes
// entry links --json and --csv.
constexpr std::array kRankOptions = {
    OptionSpec{"--profile",
               Value,
               "The person to match: a profile's id or exact name",
               {},
               false,
               {},
               "--input"},
    OptionSpec{"--input", Value, "The person to match, from a person file"},
    OptionSpec{"--candidates", Value,
               "Match against the persons of this CSV or JSON Lines file, not the library"},
    OptionSpec{"--library", Value, "The library file, in place of the user's own"},
    OptionSpec{"--min", Value, "Only totals of at least this many points"},
    OptionSpec{"--no-nadi-dosha", Flag, "Leave out couples whose stars share a nadi"},
    OptionSpec{"--manglik-compatible", Flag, "Only couples both Manglik or neither"},
    OptionSpec{"--stable", Flag,
               "Leave out couples whose total may change if a birth time is off by 15 minutes"},
    OptionSpec{"--top", Value, "Only the best N"},
    OptionSpec{"--school",
               Value,
               "guna, or tamil to add each couple's porutham count and verdict",
               "guna|tamil",
               false,
               {},
               {},
               "guna"},
    OptionSpec{"--sort",
               Value,
               "total (the default) or porutham (the count of ten, then the total)",
               "total|porutham",
               false,
               {},
               {},
               "total"},
    OptionSpec{"--essentials", Flag,
               "Only couples with all five essential poruthams (Dina, Gana, Yoni, Rasi, Rajju)"},
    OptionSpec{"--json", Flag, "Write JSON"},
    OptionSpec{"--csv", Flag, "Write CSV"},
};

// demo takes only --json.
constexpr std::array kDemoOptions = {
    OptionSpec{"--json", Flag, "Write JSON"},
};

// Each CommandSpec reads: name, one-line help, options, manual paragraph, example. The help
// carries no final period, because the manual adds one in DESCRIPTION and follows it with a colon
// in EXAMPLES. The manual paragraph is escaped for roff by the generator, so it is plain text.
// Examples are wrapped before each " --", so options there are written as a space and two dashes.
constexpr std::array kCommands = {
    CommandSpec{"chart", "One person's sidereal Moon, rashi and nakshatra", kChartOptions,
                "Computes one birth's sidereal Moon with the program's lunar series (or the "
                "Swiss Ephemeris with --ephemeris precise): the rashi, the Moon's position in it, "
                "the nakshatra, and with --json the time arguments and the times at which the "
                "Moon entered and leaves its nakshatra and sign. The zone is HH:MM (its direction "
                "follows the longitude, as in the input window), +HH:MM or -HH:MM (ahead of or "
                "behind Greenwich), or auto (from the atlas place's time zone at the birth). "
                "--full adds the whole chart from the Swiss Ephemeris: the sidereal Lagna with "
                "the local times it entered and leaves its sign, the nine grahas with sign, "
                "nakshatra, pada, whole-sign house and retrograde flag, and Manglik dosha from "
                "the Lagna, the Moon and Venus with every exception that cancels it and whether "
                "the verdict changes within 15 minutes of the birth time; --svg draws the chart "
                "in the North or South Indian style. The kutas keep the program's own Moon.",
                "gunamela-cli chart --date 1985-08-15 --time 10:30 --longitude 77:13E --zone 5:30 "
                "--json"},
    CommandSpec{"match", "Score a couple, from four names or birth details", kMatchOptions,
                "Scores a couple on the eight kutas, either from the four sign and nakshatra "
                "names or from a couple file of birth details, and states the total out of 36 and "
                "the verdict. With a couple file the output also says how sure the result is "
                "(--json: the lowest and highest total within 15 minutes of both birth times); "
                "--save writes the reading file (\".kun\" is added to a name without an "
                "extension). --school tamil adds the ten poruthams of the Tamil school (Dina, "
                "Gana, Mahendra, Stree Deergha, Yoni, Rasi, Rasi Adhipati, Vasya, Rajju, Vedha), "
                "each graded U (Uthamam), M (Mathimam) or A (Athamam) with its reason, the count "
                "and the verdict; --full adds whether a Nadi or Bhakoot dosha is present and "
                "which classical exceptions (N1, N2, N4, N5, B1, B2) cancel it. Neither changes "
                "a point of the eight kutas. --rules names the variants in force.",
                "gunamela-cli match --input couple.json --save reading.kun"},
    CommandSpec{"open", "Score a saved reading (.kun) again", kOpenOptions,
                "Reads a saved reading and scores its four names again. Anything that is not a "
                "regular file holding a reading is refused with \"Please Check The File.\" and "
                "the reason on a second line.",
                "gunamela-cli open reading.kun --json"},
    CommandSpec{"report", "Write a report of a match", kReportOptions,
                "Writes one report of a match, from a couple file or a saved reading, as plain "
                "text, HTML or RTF: the guna report (the screen edition is the result window's "
                "interpretation, the saved edition the printed one) or the rashi and nakshatra "
                "pages of either person.",
                "gunamela-cli report --input couple.json --kind guna --format rtf --output "
                "report.rtf"},
    CommandSpec{"info", "Print the reference record of a sign or nakshatra", kInfoOptions,
                "Prints the reference record of a rashi or a nakshatra, every field with its "
                "label.",
                "gunamela-cli info nakshatra Pushya"},
    CommandSpec{"atlas", "Find places in the offline atlas", kAtlasOptions,
                "Lists the cities of the offline atlas whose name has a word starting with the "
                "query, largest first, with coordinates and time zone.",
                "gunamela-cli atlas Springfield --json"},
    CommandSpec{"profiles", "Keep a library of birth profiles", kProfilesOptions,
                "Keeps birth profiles in a library file (SQLite, by default "
                "~/.local/share/gunamela/profiles.sqlite): add one from the options or a person "
                "file, list them (--search), show, edit (only the options given change) or "
                "remove one by its id or exact name, import a CSV or JSON Lines file (each bad "
                "row is reported with its line, the rest are imported together) and export "
                "them. Each profile keeps its Moon sign, star, pada and degree, its Lagna and "
                "Manglik verdict, computed when it is saved.",
                "gunamela-cli profiles import family.csv"},
    CommandSpec{"rank", "Rank every candidate of the other gender against one person", kRankOptions,
                "Scores one person, a profile or a person file, against every profile of the "
                "other gender in the library (or every person of a candidates file; persons of "
                "the same gender are skipped and counted), from the stored Moons, and lists "
                "them best first: the total, the eight kuta points, the verdict, Manglik "
                "compatibility, the Nadi and Bhakoot doshas and whether the total may change "
                "if a birth time is off by 15 minutes. The total of each row is what match "
                "gives for that couple.",
                "gunamela-cli rank --profile Meera --min 18 --no-nadi-dosha --top 10"},
    CommandSpec{"demo", "Match a sample couple", kDemoOptions,
                "Matches the program's sample couple, as a first look at the output.",
                "gunamela-cli demo"},
};

}  // namespace

// The span views the static array, so it stays valid for the whole program and keeps the table's
// order.
std::span<const CommandSpec> Commands() { return kCommands; }

// A linear search with exact, case-sensitive comparison. It returns nullptr for an unknown name,
// and the first match if two entries share a name.
const CommandSpec* CommandNamed(std::string_view name) {
  for (const CommandSpec& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace gunamela::cli
