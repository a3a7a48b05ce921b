// A panel of the input window and a profile's birth details, each in the
// other's form, and the input window's checks for one panel alone: what the
// People window needs to store a typed person and to match two stored ones.
#pragma once

#include <optional>

#include "pipeline/birth_details.h"
#include "pipeline/validation.h"
#include "profiles/person.h"
#include "profiles/result.h"

namespace gunamela::session {

// The couple-file texts of a panel: date "YYYY-MM-DD", time "HH:MM:SS",
// latitude "DD:MMN", longitude "DDD:MME", zone "HH:MM" (by longitude),
// "+HH:MM" or "-HH:MM"; dst, city, state and country as they are. Numbers
// keep their texts, less the leading zeros a field has no room for ("007"
// minutes become "07"); a sign typed before the zone hour is dropped, since
// the direction list says which way the zone lies. A direction pair left
// unchosen leaves its letter out, which the profile library then refuses.
profiles::PersonFields PersonFieldsOf(const pipeline::PanelTexts& panel);

// The first fault of one panel under the input window's checks, with the
// message that window shows for that person's panel; none when it passes.
std::optional<pipeline::ValidationFault> ValidatePanel(const pipeline::PanelTexts& panel,
                                                       pipeline::Person who);

// The panel a profile fills: its fields parsed, the place and an "auto"
// zone taken from the atlas.
profiles::Result<pipeline::PanelTexts> PanelOfPerson(const profiles::PersonFields& person);

}  // namespace gunamela::session
