// gunamela-cli's manual page and bash completion, as the build wrote them,
// against the option table the parser is built from; and --version. The
// page is read as man renders it, so a formatting fault shows as a missing
// name here or as a warning from man and groff.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/options.h"

namespace gunamela::cli {
namespace {

namespace fs = std::filesystem;

// code stays −1 when popen fails or the child does not exit normally; out holds whatever the
// command wrote to its standard output.
struct Ran {
  int code = -1;
  std::string out;
};

// Runs a shell command line; standard error goes where the line sends it.
Ran Shell(const std::string& command) {
  Ran ran;
  // popen runs the line through /bin/sh, so the redirections and quoting in the callers' strings
  // are the shell's.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) ran.out.append(buffer, got);
  const int status = ::pclose(pipe);
  // A child killed by a signal has no exit status and reports −1.
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// Wraps text in single quotes, turning each ' into '\'' (close, escaped quote, reopen), e.g. it's
// becomes 'it'\''s'. Offered nests this twice, once for bash -c and once for source.
std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A final newline yields no trailing empty line, as getline stops at end of input.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only spaces are stripped, not tabs; a line of spaces alone becomes empty.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// ---- The manual page -------------------------------------------------------------

// The page as man shows it, on lines long enough never to wrap, cut into
// its sections ("COMMANDS") and the commands' subsections ("chart").
class ManualPage : public ::testing::Test {
 protected:
  // Runs once for the whole suite. MANWIDTH=1000 keeps every paragraph on one line, and LC_ALL
  // fixes the rendering; stderr is merged, so any warning shows up in the text as well.
  static void SetUpTestSuite() {
    const Ran ran =
        Shell("MANWIDTH=1000 LC_ALL=C.UTF-8 man -l " + Quoted(GUNAMELA_CLI_MANUAL) + " 2>&1");
    // The parsed page lives in static pointers shared by every test of the fixture and is freed in
    // TearDownTestSuite.
    rendered_ = new std::string(ran.out);
    std::string section, subsection;
    sections_ = new std::map<std::string, std::vector<std::string>>;
    subsections_ = new std::map<std::string, std::vector<std::string>>;
    for (const std::string& line : Lines(ran.out)) {
      // A line starting at column 0 is a section heading and resets the subsection; one indented
      // exactly three spaces is a subsection heading. Lines before the first heading are filed
      // under the empty name.
      if (!line.empty() && line[0] != ' ') {
        section = line;
        subsection.clear();
      } else if (line.size() > 3 && line.compare(0, 3, "   ") == 0 && line[3] != ' ') {
        subsection = Trimmed(line);
      }
      (*sections_)[section].push_back(line);
      // Subsections are only recorded under COMMANDS, where each one is a command's name.
      if (section == "COMMANDS" && !subsection.empty()) (*subsections_)[subsection].push_back(line);
    }
  }
  static void TearDownTestSuite() {
    delete rendered_;
    delete sections_;
    delete subsections_;
  }

  // operator[] makes an empty entry for an unknown name, so a missing section reads as an empty
  // vector, which the tests check for.
  static const std::vector<std::string>& Section(const std::string& name) {
    return (*sections_)[name];
  }
  static const std::vector<std::string>& Subsection(std::string_view name) {
    return (*subsections_)[std::string(name)];
  }
  // The text of an item (".TP") whose label is `label`: the label line and
  // the indented lines under it.
  static std::string Item(const std::vector<std::string>& lines, const std::string& label) {
    std::string text;
    bool inside = false;
    for (const std::string& line : lines) {
      const std::string trimmed = Trimmed(line);
      // Item labels are rendered at exactly seven spaces; their text lines sit deeper and never
      // count as labels.
      const bool label_line =
          line.compare(0, 7, "       ") == 0 && line.size() > 7 && line[7] != ' ';
      if (label_line) {
        // inside is decided afresh at every label line, so collecting stops at the next item. The
        // prefix test lets "0 did what…" match the label "0" but keeps "--json" from matching
        // "--json-x".
        inside = trimmed == label || trimmed.rfind(label + " ", 0) == 0;
        // A short label shares its line with the text.
      }
      if (inside) text += trimmed + " ";
    }
    return text;
  }

  static std::string* rendered_;
  static std::map<std::string, std::vector<std::string>>* sections_;
  static std::map<std::string, std::vector<std::string>>* subsections_;
};
std::string* ManualPage::rendered_ = nullptr;
std::map<std::string, std::vector<std::string>>* ManualPage::sections_ = nullptr;
std::map<std::string, std::vector<std::string>>* ManualPage::subsections_ = nullptr;

// Trimmed lines joined with single spaces, so a phrase broken across lines still matches.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += Trimmed(line) + " ";
  return text;
}

// How the option list labels an option: "--date value", "--school guna|tamil",
// "--json", "file", "rashi|nakshatra".
std::string Label(const OptionSpec& option) {
  // A value option with choices shows them, e.g. "--school guna|tamil"; otherwise it shows
  // "value". A positional with choices shows only its choices.
  const std::string value = option.choices.empty() ? "value" : std::string(option.choices);
  switch (option.kind) {
    case OptionKind::Flag:
      return std::string(option.name);
    case OptionKind::Value:
      return std::string(option.name) + " " + value;
    case OptionKind::Positional:
      return option.choices.empty() ? std::string(option.name) : value;
  }
  // Reached only for a kind the switch does not list.
  return {};
}

TEST_F(ManualPage, RendersWithoutWarnings) {
  // stderr goes to the pipe and stdout to /dev/null, in that order, so out holds only man's
  // warnings.
  const Ran man =
      Shell("MANWIDTH=80 man --warnings -l " + Quoted(GUNAMELA_CLI_MANUAL) + " 2>&1 >/dev/null");
  EXPECT_EQ(man.code, 0);
  EXPECT_EQ(man.out, "") << "man warns";
  // -ww turns on all warnings and -z discards the formatted output, leaving only diagnostics.
  const Ran groff = Shell("groff -man -Tutf8 -ww -z " + Quoted(GUNAMELA_CLI_MANUAL) + " 2>&1");
  EXPECT_EQ(groff.code, 0);
  EXPECT_EQ(groff.out, "") << "groff warns";
}

TEST_F(ManualPage, HasTheSectionsAManualPageNeeds) {
  for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "COUPLE FILES", "ZONES",
                           "EXIT STATUS", "EXAMPLES", "SEE ALSO"}) {
    EXPECT_FALSE(Section(name).empty()) << "no section " << name << " in\n" << *rendered_;
  }
  // whatis and apropos read the NAME line.
  EXPECT_NE(Joined(Section("NAME")).find("gunamela-cli - "), std::string::npos);
  // GUNAMELA_EXPECTED_VERSION is joined to the literal at compile time; the footer must carry it.
  EXPECT_NE(rendered_->find("Gunamela " GUNAMELA_EXPECTED_VERSION), std::string::npos)
      << "the page's footer names another version";
}

