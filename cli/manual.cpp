// gunamela-cli-manual: writes gunamela-cli's manual page (roff, section 1)
// and its bash completion from the option table that the parser is built
// from, so that what the documents say and what the program accepts cannot
// drift apart. The build runs it; it is not installed.
//
//   gunamela-cli-manual man [FILE]    the manual page
//   gunamela-cli-manual bash [FILE]   the bash completion script
//
// Without FILE the text goes to standard output. Exit code 0, or 2 on a bad
// argument or a failed write.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "gunamela/version.h"

namespace gunamela::cli {
namespace {

// ---- Roff ----------------------------------------------------------------------

// Text for a roff line: backslashes and hyphens escaped (a hyphen in an
// option must print as the ASCII character one types), a leading dot or
// apostrophe kept from reading as a request, and characters beyond ASCII as
// groff's \[uXXXX] so that the page renders on any terminal.
std::string Roff(std::string_view text) {
  // Builds the escaped copy one byte at a time. `line_start` is true before the first byte and
  // after each newline, which are the only places where roff reads a dot or an apostrophe as the
  // start of a request.
  std::string out;
  bool line_start = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The zero-width "\&" in front turns the line into ordinary text. A dot or apostrophe later in
    // a line passes through unchanged.
    if (line_start && (c == '.' || c == '\'')) out += "\\&";
    line_start = c == '\n';
    // "\e" prints the escape character itself, so a backslash in a help text shows as one
    // backslash.
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      // "\-" renders as the ASCII minus that terminals show, so "--date" copied from the page
      // still works as an option.
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // One UTF-8 sequence; a stray byte is shown as the replacement character.
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      // The lead byte keeps its low bits under the mask 0x7F >> length: 0x1F for two bytes, 0x0F
      // for three, 0x07 for four. For "é", C3 A9: 0xC3 & 0x1F is 3, then (3 << 6) | (0xA9 & 0x3F)
      // gives 0xE9, written as "\[u00E9]".
      unsigned code = length == 1 ? 0xFFFDu : c & (0x7Fu >> length);
      for (int k = 1; k < length; ++k) {
        // Stops at the end of the text rather than reading past it.
        if (i + 1 >= text.size()) break;
        // Each continuation byte adds its low six bits. The pre-increment advances `i`, so the
        // outer loop does not see these bytes again.
        code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
      }
      char buffer[16];
      // At least four hex digits are printed. A code above 0xFFFF takes five or six, and "\[u",
      // six digits, "]" and the terminating zero still fit in the 16 bytes.
      std::snprintf(buffer, sizeof buffer, "\\[u%04X]", code);
      out += buffer;
    }
  }
  return out;
}

// \fB and \fI switch the font and \fR returns to roman. The text is escaped inside, so a caller
// must pass plain text, not roff markup.
std::string Bold(std::string_view text) { return "\\fB" + Roff(text) + "\\fR"; }
std::string Italic(std::string_view text) { return "\\fI" + Roff(text) + "\\fR"; }

// "a|b" as the bold words a|b.
std::string ChoicesText(std::string_view choices) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const auto bar = choices.find('|', start);
    // With no bar left, npos as the length takes the rest of the text. "series|precise" becomes
    // two bold words around a plain bar; a text with no bar gives one bold word.
    out += Bold(choices.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return out;
    out += "|";
    start = bar + 1;
  }
}

// An option as the synopsis and the option list show it: "--date value",
// "--school guna|tamil", "file". The space is one that a line is not broken
// at, so that an option and its value stay together.
std::string OptionForm(const OptionSpec& option) {
  // A value option with choices shows them, for example "--ephemeris series|precise". Any other
  // value option shows an italic "value".
  const std::string value = option.choices.empty() ? Italic("value") : ChoicesText(option.choices);
  switch (option.kind) {
    case OptionKind::Flag:
      return Bold(option.name);
    case OptionKind::Value:
      return Bold(option.name) + "\\ " + value;
    case OptionKind::Positional:
      // A positional with choices shows only its choices, as "rashi|nakshatra" for info's family.
      // Without choices it shows its name in italics, as "file".
      return option.choices.empty() ? Italic(option.name) : value;
  }
  // Reached only for an OptionKind value outside the three named ones.
  return {};
}

