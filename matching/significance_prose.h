// The written paragraphs from which each kuta's significance text is put
// together (see significance.cpp for how they are joined).
//
// A piece that is joined directly to the piece after it ends with exactly one
// space, so the joined text reads naturally.
#pragma once

#include <array>
#include <string_view>

namespace gunamela::matching::prose {

// Varna: what it measures; the four varnas (ends mid-sentence); the close,
// which finishes that sentence and ends with a period and a double quote.
extern const std::string_view kVarnaMeasures;  // about 280 characters
extern const std::string_view kVarnaCastes;    // about 730 characters
extern const std::string_view kVarnaClose;     // about 160 characters

// Vasya: natural attraction, ending by introducing the five vasya signs;
// then, after the list, a close on vasya bringing harmony.
extern const std::string_view kVasyaAttraction;  // about 720 characters
extern const std::string_view kVasyaHarmony;     // about 190 characters

// Tara: the Dina or Tara kuta and the count from the man's star to the
// woman's; then the woman's comfort with the man.
extern const std::string_view kTaraCounting;  // about 890 characters
extern const std::string_view kTaraComfort;   // about 310 characters

// Yoni: the meaning of yoni and its animals; then the yoni chart's advice.
extern const std::string_view kYoniMeaning;  // about 920 characters
extern const std::string_view kYoniAdvice;   // about 310 characters

// Graha Maitri: friendship of the Moon-sign lords; a one-sentence close.
extern const std::string_view kMaitriFriendship;  // about 830 characters
extern const std::string_view kMaitriClose;       // exactly 137 characters

// Gana: temperament and the three ganas (ends mid-sentence); continuation.
extern const std::string_view kGanaTemperament;  // about 930 characters
extern const std::string_view kGanaContinued;    // about 510 characters

// Rashi: family prosperity and the signs' relative places (ends
// mid-sentence); continuation.
extern const std::string_view kRashiProsperity;  // about 950 characters
extern const std::string_view kRashiContinued;   // about 300 characters

// Nadi: the three pulses, ending by introducing the star lists; then, after
// the list, a close on why nadi matters.
extern const std::string_view kNadiPulses;      // about 450 characters
extern const std::string_view kNadiImportance;  // about 520 characters

// Every paragraph above, for checks that read all the written prose (and
// none of the fixed list lines).
extern const std::array<std::string_view, 17> kAllParagraphs;

}  // namespace gunamela::matching::prose