TEST_F(ManualPage, NamesEveryCommandAndOptionOfTheTable) {
  const std::string description = Joined(Section("DESCRIPTION"));
  // Each command of the table needs an item in DESCRIPTION and a COMMANDS subsection holding its
  // synopsis and the start of its manual paragraph.
  for (const CommandSpec& command : Commands()) {
    SCOPED_TRACE(std::string(command.name));
    EXPECT_FALSE(Item(Section("DESCRIPTION"), std::string(command.name)).empty())
        << "DESCRIPTION does not list the command";
    const auto& lines = Subsection(command.name);
    ASSERT_FALSE(lines.empty()) << "no subsection under COMMANDS";
    const std::string text = Joined(lines);
    EXPECT_NE(text.find("gunamela-cli " + std::string(command.name)), std::string::npos)
        << "no synopsis";
    // Only the first 40 characters of the paragraph are sought, and the first 25 of each option's
    // help below.
    EXPECT_NE(text.find(std::string(command.manual.substr(0, 40))), std::string::npos)
        << "the manual paragraph is missing";
    for (const OptionSpec& option : command.options) {
      SCOPED_TRACE(std::string(option.name));
      const std::string item = Item(lines, Label(option));
      ASSERT_FALSE(item.empty()) << "no item labelled \"" << Label(option) << "\" in\n" << text;
      EXPECT_NE(item.find(std::string(option.help.substr(0, 25))), std::string::npos) << item;
      if (option.required) {
        EXPECT_NE(item.find("Required."), std::string::npos) << item;
      }
      if (!option.default_value.empty()) {
        EXPECT_NE(item.find("Default: " + std::string(option.default_value) + "."),
                  std::string::npos)
            << item;
      }
      if (!option.needs.empty()) {
        EXPECT_NE(item.find("Only with " + std::string(option.needs)), std::string::npos) << item;
      }
      if (!option.excludes.empty()) {
        EXPECT_NE(item.find("Not with " + std::string(option.excludes)), std::string::npos) << item;
      }
      // The synopsis shows optional options in brackets.
      const std::string in_synopsis = option.required ? Label(option) : "[" + Label(option) + "]";
      // A required option appears bare in the synopsis and an optional one in brackets, e.g.
      // "[--json]".
      EXPECT_NE(text.find(in_synopsis), std::string::npos) << in_synopsis;
    }
    if (!command.example.empty()) {
      EXPECT_NE(Joined(Section("EXAMPLES")).find(std::string(command.example.substr(0, 30))),
                std::string::npos);
    }
  }
  // Nothing under COMMANDS that the table does not have.
  for (const auto& [name, lines] : *subsections_) {
    // The converse check: every subsection must name a command of the table.
    EXPECT_NE(CommandNamed(name), nullptr) << "the page documents \"" << name << "\"";
  }
}