std::string Synopsis(const CommandSpec& command) {
  // Options follow in table order: required ones stand bare, the others in brackets, e.g. "chart
  // --date value ... [--dst]".
  std::string line = Bold(kProgramName) + " " + Bold(command.name);
  for (const OptionSpec& option : command.options) {
    const std::string form = OptionForm(option);
    line += " " + (option.required ? form : "[" + form + "]");
  }
  return line;
}

// The option's help and the rules the parser holds it to.
std::string OptionText(const OptionSpec& option) {
  // The help is escaped first, so the bold pieces appended after it are not escaped a second time.
  std::string text = Roff(option.help);
  // An empty help stays empty, and a help that already ends in a period gets no second one.
  if (!text.empty() && text.back() != '.') text += ".";
  if (option.required) text += " Required.";
  // The rules are appended in a fixed order: required, default, needs, excludes. For --svg, its
  // needs entry gives " Only with --full.".
  if (!option.default_value.empty()) text += " Default: " + Bold(option.default_value) + ".";
  if (!option.needs.empty()) text += " Only with " + Bold(option.needs) + ".";
  if (!option.excludes.empty()) text += " Not with " + Bold(option.excludes) + ".";
  return text;
}

// The fields of one person in a couple file, as the command line reads them.
struct CoupleField {
  std::string_view name;
  std::string_view text;
};

// The rows print in this order under COUPLE FILES. Their texts go through Roff there, so they are
// written as plain text.
constexpr std::array kCoupleFields = {
    CoupleField{"name", "The person's name, as the reports print it."},
    CoupleField{"date", "The birth date, YYYY-MM-DD. Required."},
    CoupleField{"time", "The clock time of birth, HH:MM or HH:MM:SS. Required."},
    CoupleField{"latitude", "DD:MM followed by N or S, for example 28:36N."},
    CoupleField{"longitude", "DDD:MM followed by E or W, for example 77:13E."},
    CoupleField{"zone", "The time-zone offset: HH:MM, +HH:MM, -HH:MM or auto (see ZONES)."},
    CoupleField{"dst", "true or false: daylight saving was in force (not a string)."},
    CoupleField{"city", "The birth place's city, as the reports print it."},
    CoupleField{"state", "Its state or province."},
    CoupleField{"country", "Its country."},
    CoupleField{"place",
                "Optional: \"City, State, Country\", looked up in the offline atlas to fill "
                "the coordinates, the zone and the place names that are not given. When several "
                "places fit, the largest is taken and standard error names it."},
    CoupleField{"resolve",
                "Optional: earlier or later, the reading of a local time that a clock change "
                "skipped or repeated (the command's --resolve applies otherwise)."},
};
// The count matches the twelve members of PersonTexts in cli.h. Adding or dropping a row stops the
// build until this number is changed too.
static_assert(kCoupleFields.size() == 12, "a couple file's person has twelve fields");

// A raw string, so its quotes and braces need no escaping here; Literal escapes it for roff. It
// shows both ways of giving a birth place: coordinates with a fixed zone, and an atlas place with
// "auto".
constexpr std::string_view kCoupleExample = R"({
  "boy": { "name": "Arjun", "date": "1985-08-15", "time": "10:30",
           "latitude": "28:36N", "longitude": "77:13E",
           "zone": "5:30", "dst": false,
           "city": "New Delhi", "state": "Delhi", "country": "India" },
  "girl": { "name": "Meera", "date": "1988-02-03", "time": "06:45",
            "place": "Madrid, Madrid, Spain", "zone": "auto" }
})";

