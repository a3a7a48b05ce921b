// Paragraphs of the kuta significance texts shown in the interpretation report.
// significance.cpp joins them with the fixed list lines into the finished texts.
//
// Every sentence that says how many points something gets must stay true of
// the tables in kuta_tables.h: significance_facts_test.cpp and
// significance_records_test.cpp derive those sentences from the tables and
// fail when the two part company.
#include "matching/significance_prose.h"

namespace gunamela::matching::prose {

// Varna.
const std::string_view kVarnaMeasures =
    "Varna kuta, worth at most 1 point, compares the inner calling of the two of you as shown by "
    "the signs in which your Moons stand. It looks at the way each of you approaches duty, "
    "learning and work, and asks whether those two callings can sit easily side by side in one "
    "home. ";

// Follows kVarnaMeasures directly, whose trailing space keeps the sentences apart. It breaks off
// mid-sentence after "meet well, " so that kVarnaClose can complete it. SignificanceOf joins the
// three with no separator, so this trailing space must stay. The stated rule reads boy first: a
// Brahmin boy with a Kshatriya girl has the girl's varna below the boy's, hence 0. The reverse
// pairing puts the girl above the boy and gets the point.
const std::string_view kVarnaCastes =
    "Tradition divides the signs among four varnas, ranked from the top Brahmin, Kshatriya, Vysya "
    "and Sudra (the sign pages spell two of them Brahmana and Vaisya). The water signs Cancer, "
    "Scorpio and Pisces are Brahmin, people of learning; the fire signs Aries, Leo and Sagittarius "
    "are Kshatriya, protectors and leaders; the earth signs Taurus, Virgo and Capricorn are Vysya, "
    "traders and farmers; the air signs Gemini, Libra and Aquarius are Sudra, skilled workers who "
    "build. No varna is a measure of worth. This program gives the point when the girl's varna is "
    "the same as the boy's or above it, and 0 when it is below, so a Brahmin boy with a Kshatriya "
    "girl scores 0. Many texts turn the rule round, giving the point when the man's varna is the "
    "same or higher; traditions differ on the direction. When your two callings meet well, ";

// Starts in lowercase because it finishes the sentence begun at the end of kVarnaCastes. It has no
// trailing space, since nothing follows it in the Varna text.
const std::string_view kVarnaClose =
    "each of you honours the other's work and ambitions without rivalry, and your life together "
    "moves forward, in the words of an old saying, like \"two wheels of one chariot.\"";

// Vasya.
const std::string_view kVasyaAttraction =
    "Vasya kuta, worth at most 2 points, looks at the natural pull between the two of you and at "
    "the influence each holds over the other. The word vasya means to win over or to bring under "
    "one's sway: the gentle hold by which one person draws the other close. A good vasya match "
    "suggests that neither of you will feel dominated and that affection rather than pressure will "
    "guide your choices. Tradition sorts the Moon signs into five groups by the kind of creature "
    "they resemble, with Sagittarius and Capricorn each split between two:";

// Printed after the five Vasya list lines and a blank line, so it opens a new paragraph and refers
// back with "Those five groups". Only the Nara–Jala pairing depends on who is which: a Nara boy
// with a Jala girl gives 0.5, and the swap gives 0. A Sagittarius Moon at 15 degrees 59 minutes is
// Nara; at 16 degrees 0 minutes it is Chatushpada.
const std::string_view kVasyaHarmony =
    "Those five groups are the tradition's. This program scores by three classes, the names shown "
    "with your results. Nara (human): Gemini, Virgo, Libra and Aquarius. Chatushpada "
    "(four-footed): Aries, Taurus, Leo and Capricorn. Jala (water): Cancer, Scorpio and Pisces. So "
    "Leo and Scorpio have no class of their own, and Capricorn is not split. Sagittarius is split "
    "by the Moon's degree: up to 15 degrees 59 minutes it is Nara, from 16 degrees Chatushpada; "
    "a saved reading keeps the whole degree for this, and a reading that holds no degree counts "
    "as Nara. Two people of the same class get 2 points; "
    "Chatushpada with Jala gets 1 either way, Chatushpada with Nara gets 0.5 either way; a Nara "
    "boy with a Jala girl gets 0.5, and a Jala boy with a Nara girl gets 0. Where your classes sit "
    "well together, attraction comes naturally and harmony follows.";

// Tara.
const std::string_view kTaraCounting =
    "Tara kuta, also called Dina kuta, carries at most 3 points and concerns the fortune and "
    "health you share from day to day. It is judged from the birth stars, the nakshatras in which "
    "your Moons stood when you were born. Count the stars forward from the boy's nakshatra to the "
    "girl's, his own star counting as the first, and divide the count by nine. The remainder names "
    "one of nine taras: 1 Janma (birth), 2 Sampat (wealth), 3 Vipat (danger), 4 Kshema "
    "(wellbeing), 5 Pratyari (obstacles), 6 Sadhaka (achievement), 7 Vadha (death), 8 Mitra "
    "(friend) and 9 Ati Mitra (great friend), a remainder of 0 standing for the ninth. Tradition "
    "holds 3, 5 and 7 unfavourable and 2, 4, 6, 8 and 9 favourable, and reads Janma, two stars in "
    "the same place of the cycle of nine, with caution. This program scores by the remainder "
    "alone: 1 gives 0; 2 and 9 give 3; 3, 4, 5, 6, 7 and 8 give 1.5, good and bad taras alike. "
    "Counting from the girl's star instead gives the same points. ";

// Appended straight after kTaraCounting, which ends in a space for this join. Here is the counting
// that paragraph states, worked through. With the boy in star 1 and the girl in star 12, the count
// is 12 and the remainder 3, so 1.5 points. With the girl in star 10, the remainder is 1, so 0. A
// count of 18 leaves remainder 0, the ninth tara, so 3.
const std::string_view kTaraComfort =
    "Tara is read above all for the woman's sake. A favourable count is taken to mean that she "
    "will feel secure, cared for and at ease in the man's company, that the marriage will support "
    "her health and spirits, and that she can rely on him in good days and hard ones, so that the "
    "days you share bring more comfort than strain.";

// Yoni.
const std::string_view kYoniMeaning =
    "Yoni kuta, worth at most 4 points, deals with physical intimacy and the instinctive side of "
    "your natures: how readily you are drawn to each other and how relaxed you feel together. "
    "Each nakshatra is given an animal, fourteen in all: horse, elephant, sheep, serpent, dog, "
    "cat, rat, cow, buffalo, tiger, hare, monkey, lion and mongoose, and each star is also male "
    "or female. Tradition names seven pairs of natural enemies: cat and rat, serpent and "
    "mongoose, horse and buffalo, dog and hare, lion and elephant, cow and tiger, monkey and "
    "sheep. In this program two different stars with the same animal get the full 4 points, and "
    "two people of the same star get 3 if it is a female star and 2 if a male one. Enemy animals "
    "get 1.5 at most, and every 0 and every 1 in the table falls between enemies, though a few "
    "other pairs get as little as 0.5. Most other pairs are scored by gender: 3.5 for a male and "
    "a female star, 2.5 for two female stars and 1.5 for two male ones. The table does not keep "
    "to this for every pair, so the points shown above are the ones that count. ";

// Follows kYoniMeaning, whose closing sentence defers to the points shown in the report, because
// the yoni table departs from the gender rule for some pairs. This paragraph states no point
// figures.
const std::string_view kYoniAdvice =
    "Read as a guide rather than a verdict, the yoni chart advises you to learn each other's "
    "instinctive needs. Where your animals are friendly, closeness comes without effort; where "
    "they are at odds, patience, tenderness and honest talk will help the bond grow warm and "
    "steady over time.";

// Graha Maitri.
const std::string_view kMaitriFriendship =
    "Graha Maitri kuta, worth at most 5 points, compares the planets that rule your two Moon "
    "signs. The Moon sign shows the mind and the feelings, so the friendship between its lords "
    "shows how well your thoughts and moods meet. The Sun rules Leo, the Moon rules Cancer, Mars "
    "rules Aries and Scorpio, Mercury rules Gemini and Virgo, Jupiter rules Sagittarius and "
    "Pisces, Venus rules Taurus and Libra, and Saturn rules Capricorn and Aquarius. Each planet "
    "regards the others as friends, neutrals or enemies. Friendly lords suggest a shared mental "
    "wavelength; neutral ones call for give and take, and hostile ones for care over differences "
    "of outlook. In this program one planet ruling both signs always gives the full 5 points, and "
    "0 comes only when the Sun meets Venus or Saturn: Leo with Taurus, Libra, Capricorn or "
    "Aquarius.";

// Separated from kMaitriFriendship by a single CRLF rather than a space, so it begins a new line.
// For that reason kMaitriFriendship ends with no trailing space. Take the zero case that paragraph
// describes: a Leo boy with a Taurus girl has the Sun and Venus as lords, one of the two lord
// pairings said to give 0.
const std::string_view kMaitriClose =
    "A good friendship of the planets lets love rest on shared understanding, so that you remain "
    "close companions as well as partners in life.";

// Gana.
const std::string_view kGanaTemperament =
    "Gana kuta, worth at most 6 points, compares temperament: the inborn disposition that shapes "
    "how each of you reacts, decides and deals with other people. Every nakshatra belongs to one "
    "of three ganas. Deva gana, the godly temperament, is gentle, generous, devout and content "
    "with simple things. Manusha gana, the human temperament, mixes ambition with kindness and "
    "moves between self-interest and concern for others. Rakshasa gana, the demonic "
    "temperament, is not a mark of wickedness; it describes a strong-willed, independent and "
    "intense nature, quick to assert itself. The star pages name each star's temperament too, "
    "spelling Manusha as Manushya, and list Shravana as Manushya where this kuta counts it Deva. "
    "Two people of the same gana usually understand each other most easily, and tradition holds "
    "a Rakshasa nature joined with a gentler one to be the hardest pairing, because ";

// Completes the sentence that kGanaTemperament leaves open at "because ", hence its lowercase
// start. The scores depend on who is which. A Manusha boy with a Deva girl gives 5, but a Deva boy
// with a Manusha girl gives 4. A Deva boy with a Rakshasa girl gives 3, while a Rakshasa boy with
// a Deva girl gives 0.
const std::string_view kGanaContinued =
    "one partner's mildness may meet the other's forcefulness. In this program two people of the "
    "same gana get 6 points; a Manusha boy with a Deva girl gets 5, a Deva boy with a Manusha "
    "girl gets 4, a Deva boy with a Rakshasa girl gets 3, a Manusha boy with a Rakshasa girl gets "
    "2, and a Rakshasa boy with a Deva or Manusha girl gets 0. A low score does not doom a "
    "marriage: an astrologer weighs the rest of the chart, and a close friendship of the "
    "Moon-sign lords is said to soften a gana mismatch, though the points here do not change for "
    "it. Knowing your ganas helps each of you see why the other reacts as they do.";

// Rashi (Bhakoot).
const std::string_view kRashiProsperity =
    "Rashi kuta, also known as Bhakoot, is worth at most 7 points and concerns the welfare of the "
    "family you build together: prosperity, the growth of the household and the wellbeing of "
    "children. Tradition judges it from the places of your two Moon signs counted from each "
    "other. Signs that are the same, or stand 1/7, 3/11 or 4/10, are usually called harmonious; "
    "2/12 is linked to strain over money, 6/8 to quarrels and health worries, and 5/9 is a fault "
    "to some schools and favourable to others. This program does not score by those positions. "
    "Its table gives 7 points to every pair except nineteen, which get 0; with the boy's sign "
    "first they are Taurus with Cancer, Leo or Scorpio; Cancer with Virgo, Libra, Scorpio or "
    "Sagittarius; Virgo with Scorpio, Sagittarius, Capricorn or Aquarius; Scorpio with Capricorn "
    "or Aquarius; Capricorn with Aries, Gemini or Pisces; Pisces with Taurus, Gemini or Cancer. "
    "In each of them the girl's sign is the 3rd, 4th, 5th, 6th or 7th from the boy's, counting "
    "his own as the first, ";

// Continues kRashiProsperity mid-sentence after "as the first, ". The listed zero pairs add up to
// 3+4+4+2+3+3, the nineteen that paragraph claims. Take one of them: for a Taurus boy and a Cancer
// girl, Taurus counts as 1, Gemini 2 and Cancer 3, so the girl's sign is the 3rd and the pair gets
// 0. Cancer boy with Taurus girl is not listed and gets 7, which is why swapping can change the
// score.
const std::string_view kRashiContinued =
    "so a pair the tradition calls harmonious can still score 0 here, and swapping boy and girl "
    "can change the score. Classical rules set the fault aside when both signs have the same "
    "lord or friendly lords; the program names these beside the kutas, but scores by the table. "
    "A good Rashi kuta "
    "promises a home in which affection, wealth and family happiness grow together.";

// Nadi.
const std::string_view kNadiPulses =
    "Nadi kuta, the weightiest of the eight with at most 8 points, draws on Ayurveda. Nadi means "
    "pulse or channel, and each nakshatra belongs to one of three nadis, named in your results by "
    "humour and place together. Vatha/Adi, the first, is Vata, the airy humour of movement; "
    "Pitha/Madhya, the middle, is Pitta, the fiery humour of heat and digestion; Sleshma/Anthya, "
    "the last, is Kapha, also called sleshma, the watery humour of structure. Each star's page "
    "shows this humour as its Dosha. The list below spells them Vatha, Pittha and Kapha:";

// Printed after the three Nadi list lines, which follow the closing colon of kNadiPulses. The
// stated rule is symmetric, so only the unordered pair matters. Equal nadis give 0 for Madhya and
// 2 for Adi or Anthya; mixed nadis give 6 or 8. Following kNadiPulses, Adi is the list's Vatha,
// Madhya its Pittha and Anthya its Kapha.
const std::string_view kNadiImportance =
    "Nadi bears on your constitutions, your health together and the health of your children. "
    "Tradition calls any shared nadi Nadi dosha: constitutions too much alike to balance each "
    "other. This program weighs it unevenly: two Madhya stars get 0, two Adi or two Anthya stars "
    "get 2, Adi with Anthya gets 6, Adi with Madhya gets 8 and Madhya with Anthya gets 8, "
    "whichever of you is which. Classical texts set the dosha aside in some cases, such as the "
    "same sign with different stars or the same star in different signs; the program names the "
    "exceptions that hold beside the kutas, but the points here do not change for them, so a "
    "low score is best weighed with the whole chart.";

// Holds each of the 17 paragraph constants once, grouped by kuta in declaration order. The count
// is three Varna paragraphs plus two for each of the other seven kutas.
const std::array<std::string_view, 17> kAllParagraphs = {
    kVarnaMeasures, kVarnaCastes,     kVarnaClose,    kVasyaAttraction, kVasyaHarmony,
    kTaraCounting,  kTaraComfort,     kYoniMeaning,   kYoniAdvice,      kMaitriFriendship,
    kMaitriClose,   kGanaTemperament, kGanaContinued, kRashiProsperity, kRashiContinued,
    kNadiPulses,    kNadiImportance};

}  // namespace gunamela::matching::prose