TEST_F(ManualPage, GivesBothExitCodes) {
  // "0" and "2" are short labels, so their text shares the label line, which Item's prefix match
  // allows for.
  const std::string zero = Item(Section("EXIT STATUS"), "0");
  const std::string two = Item(Section("EXIT STATUS"), "2");
  EXPECT_NE(zero.find("did what it was asked"), std::string::npos) << zero;
  EXPECT_NE(two.find("standard error"), std::string::npos) << two;
}

TEST_F(ManualPage, DescribesEveryFieldOfACoupleFile) {
  for (const char* field : {"name", "date", "time", "latitude", "longitude", "zone", "dst", "city",
                            "state", "country", "place", "resolve"}) {
    EXPECT_FALSE(Item(Section("COUPLE FILES"), field).empty()) << field;
  }
}

// The page's couple file, copied out of the page as a reader would, is one
// that the program matches.
TEST_F(ManualPage, CoupleFileExampleIsOneTheProgramMatches) {
  // Copies from the line "{" up to the first line that is just "}", keeping man's indentation,
  // which JSON ignores.
  std::string example;
  bool inside = false;
  for (const std::string& line : Section("COUPLE FILES")) {
    if (Trimmed(line) == "{") inside = true;
    if (inside) example += line + "\n";
    if (Trimmed(line) == "}") break;
  }
  ASSERT_FALSE(example.empty()) << Joined(Section("COUPLE FILES"));
  // The process id in the name keeps concurrent runs from sharing a file.
  const fs::path file = fs::temp_directory_path() /
                        ("gunamela-manual-couple-" + std::to_string(::getpid()) + ".json");
  // The temporary stream is flushed and closed at the end of this statement, before RunCli reads
  // the file.
  std::ofstream(file) << example;
  const std::string path = file.string();
  const char* argv[] = {"gunamela-cli", "match", "--input", path.c_str(), "--json"};
  std::ostringstream out, err;
  const int code = RunCli(5, argv, out, err);
  // Removed before the checks, so a failing expectation does not leave the file behind.
  fs::remove(file);
  EXPECT_EQ(code, 0) << err.str() << "\n" << example;
  EXPECT_NE(out.str().find("\"verdict\""), std::string::npos) << out.str();
}

// ---- Bash completion ------------------------------------------------------------------

// What the completion offers for a command line whose last word is being
// typed, run in a bash that has sourced the installed script.
std::set<std::string> Offered(const std::vector<std::string>& words,
                              const std::string& folder = ".") {
  // COMP_WORDS starts with the program name, so COMP_CWORD = words.size() points at the last given
  // word, the one being completed.
  std::string array;
  for (const auto& word : words) array += " " + Quoted(word);
  const Ran ran =
      Shell("cd " + Quoted(folder) + " && bash --norc --noprofile -c " +
            Quoted("source " + Quoted(GUNAMELA_CLI_COMPLETION) + " && COMP_WORDS=(gunamela-cli" +
                   array + ") && COMP_CWORD=" + std::to_string(words.size()) +
                   " && _gunamela_cli && printf '%s\\n' \"${COMPREPLY[@]}\"") +
            " 2>&1");
  // An empty COMPREPLY still makes printf print one empty line, which is dropped here.
  std::set<std::string> offered;
  for (const auto& line : Lines(ran.out)) {
    if (!line.empty()) offered.insert(line);
  }
  return offered;
}

