// The program's sample couple: the demo's match and the fixture that the
// tests and the screenshot tour share.
#pragma once

#include "pipeline/birth_details.h"

namespace gunamela::pipeline {

// Arjun, born at New Delhi on 15 August 1985 at 10:30 (zone 5:30); his Moon
// stands at 13°7'42" in Cancer, in Pushya.
PanelTexts SampleBoy();

// Meera, born at Mumbai on 3 March 1988 at 07:05 (zone 5:30); her Moon is in
// Leo, in Magha.
PanelTexts SampleGirl();

}  // namespace gunamela::pipeline
