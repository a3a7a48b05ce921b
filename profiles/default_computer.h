// The program's own computation of a profile's fields: the person's texts
// read as the input window would read them, the chosen lunar model's Moon,
// and the times the Moon entered and leaves its nakshatra and sign. The
// Lagna and the Manglik verdict stay unknown here.
#pragma once

#include <functional>

#include "astro/moon_model.h"
#include "pipeline/birth_details.h"
#include "profiles/computed.h"
#include "profiles/person.h"

namespace gunamela::profiles {

// Raised whenever what the default computer derives, or how, changes: the
// library then lists every profile computed before as due again.
inline constexpr int kRulesVersion = 1;

// Fills what an atlas lookup gives (coordinates, place texts, the zone at
// the birth) into a parsed person whose `place` is set or whose zone is
// "auto"; an error when the place or zone cannot be found. Without one,
// such persons are refused.
using PlaceResolver = std::function<Status(const PersonFields&, ParsedPerson&)>;

// The computed fields of one complete panel with the chosen lunar model.
// Fails when the panel misses a field or holds an impossible value (the
// message names the field), or when the precise model cannot read its files.
Result<ComputedFields> ComputeFromPanel(const pipeline::PanelTexts& panel,
                                        const astro::MoonModel& model);

// A ProfileComputer: ParsePersonFields, the resolver when the person needs
// the atlas, then ComputeFromPanel.
ProfileComputer DefaultComputer(astro::MoonModel model = astro::SeriesMoon(),
                                PlaceResolver resolver = {});

}  // namespace gunamela::profiles
