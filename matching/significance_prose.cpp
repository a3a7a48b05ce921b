// Paragraphs of the kuta significance texts shown in the interpretation report.
// significance.cpp joins them with the fixed list lines into the finished texts.
#include "matching/significance_prose.h"

namespace gunamela::matching::prose {

// Varna.
const std::string_view kVarnaMeasures =
    "Varna kuta, worth at most 1 point, compares the inner calling of the two of you as shown by "
    "the signs in which your Moons stand. It looks at the way each of you approaches duty, "
    "learning and work, and asks whether those two callings can sit easily side by side in one "
    "home. ";

const std::string_view kVarnaCastes =
    "Tradition divides the twelve signs among four varnas. The water signs Cancer, Scorpio and "
    "Pisces are Brahmin, given to learning, reflection and the life of the spirit. The fire "
    "signs Aries, Leo and Sagittarius are Kshatriya, the protectors and leaders who act with "
    "courage. The earth signs Taurus, Virgo and Capricorn are Vysya, practical people at home in "
    "trade, farming and the care of wealth. The air signs Gemini, Libra and Aquarius are Sudra, "
    "skilled and adaptable workers who serve and build. No varna is a measure of worth; each "
    "names a way of contributing. Tradition sees the man as bringing steadiness, provision and "
    "direction to the marriage, and the woman as bringing care, insight and the warmth that "
    "holds a household together. When these gifts meet well, ";

const std::string_view kVarnaClose =
    "each of you honors the other's work and ambitions without rivalry, and your life together "
    "moves forward, in the words of an old saying, like \"two wheels of one chariot.\"";

// Vasya.
const std::string_view kVasyaAttraction =
    "Vasya kuta, worth at most 2 points, looks at the natural pull between the two of you and at "
    "the influence each partner holds over the other. The word vasya means to win over or to "
    "bring under one's sway, and here it describes the gentle hold by which one person draws the "
    "other close and keeps the bond steady. A good vasya match suggests that you will find it "
    "easy to listen to each other, that neither of you will feel dominated, and that affection "
    "rather than pressure will guide your choices as a couple. Where the sway runs only one way, "
    "one partner may end up giving in too often. To judge this, each Moon sign is placed in a "
    "group named after the kind of creature the sign resembles, and the signs fall into five "
    "vasya groups:";

const std::string_view kVasyaHarmony =
    "When your two Moon signs belong to the same group, or to groups at ease with each other, "
    "attraction comes naturally and each of you accepts the other's influence, bringing harmony "
    "to married life.";

// Tara.
const std::string_view kTaraCounting =
    "Tara kuta, also called Dina kuta, carries at most 3 points and concerns the fortune and "
    "health you share from day to day. It is judged from the birth stars, the nakshatras in "
    "which your Moons stood when you were born. Count the stars from the man's nakshatra to the "
    "woman's, including both, and divide the count by nine; then count back from the woman's "
    "star to the man's and do the same. The remainder names one of the nine taras: Janma "
    "(birth), Sampat (wealth), Vipat (danger), Kshema (wellbeing), Pratyari (obstacles), Sadhaka "
    "(achievement), Vadha (death), Mitra (friend) and Ati Mitra (great friend), a remainder of "
    "zero standing for the ninth. Remainders of 3, 5 and 7, the taras of danger, obstacles and "
    "death, are held to be inauspicious, while 2, 4, 6, 8 and 9 are auspicious and point to ease "
    "and support. A count that is favorable in both directions is best of all. ";

const std::string_view kTaraComfort =
    "Tara is read above all for the woman's sake. A favorable count is taken to mean that she "
    "will feel secure, cared for and at ease in the man's company, that the marriage will "
    "support her health and spirits, and that she can rely on him in good days and hard ones, so "
    "that the days you share bring more comfort than strain.";

// Yoni.
const std::string_view kYoniMeaning =
    "Yoni kuta, worth at most 4 points, deals with physical intimacy and the instinctive side of "
    "your natures: how readily you are drawn to each other, how relaxed you feel together, and "
    "how naturally your bodies and moods fall into step. Each of the twenty-seven nakshatras is "
    "given an animal symbol, and fourteen animals are used in all: horse, elephant, sheep, "
    "serpent, dog, cat, rat, cow, buffalo, tiger, hare, monkey, lion and mongoose. Every animal "
    "except the mongoose belongs to two stars. When you both share the same animal, the match is "
    "at its most natural. Many animals are friendly or neutral to one another, while certain "
    "pairs are natural enemies: cat and rat, serpent and mongoose, horse and buffalo, dog and "
    "hare, lion and elephant, cow and tiger, monkey and sheep. Enemy animals are taken to show "
    "friction or shyness in intimate life, and friendly ones an easy closeness. ";

const std::string_view kYoniAdvice =
    "Read as a guide rather than a verdict, the yoni chart advises you to learn each other's "
    "instinctive needs. Where your animals are friendly, closeness comes without effort; where "
    "they are at odds, patience, tenderness and honest talk about what each of you needs will "
    "help the bond grow warm and steady over time.";

// Graha Maitri.
const std::string_view kMaitriFriendship =
    "Graha Maitri kuta, worth at most 5 points, compares the planets that rule your two Moon "
    "signs. The Moon sign shows the mind and the feelings, so the friendship between its lords "
    "shows how well your thoughts and moods meet. The Sun rules Leo, the Moon rules Cancer, Mars "
    "rules Aries and Scorpio, Mercury rules Gemini and Virgo, Jupiter rules Sagittarius and "
    "Pisces, Venus rules Taurus and Libra, and Saturn rules Capricorn and Aquarius. Each planet "
    "regards the others as friends, neutrals or enemies. When both lords are friends, or one "
    "planet rules both signs, you tend to share a mental wavelength, understand each other "
    "without long explanations and feel lasting affection. Neutral lords call for some give and "
    "take, and lords that are enemies point to differences of outlook that need conscious care.";

const std::string_view kMaitriClose =
    "A good friendship of the planets lets love rest on shared understanding, so that you remain "
    "close companions as well as partners in life.";

// Gana.
const std::string_view kGanaTemperament =
    "Gana kuta, worth at most 6 points, compares temperament: the inborn disposition that shapes "
    "how each of you reacts, decides and deals with other people. Every nakshatra belongs to one "
    "of three ganas. Deva gana, the godly temperament, is gentle, generous, devout and content "
    "with simple things. Manushya gana, the human temperament, mixes ambition with kindness, "
    "enjoys comfort and success, and moves between self-interest and concern for others. "
    "Rakshasa gana, the demonic temperament, is not a mark of wickedness; it describes a "
    "strong-willed, independent and intense nature, quick to assert itself and hard to push "
    "aside. Two people of the same gana usually understand each other's ways and make the "
    "easiest pair. Deva and Manushya generally get along, since both are at heart sociable and "
    "considerate. A Deva or Manushya nature joined with a Rakshasa one is held to be the "
    "hardest combination, because ";

const std::string_view kGanaContinued =
    "one partner's mildness may meet the other's forcefulness, and small disagreements can turn "
    "into contests of will. Such a pairing does not doom a marriage. An astrologer will look at "
    "the rest of the chart, including the strength of the Moon and the state of the Graha Maitri "
    "and Rashi kutas, since a close friendship between the Moon-sign lords is traditionally said "
    "to soften a gana mismatch. Knowing your ganas simply helps each of you see why the other "
    "reacts as they do, and to meet difference with patience rather than blame.";

// Rashi (Bhakoot).
const std::string_view kRashiProsperity =
    "Rashi kuta, also known as Bhakoot, is worth at most 7 points and concerns the welfare of "
    "the family you build together: prosperity, the growth of the household, the wellbeing of "
    "children and the way fortune flows between you. It is judged from the positions of your two "
    "Moon signs counted from each other, from the man's sign to the woman's and from hers back "
    "to his. When the signs are the same, or stand 1/7 (opposite each other), 3/11 or 4/10, the "
    "relationship is regarded as harmonious and supportive. Three placements are traditionally "
    "treated with care. The 2/12 position is linked to strain over money and spending. The 6/8 "
    "position, called shashtashtaka, is associated with quarrels, health worries and interests "
    "that pull apart. The 5/9 position, navapanchama, is read differently by different schools: "
    "some count it a fault touching children and shared duties, while others regard it as "
    "favorable. Even these placements are not judged in isolation, because ";

const std::string_view kRashiContinued =
    "classical rules set the fault aside when the lords of both Moon signs are the same planet "
    "or are mutual friends, and the rest of the chart, above all Nadi and Graha Maitri, is "
    "weighed as well. A good Rashi kuta promises a home in which affection, wealth and family "
    "happiness grow steadily together.";

// Nadi.
const std::string_view kNadiPulses =
    "Nadi kuta, the weightiest of the eight with at most 8 points, draws on Ayurveda. Nadi means "
    "pulse or channel, and each nakshatra is linked to one of three nadis that answer to the "
    "three humors or doshas of the body. Adi nadi corresponds to Vata, the airy humor of "
    "movement; Madhya nadi to Pitta, the fiery humor of digestion and heat; and Antya nadi to "
    "Kapha, the watery humor of structure and stability. The stars of each nadi are:";

const std::string_view kNadiImportance =
    "Nadi carries the most weight because it bears on your physical constitutions, your health "
    "together and the health of your children. When both of you belong to the same nadi, "
    "tradition speaks of Nadi dosha: constitutions too much alike to balance each other. "
    "Classical texts list exceptions, setting the dosha aside when you share a Moon sign but not "
    "a nakshatra, a nakshatra but not a Moon sign, or a nakshatra but not the same pada "
    "(quarter) of it. Where it remains, a family astrologer may suggest remedies, and it is best "
    "weighed alongside the whole chart.";

}  // namespace gunamela::matching::prose