// A title with a space, such as "COUPLE FILES", is quoted so that .SH takes it as a single
// argument.
void Section(std::string& page, std::string_view title) {
  page += ".SH ";
  page += title.find(' ') == std::string_view::npos ? std::string(title)
                                                    : "\"" + std::string(title) + "\"";
  page += "\n";
}

// .PP opens a new paragraph. The text is escaped here, so callers pass plain text.
void Paragraph(std::string& page, std::string_view text) { page += ".PP\n" + Roff(text) + "\n"; }

// An indented block printed as written.
void Literal(std::string& page, std::string_view text) {
  // .RS 4 indents by four. .nf stops filling, so the text's own line breaks stand. .fi and .RE
  // then restore filling and the margin for what follows.
  page += ".PP\n.RS 4\n.nf\n" + Roff(text) + "\n.fi\n.RE\n";
}

// A command line too long for a terminal, broken before its options with
// the shell's backslash, so that it can still be pasted.
std::string WrapCommand(std::string_view line) {
  // The width a line may reach before a break. A single piece longer than this is never split, so
  // such a line runs past it.
  constexpr std::size_t kWidth = 64;
  std::string out;
  std::size_t column = 0;
  std::size_t start = 0;
  while (start < line.size()) {
    // The search starts one past `start`, so a piece that itself begins with " --" is not found
    // again at its first character.
    auto next = line.find(" --", start + 1);
    if (next == std::string_view::npos) next = line.size();
    const std::string_view piece = line.substr(start, next - start);
    // Each piece keeps its leading space. In the chart example, "gunamela-cli chart", " --date
    // 1985-08-15" and " --time 10:30" reach 49 columns. Adding " --longitude 77:13E" would make
    // 68, so the break comes before it and the count restarts at 3 + 19 = 22.
    if (column > 0 && column + piece.size() > kWidth) {
      // A space, backslash and newline continue the command for the shell. The three spaces plus
      // the piece's own space indent the next line. Literal later turns the backslash into "\e" so
      // that it prints.
      out += " \\\n   ";
      column = 3;
    }
    out += piece;
    column += piece.size();
    start = next;
  }
  return out;
}

// .TP prints the next line as a hanging label with the text indented after it. Neither is escaped
// here, so both must arrive already in roff form.
void Item(std::string& page, const std::string& label, const std::string& text) {
  page += ".TP\n" + label + "\n" + text + "\n";
}