// "guna|tamil" gives {guna, tamil}; text with no bar gives itself as the only word.
std::set<std::string> Split(std::string_view choices) {
  std::set<std::string> words;
  std::size_t start = 0;
  while (true) {
    const auto bar = choices.find('|', start);
    words.emplace(choices.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return words;
    start = bar + 1;
  }
}

TEST(BashCompletion, IsRegisteredForTheProgram) {
  const Ran ran =
      Shell("bash --norc --noprofile -c " +
            Quoted("source " + Quoted(GUNAMELA_CLI_COMPLETION) + " && complete -p gunamela-cli") +
            " 2>&1");
  EXPECT_EQ(ran.code, 0) << ran.out;
  // The exact line bash prints, so the script must register _gunamela_cli as a function completer.
  EXPECT_EQ(ran.out, "complete -F _gunamela_cli gunamela-cli\n");
}

TEST(BashCompletion, OffersTheSubcommands) {
  std::set<std::string> expected = {"--help", "--version"};
  for (const CommandSpec& command : Commands()) expected.emplace(command.name);
  // An empty first word offers every command plus --help and --version.
  EXPECT_EQ(Offered({""}), expected);
  for (const CommandSpec& command : Commands()) {
    // Each command's first two letters must offer that command and nothing that starts otherwise.
    const std::string start(command.name.substr(0, 2));
    const std::set<std::string> offered = Offered({start});
    EXPECT_TRUE(offered.count(std::string(command.name))) << start;
    for (const auto& word : offered) EXPECT_EQ(word.rfind(start, 0), 0u) << word;
  }
}

TEST(BashCompletion, OffersEachCommandsOptionsAndChoices) {
  for (const CommandSpec& command : Commands()) {
    SCOPED_TRACE(std::string(command.name));
    const std::string name(command.name);
    std::set<std::string> options = {"--help"};
    std::vector<const OptionSpec*> positionals;
    for (const OptionSpec& option : command.options) {
      if (option.kind == OptionKind::Positional) {
        positionals.push_back(&option);
      } else {
        options.emplace(option.name);
      }
    }
    // "--" offers every option that is not positional, plus --help.
    EXPECT_EQ(Offered({name, "--"}), options);
    for (const OptionSpec& option : command.options) {
      if (option.kind != OptionKind::Value || option.choices.empty()) continue;
      EXPECT_EQ(Offered({name, std::string(option.name), ""}), Split(option.choices))
          << option.name;
    }
    // A positional's choices, also after a flag; the next positional is
    // told apart from the first.
    if (!positionals.empty() && !positionals[0]->choices.empty()) {
      EXPECT_EQ(Offered({name, ""}), Split(positionals[0]->choices));
      // A flag before the word must not move the first positional's choices.
      EXPECT_EQ(Offered({name, "--json", ""}), Split(positionals[0]->choices));
      if (positionals.size() > 1) {
        // "x" fills the first positional, so the next word must not be offered the first
        // positional's choices.
        EXPECT_NE(Offered({name, "x", ""}), Split(positionals[0]->choices));
      }
    }
  }
}

TEST(BashCompletion, OffersFilesForAFileOption) {
  const fs::path folder =
      fs::temp_directory_path() / ("gunamela-completion-" + std::to_string(::getpid()));
  // A space in a file name checks that completion offers the name whole.
  fs::create_directories(folder);
  std::ofstream(folder / "couple one.json") << "{}";
  std::ofstream(folder / "reading.kun") << "";
  // Only names that start with the typed prefix are offered: "cou" gives the .json file alone,
  // "rea" the .kun file alone.
  EXPECT_EQ(Offered({"match", "--input", "cou"}, folder.string()),
            std::set<std::string>{"couple one.json"});
  EXPECT_EQ(Offered({"open", "rea"}, folder.string()), std::set<std::string>{"reading.kun"});
  fs::remove_all(folder);
}

// ---- --version ------------------------------------------------------------------------

TEST(Version, IsTheProjectsVersion) {
  const char* argv[] = {"gunamela-cli", "--version"};
  std::ostringstream out, err;
  EXPECT_EQ(RunCli(2, argv, out, err), 0);
  // The version line is the program name, a space, the expected version and a newline, with
  // nothing on standard error.
  EXPECT_EQ(out.str(), "gunamela-cli " GUNAMELA_EXPECTED_VERSION "\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace gunamela::cli
