// Every subcommand and option of gunamela-cli as data: the parser is built
// from these tables, and so are the manual page and the shell completion,
// so that what the program accepts and what its documents say cannot drift.
#pragma once

#include <span>
#include <string_view>

namespace gunamela::cli {

enum class OptionKind {
  Flag,        // --json
  Value,       // --date 1985-08-15
  Positional,  // open FILE
};

struct OptionSpec {
  std::string_view name;  // "--date"; a positional's name is its placeholder ("file")
  OptionKind kind = OptionKind::Value;
  std::string_view help;
  std::string_view choices = {};  // "series|precise": the only values allowed
  bool required = false;
  std::string_view needs = {};          // an option that must come with this one
  std::string_view excludes = {};       // an option that may not come with this one
  std::string_view default_value = {};  // taken when the option is not given
};

struct CommandSpec {
  std::string_view name;
  std::string_view help;  // one line, for --help
  std::span<const OptionSpec> options;
  std::string_view manual;   // a paragraph for the manual page
  std::string_view example;  // one example command line for the manual page
};

inline constexpr std::string_view kProgramName = "gunamela-cli";
inline constexpr std::string_view kProgramHelp =
    "Gunamela: Vedic horoscope matching (Ashta-Kuta guna milan) without windows";

// The subcommands in the order --help lists them.
std::span<const CommandSpec> Commands();

// The command named `name`, or null.
const CommandSpec* CommandNamed(std::string_view name);

}  // namespace gunamela::cli