std::string ManualPage() {
  std::string page;
  // A line starting with ".\"" is a roff comment and is never printed.
  page += ".\\\" Written by gunamela-cli-manual from the command line's option table.\n";
  // GUNAMELA_VERSION is joined by string-literal concatenation, so it must expand to a string
  // literal. The date field of .TH is left empty.
  page += ".TH GUNAMELA\\-CLI 1 \"\" \"Gunamela " GUNAMELA_VERSION "\" \"User Commands\"\n";
  // Option names are not to be broken across lines.
  page += ".nh\n.ad l\n";

  Section(page, "NAME");
  // The summary is kProgramHelp after its first ": ", so "name: text" gives "text". A help text
  // without ": " is used whole.
  std::string_view summary = kProgramHelp;
  if (const auto colon = summary.find(": "); colon != std::string_view::npos) {
    summary.remove_prefix(colon + 2);
  }
  // NAME takes the form "name \- summary", the layout man page indexers such as whatis read.
  page += Roff(kProgramName) + " \\- " + Roff(summary) + "\n";

  Section(page, "SYNOPSIS");
  // .br keeps each synopsis form on its own line despite filling.
  page += Bold(kProgramName) + " " + Italic("command") + " [" + Italic("options") + "]\n.br\n";
  page += Bold(kProgramName) + " " + Italic("command") + " " + Bold("--help") + "\n.br\n";
  page += Bold(kProgramName) + " " + Bold("--help") + "|" + Bold("--version") + "\n";

  Section(page, "DESCRIPTION");
  Paragraph(page,
            "gunamela-cli runs Gunamela's matching engine without windows, for scripts and "
            "checks: it computes a person's sidereal Moon, rashi and nakshatra from the birth "
            "details, scores a couple on the eight kutas of the Ashta-Kuta guna milan (36 points "
            "at most) and states the verdict, writes the reports the program prints, and opens "
            "and saves the program's reading files. Output is plain text, or JSON with --json. "
            "The commands are:");
  // One hanging item per command, in table order, with a period added to its help.
  for (const CommandSpec& command : Commands()) {
    Item(page, Bold(command.name), Roff(command.help) + ".");
  }
  Paragraph(page,
            "Every command also takes --help, which lists its options. Options may come in any "
            "order after the command.");

  Section(page, "COMMANDS");
  // .SS makes each command a subsection: its synopsis, its manual paragraph, then one item per
  // option carrying the rules from OptionText.
  for (const CommandSpec& command : Commands()) {
    page += ".SS " + Roff(command.name) + "\n";
    page += Synopsis(command) + "\n";
    Paragraph(page, command.manual);
    for (const OptionSpec& option : command.options) {
      Item(page, OptionForm(option), OptionText(option));
    }
  }

  Section(page, "COUPLE FILES");
  Paragraph(page,
            "A couple file (--input) is a JSON object with the members \"boy\" and \"girl\", "
            "each an object of text fields; a field that is missing or null is taken as empty, "
            "and the birth details are then checked as the input window checks them. The "
            "fields are:");
  for (const CoupleField& field : kCoupleFields) {
    Item(page, Bold(field.name), Roff(field.text));
  }
  Paragraph(page, "For example:");
  // Printed unfilled, so the JSON keeps its line breaks and indentation.
  Literal(page, kCoupleExample);

  Section(page, "ZONES");
  Paragraph(page,
            "HH:MM is taken as the input window takes it: the zone's direction follows the "
            "longitude's E or W. +HH:MM and -HH:MM are ahead of and behind Greenwich. auto "
            "takes the offset and daylight saving in force at the birth place on the birth date "
            "and time from the system's time-zone database; the place comes from the atlas "
            "(place, or --place). A local time that a clock change skipped or repeated is "
            "refused with both readings unless resolve (or --resolve) is earlier or later.");

  Section(page, "READING FILES");
  Paragraph(page,
            "A reading file (.kun) holds the boy's and the girl's sign and nakshatra, each line "
            "shifted and ended by CR LF, followed by the two Moon degrees that keep a "
            "Sagittarius Moon's vasya class when the reading is opened again. match --save "
            "writes one, as the program's Save does; open and report --reading read one.");

  // The profile library's commands come with the table; their files are
  // described once those commands exist.
  if (CommandNamed("profiles") != nullptr || CommandNamed("rank") != nullptr) {
    // The table in options.cpp has both commands, so this section is written.
    Section(page, "PROFILE FILES");
    Paragraph(page,
              "Profiles are imported from and exported to two kinds of file, told apart by "
              "the extension. A .csv file is UTF-8 with a header row of column names, matched "
              "without regard to case and in any order: name, gender, date, time, latitude, "
              "longitude, zone, dst, city, state, country, place, resolve and notes; every "
              "column but dst, place, resolve and notes must be present, fields are quoted as "
              "RFC 4180 has it, and an export ends its lines with CR LF. A .jsonl (or .ndjson) "
              "file holds one person per line: a couple file's person object with \"gender\" "
              "(boy or girl) and \"notes\" added. Blank lines are skipped.");
  }

  Section(page, "EXIT STATUS");
  Item(page, Bold("0"), "The command did what it was asked; --help and --version also end so.");
  Item(page, Bold("2"),
       Roff("Bad input or a failed command: one line on standard error, starting with "
            "\"gunamela-cli: \", says why (a second line sometimes gives the reason behind "
            "it)."));

  Section(page, "ENVIRONMENT");
  Paragraph(page,
            "No environment variable changes the results. --zone auto reads the system's "
            "time-zone database (Debian's tzdata); --ephemeris precise needs the Swiss "
            "Ephemeris data files (Debian's swe-standard-data) and says so when they are "
            "missing.");

  Section(page, "EXAMPLES");
  // Commands with an empty example are left out. Each example is led by its command's help and
  // wrapped for pasting.
  for (const CommandSpec& command : Commands()) {
    if (command.example.empty()) continue;
    Paragraph(page, std::string(command.help) + ":");
    Literal(page, WrapCommand(command.example));
  }

  Section(page, "SEE ALSO");
  // .BR alternates bold and roman, giving "gunamela(1)" with the section number in plain type.
  page += ".BR gunamela (1)\n";
  Paragraph(page, "https://www.gunamela.org");
  return page;
}

