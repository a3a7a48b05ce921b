// The written paragraphs from which each kuta's significance text is put
// together (see significance.cpp for how they are joined).
//
// A piece that is joined directly to the piece after it ends with exactly one
// space, so the joined text reads naturally.
#pragma once

#include <array>
#include <string_view>

namespace gunamela::matching::prose {

// Each kuta's text says in one or two sentences how this program gives its
// points; those sentences are checked against the tables by the tests, so a
// change to a table means a change here.

// Varna: what it measures; the four varnas and which way the point goes (ends
// mid-sentence); the close, which finishes that sentence and ends with a
// period and a double quote.
extern const std::string_view kVarnaMeasures;  // about 280 characters
extern const std::string_view kVarnaCastes;    // about 830 characters
extern const std::string_view kVarnaClose;     // about 170 characters

// Vasya: natural attraction, ending by introducing the tradition's five
// groups; then, after the list, the three classes this program scores by and
// their points.
extern const std::string_view kVasyaAttraction;  // about 490 characters
extern const std::string_view kVasyaHarmony;     // about 790 characters

// Tara: the Dina or Tara kuta, the count from the man's star to the woman's
// and the points of each remainder; then the woman's comfort with the man.
extern const std::string_view kTaraCounting;  // about 960 characters
extern const std::string_view kTaraComfort;   // about 320 characters

// Yoni: the meaning of yoni, its animals and how the table scores them; then
// the yoni chart's advice.
extern const std::string_view kYoniMeaning;  // about 920 characters
extern const std::string_view kYoniAdvice;   // about 280 characters

// Graha Maitri: friendship of the Moon-sign lords and where the table gives 5
// and 0; a one-sentence close.
extern const std::string_view kMaitriFriendship;  // about 820 characters
extern const std::string_view kMaitriClose;       // exactly 137 characters

// Gana: temperament and the three ganas (ends mid-sentence); continuation
// with the points of each pair.
extern const std::string_view kGanaTemperament;  // about 880 characters
extern const std::string_view kGanaContinued;    // about 610 characters

// Rashi: family prosperity, the signs' relative places and the pairs that
// score 0 (ends mid-sentence); continuation.
extern const std::string_view kRashiProsperity;  // about 1010 characters
extern const std::string_view kRashiContinued;   // about 340 characters

// Nadi: the three pulses, ending by introducing the star lists; then, after
// the list, why nadi matters and the points of each pair.
extern const std::string_view kNadiPulses;      // about 540 characters
extern const std::string_view kNadiImportance;  // about 590 characters

// Every paragraph above, for checks that read all the written prose (and
// none of the fixed list lines).
extern const std::array<std::string_view, 17> kAllParagraphs;

}  // namespace gunamela::matching::prose
