// The profile library as the program uses it: profiles computed with the
// session's Moon and rule sets, places and "auto" zones from the atlas, and
// the whole chart's Lagna and Manglik verdict stored beside the Moon.
#pragma once

#include <filesystem>
#include <string>

#include "profiles/computed.h"
#include "profiles/default_computer.h"
#include "profiles/library.h"
#include "profiles/person.h"
#include "session/session.h"

namespace gunamela::session {

// The version of what the program computes for a profile: the profile
// library's own (the Moon and its boundary times), and one more for the
// Lagna and Manglik dosha. A profile computed under an older version is due
// again.
inline constexpr int kProfileRulesVersion = profiles::kRulesVersion + 1;

// Fills a parsed person's place from the atlas (the largest place of that
// name; given coordinates and texts are kept) and an "auto" zone from the
// place's zone at the birth.
profiles::Status ResolveFromAtlas(const profiles::PersonFields& person,
                                  profiles::ParsedPerson& parsed);

// What the program stores for a person: the chosen Moon (the series when
// the precise one cannot be read), the atlas, and the whole chart under the
// session's Manglik rules.
profiles::ProfileComputer ProgramComputer(const Session& session);

// The library a front end opens: the file given, or the user's own.
profiles::Result<std::filesystem::path> LibraryPathOf(const std::string& given);

}  // namespace gunamela::session