// ---- Bash completion --------------------------------------------------------------

std::string Words(std::string_view choices) {
  std::string out(choices);
  for (char& c : out) {
    if (c == '|') c = ' ';
  }
  return out;
}

std::string CompletionScript() {
  // Builds a bash function that finds the command word, then completes an option's value, an
  // option, or a positional by its place. Only the per-command lists and the choice arms are
  // generated from the table.
  std::string s;
  s += "# bash completion for gunamela-cli " GUNAMELA_VERSION
       ", written by gunamela-cli-manual\n"
       "# from the command line's option table.\n\n"
       "_gunamela_cli() {\n"
       "  local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
       "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
       "  local commands=\"";
  for (const CommandSpec& command : Commands()) {
    // Commands() views the single static array, so comparing with its first element's address puts
    // a space before every name except the first.
    if (&command != Commands().data()) s += " ";
    s += command.name;
  }
  // The loop takes the first word before the cursor that is a command name, and `at` keeps its
  // index so that later tests look only at words after it. Without a command, the cursor word
  // completes to a command, --help or --version.
  s += "\"\n"
       "  local command= at=0 i\n"
       "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
       "    case \" $commands \" in *\" ${COMP_WORDS[i]} \"*) command=${COMP_WORDS[i]}; at=$i; "
       "break ;; esac\n"
       "  done\n"
       "  if [[ -z $command ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$commands --help --version\" -- \"$cur\"))\n"
       "    return\n"
       "  fi\n"
       "  # The command's options, those that take a value, and its positionals'\n"
       "  # choices in order (\"-\" for a free one).\n"
       "  local options= values= positionals=()\n"
       "  case $command in\n";
  for (const CommandSpec& command : Commands()) {
    std::string options, values, positionals;
    for (const OptionSpec& option : command.options) {
      if (option.kind == OptionKind::Positional) {
        // Each positional becomes one quoted array element: its choices as words, or "-" for one
        // that takes any text and completes file names. For info this gives ("rashi nakshatra"
        // "-").
        positionals += " \"" + (option.choices.empty() ? "-" : Words(option.choices)) + "\"";
        continue;
      }
      // Flags and value options both complete after a dash. Only value options go into `values`,
      // because the word after them is a value.
      options += std::string(options.empty() ? "" : " ") + std::string(option.name);
      if (option.kind == OptionKind::Value) values += " " + std::string(option.name);
    }
    s += "    " + std::string(command.name) + ")\n";
    s += "      options=\"" + options + " --help\"\n";
    // Every name in `values` has a space before it, and the list ends with one. The test *" $prev
    // "* therefore matches whole names only, and an empty list matches nothing.
    s += "      values=\"" + values + " \"\n";
    s += "      positionals=(" + positionals + ")\n";
    s += "      ;;\n";
  }
  // The value branch runs only when `prev` takes a value and lies after the command word, as
  // COMP_CWORD - 1 > at requires.
  s += "  esac\n"
       "  local choices=\n"
       "  if [[ $values == *\" $prev \"* ]] && ((COMP_CWORD - 1 > at)); then\n"
       "    case \"$command $prev\" in\n";
  // One case arm for each value option with choices, keyed by "command option". For example,
  // "chart --ephemeris" offers "series precise"; a value option without choices falls through to
  // file names.
  for (const CommandSpec& command : Commands()) {
    for (const OptionSpec& option : command.options) {
      if (option.kind != OptionKind::Value || option.choices.empty()) continue;
      s += "      \"" + std::string(command.name) + " " + std::string(option.name) +
           "\") choices=\"" + Words(option.choices) + "\" ;;\n";
    }
  }
  // compopt -o filenames lets bash quote names and mark directories; its error is discarded where
  // compopt cannot run. mapfile -t keeps each name as one entry even if it holds spaces. When
  // counting positionals, the extra i++ skips an option's value. In "profiles --library lib.sqlite
  // list", only "list" counts, so the next word completes file names for target. Past the last
  // positional, options are offered.
  s += "    esac\n"
       "    if [[ -n $choices ]]; then\n"
       "      COMPREPLY=($(compgen -W \"$choices\" -- \"$cur\"))\n"
       "    else\n"
       "      compopt -o filenames 2>/dev/null\n"
       "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
       "    fi\n"
       "    return\n"
       "  fi\n"
       "  if [[ $cur == -* ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
       "    return\n"
       "  fi\n"
       "  # Which positional this word is: the words after the command that are\n"
       "  # neither options nor their values.\n"
       "  local n=0\n"
       "  for ((i = at + 1; i < COMP_CWORD; i++)); do\n"
       "    if [[ $values == *\" ${COMP_WORDS[i]} \"* ]]; then\n"
       "      ((i++))\n"
       "    elif [[ ${COMP_WORDS[i]} != -* ]]; then\n"
       "      ((n++))\n"
       "    fi\n"
       "  done\n"
       "  if ((n < ${#positionals[@]})); then\n"
       "    if [[ ${positionals[n]} == - ]]; then\n"
       "      compopt -o filenames 2>/dev/null\n"
       "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
       "    else\n"
       "      COMPREPLY=($(compgen -W \"${positionals[n]}\" -- \"$cur\"))\n"
       "    fi\n"
       "  else\n"
       "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
       "  fi\n"
       "}\n"
       "complete -F _gunamela_cli gunamela-cli\n";
  return s;
}

}  // namespace
}  // namespace gunamela::cli

int main(int argc, char** argv) {
  // Without an argument, `what` is empty and fails both name tests below.
  const std::string_view what = argc > 1 ? argv[1] : "";
  // One or two arguments are accepted after the program name, the first being man or bash.
  if (argc > 3 || (what != "man" && what != "bash")) {
    std::cerr << "usage: gunamela-cli-manual man|bash [FILE]\n";
    return 2;
  }
  const std::string text =
      what == "man" ? gunamela::cli::ManualPage() : gunamela::cli::CompletionScript();
  if (argc < 3) {
    std::cout << text;
    // Flushing first makes a write error show in the stream state before it is tested.
    std::cout.flush();
    return std::cout ? 0 : 2;
  }
  // A whole file or none: the build must not keep half a page as up to date.
  const std::string path = argv[2];
  // The text goes to a sibling file and replaces FILE only when complete, so an interrupted run
  // leaves the old FILE, or none, but never a partial one.
  const std::string temporary = path + ".part";
  {
    // Binary mode writes the text byte for byte; trunc empties a ".part" file left by an earlier
    // run.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes, so a failure of the last write shows in the check that follows.
    file.close();
    if (!file) {
      std::cerr << "gunamela-cli-manual: cannot write " << temporary << "\n";
      std::remove(temporary.c_str());
      return 2;
    }
  }
  // On POSIX systems, rename replaces an existing FILE in one step.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << "gunamela-cli-manual: cannot write " << path << "\n";
    std::remove(temporary.c_str());
    return 2;
  }
  return 0;
}
