// Paragraphs about people born under Vishakha to Revati, the last twelve of the
// twenty-seven nakshatras, written in the second person.
#include "reference/nakshatra_prose.h"

namespace gunamela::reference {

// Holds a constant table of second-person prose for twelve nakshatras, with one NakshatraProse per
// star and six fields in each: general and physical features, positive traits, negative traits,
// careers, domestic life and health. Entries follow the numbered comments 15 to 26, so position i
// holds star 15 + i; Revati, labelled 26, sits at index 11. Every entry lists its fields in the
// same order, and C++20 requires designated initializers to follow the struct's declaration order,
// so reordering those members stops this from compiling. The outer braces initialize the
// std::array and the inner ones its built-in array member.
const std::array<NakshatraProse, 12> kNakshatraProseSecond = {{
    // 15 Vishakha
    {
        .general_and_physical_features = "Vishakha, the star of purpose, spans the last degrees "
                                         "of Libra and the first of Scorpio, and Jupiter is its "
                                         "ruler. It has two deities, Indra, king of the gods, "
                                         "and Agni, the sacred fire, so ambition and inner heat "
                                         "live side by side in you. Its emblems are the potter's "
                                         "wheel and the triumphal arch hung with leaves: patient "
                                         "turning work that ends at a gateway of celebration. "
                                         "You are often well proportioned, with a bright, open "
                                         "face, a wide brow and eyes that settle firmly on "
                                         "whatever you want. Your voice carries, and a room "
                                         "tends to notice when you walk in.",
        .positive_human_traits =
            "Once you choose a goal you keep turning towards it, the way a potter keeps the wheel "
            "moving until the clay rises into shape. Jupiter gives you real respect for learning, "
            "ethics and ceremony, and you can talk about principles in a way that stirs others to "
            "act. You work hard, stay patient through long campaigns and are rarely put off by a "
            "first defeat. Indra lends you a talent for leading and gathering allies, while Agni "
            "supplies the warmth that keeps them inspired. Your purpose in life is Dharma, and you "
            "want your victories to be fair ones that others can be proud of too. Friends who have "
            "earned your trust find you loyal and openhanded, and in a crisis you are the one who "
            "quietly organises everyone else.",
        .negative_human_traits = "The fire that drives you can turn into envy when someone else "
                                 "passes under the arch before you. The Rakshasa temperament of "
                                 "this star makes you combative under pressure, and you may keep "
                                 "score of old rivalries long after the others have forgotten "
                                 "them. Because the star is both sharp and soft, your mood can "
                                 "flip from charm to hostility with little warning. You may grow "
                                 "so fixed on the result that you overlook the people helping "
                                 "you, or excuse shortcuts your own principles would reject. "
                                 "Slower minds try your patience, and it shows in cutting "
                                 "remarks. Celebrating the success of others, and resting "
                                 "between goals, keeps your ambition clean.",
        .best_career_options = "You thrive wherever a clear target has to be won: politics, law, "
                               "campaign management, sales and advertising, and leadership in "
                               "the armed forces or police. Jupiter adds teaching, research with "
                               "a defined aim and religious work, and the potter's wheel favours "
                               "crafts that shape raw material, such as ceramics, sculpture and "
                               "design.",
        .domestic_life = "You bring commitment to family life, but causes and career can swallow "
                         "the attention your partner expects. Jealousy, if you let it settle in, "
                         "does more harm than any outside trouble. Keeping regular time together "
                         "and sharing your plans openly keeps the home content.",
        .health = "Vishakha governs the breasts, and through Libra and Scorpio the kidneys, "
                  "bladder and lower abdomen. A Kapha constitution does well with regular "
                  "exercise, light meals and plenty of water, along with routine check-ups.",
    },
    // 16 Anuradha
    {
        .general_and_physical_features = "Anuradha lies wholly within Scorpio, and its name "
                                         "means the one that follows Radha, the star before it. "
                                         "Under the rule of Saturn and the care of Mitra, god of "
                                         "friendship and sworn agreements, it joins discipline "
                                         "with goodwill. The lotus is its emblem, a flower that "
                                         "rises clean and open out of muddy water, and the hare "
                                         "is its animal. Your face is usually pleasant, your "
                                         "eyes gentle but lively and your frame medium and well "
                                         "knit. Many born here leave their birthplace and do "
                                         "their best work in another city or country, where "
                                         "their talent for making allies takes root.",
        .positive_human_traits = "Friendship is your natural strength. You form alliances "
                                 "easily, keep them for decades and bring together people who "
                                 "would never have met without you. Saturn gives you discipline "
                                 "and stamina, so you can work steadily for years in hard "
                                 "conditions and still bloom, just as the lotus does. You are "
                                 "devoted to whatever you love, be it a teacher, a faith, a "
                                 "cause or a family, and you honour agreements even when they "
                                 "cost you. A Deva temperament makes you kind and tolerant, and "
                                 "your calm helps groups to cooperate. There is often a quiet "
                                 "interest in mysticism, numbers or the hidden workings of "
                                 "nature behind your sociable manner.",
        .negative_human_traits = "Beneath your soft manner lies the intensity of Scorpio. When "
                                 "hurt, you can brood, hold a grudge in silence and find "
                                 "forgiveness slow to come. Saturn may bring spells of "
                                 "melancholy or a sense that you carry more burdens than anyone "
                                 "else, and you might hide jealousy behind a smile. The "
                                 "tradition says you tolerate hunger poorly, and discomfort of "
                                 "any kind can make you irritable. Loyalty can slide into "
                                 "possessiveness, and your wish to be liked sometimes keeps you "
                                 "in friendships that no longer do you any good.",
        .best_career_options = "Work that depends on cooperation suits you: management, "
                               "diplomacy, public relations, human resources and the running of "
                               "clubs and societies. Saturn favours mining, engineering, real "
                               "estate and statistics, your depth draws you to psychology, "
                               "astrology and occult study, and foreign trade or a career abroad "
                               "often brings success.",
        .domestic_life = "You are a devoted partner and a loving parent, and close friends often "
                         "become part of the family. Living far from where you grew up is "
                         "common. Patience with a partner's moods, and voicing your own instead "
                         "of sulking, keeps the bond warm.",
        .health = "Anuradha is linked to the stomach, and a Pitta nature adds heat, so acidity, "
                  "an irregular appetite, constipation and menstrual discomfort are the usual "
                  "tendencies. Regular meals, cooling foods and unhurried eating help.",
    },
    // 17 Jyeshtha
    {
        .general_and_physical_features = "Jyeshtha means the eldest, and it closes the sign of "
                                         "Scorpio. Its planet is Mercury and its deity Indra, "
                                         "the thunder-wielding ruler of heaven; its emblem is a "
                                         "round umbrella or a protective earring, both marks of "
                                         "rank and shelter. Its star is the red giant Antares, "
                                         "heart of the scorpion. You tend to have a strong, "
                                         "compact build, a commanding gaze and a bearing that "
                                         "suggests seniority even in youth.",
        .positive_human_traits = "You are protective by instinct and take responsibility for "
                                 "anyone weaker than yourself. Mercury sharpens your "
                                 "intelligence, so you plan well, read situations quickly and "
                                 "argue a case with wit. You show real courage in hard moments, "
                                 "and like Indra you win as much by strategy as by force. Your "
                                 "sense of dignity keeps you above pettiness in public life, and "
                                 "you usually reach status and authority through your own "
                                 "effort. Those admitted to your inner circle find you fiercely "
                                 "loyal and endlessly resourceful.",
        .negative_human_traits = "The eldest also carries the eldest's pride. You may feel you "
                                 "must prove your worth again and again, and that insecurity can "
                                 "surface as arrogance, sarcasm or a need for control. Like "
                                 "Indra, who was forever guarding his throne, you can grow "
                                 "suspicious of rivals and secretive about your own affairs. The "
                                 "Rakshasa temperament and the sharp, dreadful nature of this "
                                 "star give your anger a cutting edge, and you may find it hard "
                                 "to take advice or admit a fault. If everyone becomes a "
                                 "competitor, isolation follows. Sharing credit and trusting a "
                                 "few people fully softens these edges.",
        .best_career_options = "Positions of authority suit you: administration, senior "
                               "management, police and military command, politics and security "
                               "work. Mercury adds journalism, broadcasting, detective work and "
                               "engineering. In any organisation you do well as the guardian who "
                               "holds the umbrella over a team.",
        .domestic_life = "You often carry heavy responsibility for parents or siblings, and "
                         "family duty may shape your choices. You shelter your household well, "
                         "but you need a partner who can hold their ground against your strong "
                         "will. Showing tenderness, not only care, deepens your marriage.",
        .health = "Jyeshtha is associated with the right side of the trunk, and its Vata nature "
                  "is easily unsettled by stress. Colic, bowel complaints, fevers and aches in "
                  "the arms and shoulders are named. Warm meals, sound sleep and a way to "
                  "release tension help.",
    },
    // 18 Moola
    {
        .general_and_physical_features =
            "Moola means root, and it opens Sagittarius just beyond the scorpion's tail, close to "
            "the centre of our galaxy. Ketu, the headless planet of release, is its ruler, and "
            "Nirriti, the power of dissolution, its deity; later lore makes Nirriti a king of the "
            "rakshasas, the role named on this page, and guardian of the south-west. The tail of a "
            "lion is its emblem, also read as a bundle of roots tied together, and the dog its "
            "animal. You are drawn to the bottom of every matter. Fine features, bright and "
            "searching eyes and a lean, wiry strength are typical. Life tends to strip away what "
            "is false so that something true can grow, and upheavals in childhood often prove to "
            "be the start of that process.",
        .positive_human_traits = "You are a born investigator. Surface answers never satisfy "
                                 "you, and you dig until you reach causes, whether in science, "
                                 "philosophy, medicine or your own heart. Ketu gives you "
                                 "detachment, so you can let go of what no longer works and "
                                 "begin again without self-pity. You are frank, brave and "
                                 "capable of great endurance for a cause that matters to you. "
                                 "Many of you have a deep spiritual streak and a gift for "
                                 "healing with herbs and plants, the roots themselves. Once you "
                                 "find your path, your conviction moves others to look deeper as "
                                 "well.",
        .negative_human_traits = "Your wish to reach the root can become a habit of tearing "
                                 "things up. You may drop people, jobs or beliefs abruptly and "
                                 "later regret how much was lost. The Rakshasa temperament makes "
                                 "you blunt to the point of harshness, and you can be arrogant "
                                 "about your own conclusions. Restlessness under Ketu leads to "
                                 "scattered efforts or sudden reversals, especially with money. "
                                 "Because this star serves Kama, desire, you may also swing "
                                 "between indulgence and severe self-denial. Choosing reform "
                                 "over demolition, and patience over shock, brings the stable "
                                 "results you actually want.",
        .best_career_options = "Research of every kind suits you: science, archaeology, geology, "
                               "history and investigative journalism. Medicine, pharmacy and "
                               "herbal healing draw on the symbol of roots, as do agriculture "
                               "and botany. Law, public speaking, spiritual teaching and any "
                               "work that uncovers hidden facts also fit well.",
        .domestic_life = "You need independence, and your early family life may have been "
                         "unsettled. A partner who respects your search for meaning and does not "
                         "cling gives you the security you need. Once committed you are frank "
                         "and dependable, though your moods can test the household.",
        .health = "The tradition links Moola to the hips, thighs, lower back and left side of "
                  "the trunk. Vata runs high here, showing as stiffness, rheumatic pains and "
                  "nervous strain, so stretching, warm oil massage, steady routines and enough "
                  "rest serve you well.",
    },
    // 19 Purva Ashadha
    {
        .general_and_physical_features = "Purva Ashadha, the early victory or invincible star, "
                                         "occupies the central degrees of Sagittarius. Venus "
                                         "governs it, and its deity is Varuna in his role as "
                                         "lord of the waters. The elephant's tusk and the hand "
                                         "fan are its emblems, one a sign of strength and the "
                                         "other of winnowing, separating grain from husk. You "
                                         "are often tall and slim with long arms, good teeth, "
                                         "lustrous eyes and shining hair. Your presence is "
                                         "lively and persuasive, and something of the monkey, "
                                         "your animal, shows in your quick movements and ready "
                                         "wit.",
        .positive_human_traits = "Confidence is your great asset. You believe in your ideas and "
                                 "can make others believe in them, which makes you a skilled "
                                 "debater and a stirring companion. Venus gives you charm, "
                                 "artistic taste and an eye for beauty, while the water deity "
                                 "lends emotional depth and a capacity for renewal, so you "
                                 "recover from setbacks quickly. You are loyal to friends, "
                                 "generous with praise and ready to defend the weak. The fan "
                                 "shows a talent for sorting the essential from the trivial, and "
                                 "you refresh whatever you touch, from a muddled project to a "
                                 "tired team. Beneath the sparkle, a search for inner freedom, "
                                 "the Moksha this star serves, gives your life a quieter second "
                                 "theme.",
        .negative_human_traits = "Feeling invincible has its price. You may take on fights you "
                                 "need not fight, refuse to back down once committed and "
                                 "overestimate your resources. Pride can make you stubborn in "
                                 "argument and dismissive of quieter voices. Venus brings a "
                                 "fondness for comfort and indulgence that can drain money and "
                                 "energy, and your enthusiasm sometimes runs ahead of careful "
                                 "planning. When challenged, your tongue can turn fierce, in "
                                 "keeping with the star's ferocious nature. Learning to yield "
                                 "gracefully on small matters spares you a great deal of "
                                 "needless conflict.",
        .best_career_options = "Water and persuasion are your themes: shipping, the navy, marine "
                               "trade, water management and beverages. Law, debating, politics, "
                               "writing, advertising and motivational teaching suit your "
                               "conviction, and Venus favours fashion, cosmetics, perfumes, film "
                               "and the arts.",
        .domestic_life = "You are an affectionate, loyal partner who enjoys a comfortable and "
                         "attractive home, and you are usually fond of children and generous to "
                         "relatives. Quarrels flare when pride is at stake, so letting go of who "
                         "is right keeps the peace.",
        .health = "Purva Ashadha is tied to the back, thighs and hips, and its Pitta nature to "
                  "heat and inflammation. Back strain, sensitive kidneys and chest colds in "
                  "winter are noted. Good posture, cooling foods and generous fluids help.",
    },
    // 20 Uttara Ashadha
    {
        .general_and_physical_features =
            "Uttara Ashadha, the later or final victory, bridges the end of Sagittarius and the "
            "start of Capricorn. Under the Sun's rule, it is watched over by the Vishwadevas, the "
            "ten universal gods who stand for truth, goodness and firmness. The planks of a small "
            "cot, or sometimes an elephant's tusk, make its symbol, and it alone among the stars "
            "has the mongoose as its animal. Tall stature is common, with a broad head, a long "
            "nose and steady, bright eyes. Your bearing is upright and serious, and people see at "
            "once that you mean what you say.",
        .positive_human_traits = "You win slowly but for good. Where others quit you endure, and "
                                 "your successes last because they rest on honest work. The Sun "
                                 "gives you a natural sense of leadership and public duty, and "
                                 "the universal gods make you fair-minded, so people of very "
                                 "different views trust you to judge between them. You keep "
                                 "promises, respect elders and traditions, and dislike taking "
                                 "anything you have not earned. You are modest about your "
                                 "achievements, generous with help and steady in emergencies. "
                                 "Many of you take up causes that benefit society as a whole "
                                 "rather than a single group.",
        .negative_human_traits = "Firm principles can harden into rigidity. You may judge others "
                                 "by standards you would never relax, and struggle to forgive "
                                 "anyone who breaks their word. Because victory comes late, you "
                                 "can feel frustrated or unappreciated while young, starting "
                                 "many things before your real course appears. Being born under "
                                 "a fixed star, you adapt slowly, and pride in your own "
                                 "integrity may hide a stubborn streak. You can also take on so "
                                 "many duties that rest and pleasure vanish. Making room for "
                                 "ordinary human weakness turns you into a wiser leader.",
        .best_career_options = "Government service, administration, the judiciary, the armed "
                               "forces and large institutions suit your integrity. Business "
                               "pioneering, social work, the priesthood, counselling, athletics "
                               "and research that serves the public good are also good fits.",
        .domestic_life = "You are a serious, faithful partner who takes family duty to heart. "
                         "Married life often grows happier after the first years, once work "
                         "stops consuming you.",
        .health = "The waist is this star's part of the body, and the thighs, knees, skin and "
                  "digestion are also mentioned. A Kapha nature can bring heaviness and a "
                  "sluggish metabolism, so regular exercise and light, warm meals suit you.",
    },
    // 21 Shravana
    {
        .general_and_physical_features = "Shravana, the star of hearing, lies in the middle of "
                                         "Capricorn and shines as Altair. Its ruler is the Moon "
                                         "and its deity Vishnu, the preserver, here called "
                                         "Govinda. An ear, an arrow and the three footprints "
                                         "with which Vishnu measured the worlds are its signs, "
                                         "and the monkey is the creature linked to it. You learn "
                                         "first through listening, and your calm, attentive "
                                         "manner makes others speak openly to you. You are often "
                                         "of medium height with a graceful carriage, a pleasant "
                                         "face and a soft, clear voice. Many born under it love "
                                         "travel and feel at home in quiet places and at sacred "
                                         "sites.",
        .positive_human_traits = "You are an excellent listener and a patient learner, and what "
                                 "you gather tends to stay with you for life. The Moon gives you "
                                 "sensitivity to moods, and Vishnu gives you a wish to preserve "
                                 "what is good, whether a tradition, a family or a body of "
                                 "knowledge. You speak wisely, advise well and can teach "
                                 "complicated ideas through simple examples. You are hardworking "
                                 "and courteous, and usually generous to anyone in need. Your "
                                 "sense of order and respect for elders earn trust, and in time "
                                 "you become a keeper of knowledge to whom others turn.",
        .negative_human_traits = "Because you hear so much, you can be swayed by gossip and by "
                                 "what others say about you. Criticism wounds you deeply, and "
                                 "you may worry about your reputation more than is healthy. The "
                                 "Moon makes your moods rise and fall, and you can become rigid "
                                 "about tradition or impatient with new ways. Sometimes you "
                                 "listen so carefully that you keep your own view back, then "
                                 "resent decisions you did not oppose. Your wish to help may "
                                 "also turn into meddling. Trusting your own judgement, and "
                                 "closing your ears to idle talk, keeps you steady.",
        .best_career_options = "Careers built on listening and speaking suit you: teaching, "
                               "counselling, languages and translation, broadcasting, "
                               "telecommunications, music and storytelling. The three footprints "
                               "favour travel, tourism and hospitality, and Vishnu supports "
                               "religious service and the care of knowledge in libraries and "
                               "archives.",
        .domestic_life = "You value family ties and honour your elders. As a partner you are "
                         "considerate and generous, and because you truly listen your home is "
                         "usually calm and orderly. It goes best when each of you keeps some "
                         "outside friendships, and when family customs are kept with affection "
                         "rather than as rules.",
        .health = "Shravana is traditionally linked to the ears, reproductive organs, skin and "
                  "knees. Kapha leans towards congestion and fluid retention, so keeping warm, "
                  "moving every day and avoiding heavy, cold food are wise habits.",
    },
    // 22 Dhanistha
    {
        .general_and_physical_features = "Dhanistha, the wealthiest star, crosses from Capricorn "
                                         "into Aquarius under the rule of Mars. The eight Vasus, "
                                         "gods of light, abundance and the elements, preside "
                                         "over it, and a drum and a flute are its symbols, "
                                         "hollow instruments that turn breath and touch into "
                                         "music. The lion is its animal and space its element. A "
                                         "lean, tall or athletic build is common, with a "
                                         "confident stride and a voice that has natural rhythm. "
                                         "You are at your best among people, moving in time with "
                                         "a group, and resources, property and openings seem to "
                                         "gather around you.",
        .positive_human_traits = "You have a fine sense of timing, in music, in conversation and "
                                 "in business. Mars gives you courage and energy, and the Vasus "
                                 "bring generosity and a knack for prosperity that you are happy "
                                 "to share. You work well in teams, often as the one who keeps "
                                 "the beat and holds everyone together. You are adaptable, "
                                 "ambitious and quick to seize an opening, yet you also feel a "
                                 "strong sense of duty and enjoy giving to charity. Music, dance "
                                 "or sport often comes naturally to you, and your optimism lifts "
                                 "the mood wherever you go.",
        .negative_human_traits = "With Mars ruling a Rakshasa star, you can be self-absorbed, "
                                 "quick to anger and blunt when your plans are blocked. Success "
                                 "may make you vain or hungry for more, and you can confuse your "
                                 "worth with what you own. The hollow drum is a reminder that "
                                 "you may feel empty inside despite outward achievement. You "
                                 "sometimes talk more than you listen, and you may resist "
                                 "compromise in close relationships. Restlessness makes it hard "
                                 "to settle on one course. Attending to your inner life, and not "
                                 "only to outer gain, is what finally brings contentment.",
        .best_career_options = "Music, dance, drumming and the performing arts suit you, as do "
                               "sport and physical training. Mars and the Vasus favour property, "
                               "real estate, finance, banking and mining. Science, engineering "
                               "and any group venture where you set the pace also reward you.",
        .domestic_life = "You are generous and lively at home, but independence and a busy "
                         "public life can strain a marriage, which the tradition often sees as "
                         "coming late. A patient partner with interests like yours, and your own "
                         "readiness to compromise, bring lasting harmony.",
        .health = "This star rules the anus and, through Capricorn and Aquarius, the back and "
                  "legs. A Pitta nature inclines you to heat, inflammation and swings in blood "
                  "pressure, and coughs are mentioned. Cooling foods, fibre and steady exercise "
                  "help.",
    },
    // 23 Shatabhisha
    {
        .general_and_physical_features = "Shatabhisha, the star of a hundred physicians or a "
                                         "hundred flowers, lies in the heart of Aquarius, with "
                                         "Rahu as its planet. Its deity is Varuna, lord of the "
                                         "cosmic waters and keeper of the moral order, and its "
                                         "emblem an empty circle that encloses and protects; the "
                                         "horse is its animal. You often have a soft, thoughtful "
                                         "face, a broad forehead and a youthful look that lasts "
                                         "for years. There is something reserved about you: you "
                                         "reveal yourself slowly and enjoy solitude more than "
                                         "most people do.",
        .positive_human_traits = "You are a natural healer and problem-solver. Rahu gives you an "
                                 "original, inventive mind that sees patterns others miss, and "
                                 "Varuna gives you a strong conscience and a hunger for truth. "
                                 "You are self-reliant, honest and philosophical, able to work "
                                 "alone for long stretches on hard questions. You speak plainly "
                                 "and refuse to flatter. Given a cause in health, science or "
                                 "reform, you can help a hundred people where others help one.",
        .negative_human_traits =
            "The empty circle can become a wall. You may withdraw, keep secrets and push people "
            "away just as they come close, which leaves you lonely. Being of the Rakshasa "
            "temperament, you can turn stubborn, argumentative and sometimes harsh in judgement. "
            "Rahu brings restlessness, changing moods and a pull towards escape, through overwork, "
            "odd habits or intoxicants. You can be suspicious of other people's motives and slow "
            "to forgive a betrayal. Opening up to a few trusted people and staying anchored in a "
            "routine protects you from these tendencies.",
        .best_career_options = "Healing professions suit you: medicine, pharmacy, nursing, "
                               "alternative therapies and psychology. Rahu favours research, "
                               "astronomy, astrology, electronics, computing, aviation and space "
                               "science. Work with water, chemicals or investigation also fits "
                               "your talents.",
        .domestic_life = "You are loyal but private, and a partner may find you hard to read. "
                         "You need time alone, and a home that allows it keeps you content. "
                         "Speaking about your feelings, even briefly, prevents many "
                         "misunderstandings.",
        .health = "The right thigh and the legs belong to this star. With airy Vata to the fore, "
                  "circulation, breathing and nerves need care, and since lingering complaints "
                  "are a traditional theme here, regular check-ups, calm routines and moderation "
                  "are worth keeping.",
    },
    // 24 Poorva Bhadrapada
    {
        .general_and_physical_features =
            "Poorva Bhadrapada straddles Aquarius and Pisces, and Jupiter is its lord. Its deity "
            "is Ajaekapat, Aja Ekapada, the one-footed goat, a fierce form of Shiva tied to fire "
            "and storm, and its symbols are a sword and the front legs of a funeral cot, both "
            "pointing to transformation. The lion is the animal it shares with Dhanistha. You tend "
            "to be of medium height or tall and lean, with a prominent nose and an intense gaze. "
            "Your personality often shows two faces, one worldly and practical, the other "
            "idealistic and drawn to what lies beyond.",
        .positive_human_traits = "You have passion and a great inner fire, and you devote it to "
                                 "ideals larger than yourself. Jupiter gives wisdom and a love "
                                 "of learning, and your speech can be powerful and persuasive. "
                                 "You are capable of sacrifice and austerity when a cause "
                                 "demands it, and you can cut through confusion like the sword "
                                 "of your star. Many of you are generous to the needy and work "
                                 "for reform. Since the purpose of this star is Artha, material "
                                 "welfare, you also handle money and resources shrewdly, and "
                                 "your honesty about hard truths makes you a trustworthy, if "
                                 "intense, friend.",
        .negative_human_traits = "The fire of this star can flare without warning. You may swing "
                                 "between extremes, from indulgence to harsh self-denial, from "
                                 "warmth to cold detachment, and others may find you "
                                 "unpredictable. Anger, once roused, can be fierce, and you may "
                                 "turn cynical or gloomy about the world. Worry comes easily to "
                                 "a Vata nature, and you may take risks that endanger your "
                                 "security. A habit of judging others can also isolate you. "
                                 "Channelling your intensity into steady, disciplined work keeps "
                                 "it a gift rather than a danger.",
        .best_career_options = "You suit work that demands intensity and transformation: "
                               "research, statistics, surgery, metallurgy, occult study and "
                               "spiritual teaching. Administration, finance and business "
                               "management use your shrewdness, and social reform, activism and "
                               "charitable organisations use your ideals.",
        .domestic_life = "You feel deeply for your family, yet your changing moods can unsettle "
                         "them. A partner who believes in the same ideals and respects your need "
                         "for solitude helps you thrive. Keeping your temper out of the home "
                         "protects your closest bonds.",
        .health = "The left thigh is the limb assigned to this star, and the ankles, ribs, liver "
                  "and swollen feet also appear in the traditional list. Anxiety and irregular "
                  "habits disturb Vata, so regular sleep, warm food and calming practices help.",
    },
    // 25 Uttara Bhadrapada
    {
        .general_and_physical_features =
            "Uttara Bhadrapada sits in Pisces under Saturn. Ahirbudhanya, the serpent of the deep "
            "waters who holds the universe in its coils, is its deity, and its emblems are twins, "
            "or the number two, and the back legs of a funeral cot, standing for depth and for "
            "rest after struggle. Like Uttara Phalguni, it has the cow as its animal. Yours is "
            "often an attractive, innocent-looking face, with a sturdy build and a calm, unhurried "
            "manner. You tend to look younger than your years and to speak with restraint, and "
            "people sense reserves of wisdom behind your quiet surface.",
        .positive_human_traits = "Where Poorva Bhadrapada burns, you hold steady. You have "
                                 "unusual self-control and patience, and you stay calm when "
                                 "others panic. Saturn lends you discipline and an appetite for "
                                 "hard work, and the serpent of the deep gives you insight into "
                                 "hidden things, from the human psyche to meditation. You are "
                                 "kind, charitable and helpful to people in trouble, often "
                                 "without seeking credit. You speak wisely, keep confidences and "
                                 "make an excellent counsellor. You enjoy the good things of "
                                 "life, as befits a star whose purpose is Kama, yet you rarely "
                                 "let pleasure rule you. Over the years you gather wealth, "
                                 "respect and wisdom, and you tend to share all three.",
        .negative_human_traits = "Your calm can hide a tendency to withdraw, and you may drift "
                                 "into passivity or idleness when life is easy. Saturn brings "
                                 "periods of melancholy, and you may carry emotional burdens in "
                                 "silence rather than ask for help. Once angered, which takes a "
                                 "great deal, you can be slow to forgive. You may hoard time, "
                                 "money or feelings, and your reserve can make you seem distant. "
                                 "At times you sacrifice so much for others that you neglect "
                                 "yourself. A creative outlet and the habit of sharing troubles "
                                 "keep your deep waters clear.",
        .best_career_options = "Charitable work, counselling, therapy and the teaching of yoga "
                               "and meditation suit your calm wisdom. You also do well in "
                               "research, philosophy, writing, import and export, the management "
                               "of trusts and any long-term work where patience wins.",
        .domestic_life = "Family life is usually happy. You are a faithful, caring partner, and "
                         "children are often a source of joy and support. You run the household "
                         "well and keep family wealth steady. Showing emotion more openly brings "
                         "you closer still.",
        .health = "The shins and feet are this star's share of the body. Aches or swelling in "
                  "the lower legs and slow digestion are commonly mentioned, along with excess "
                  "heat from a Pitta nature, so gentle daily walks, regular meals and cooling "
                  "foods make sensible care.",
    },
    // 26 Revati
    {
        .general_and_physical_features = "Revati, the last of the twenty-seven stars, closes "
                                         "Pisces and with it the whole zodiac. Mercury is its "
                                         "planet, and its deity is Pushan, the nourisher who "
                                         "guards travellers, herds and lost things. A fish is "
                                         "its emblem, sometimes a drum that keeps time, and its "
                                         "animal is the elephant, which it shares with Bharani. "
                                         "You usually have a well-proportioned body of medium "
                                         "height, soft features and kind eyes.",
        .positive_human_traits = "You are caring, gentle and deeply generous. Like Pushan, you "
                                 "guide others safely on their journeys and help the lost find "
                                 "their way home, whether they are children, animals or people "
                                 "at a crossroads in life. Mercury gives you intelligence, good "
                                 "humour and a way with words and the arts. You are sociable, "
                                 "adaptable and at ease with people of every background. A Deva "
                                 "temperament gives you faith and optimism, which make you "
                                 "resilient, and as the final star you carry a broad, "
                                 "compassionate outlook that values worldly work and spiritual "
                                 "growth alike. Strangers often ask you for directions or help "
                                 "without knowing why, and you rarely send them away "
                                 "empty-handed.",
        .negative_human_traits = "Your soft heart is easily bruised, and the harshness of the "
                                 "world can wound you. You may be too trusting, lending money or "
                                 "help to people who take advantage. Disappointment may send you "
                                 "into daydreams or shake your confidence. You sometimes give so "
                                 "much that you forget your own needs. Setting firm limits and "
                                 "looking after yourself lets your kindness last.",
        .best_career_options = "Caring professions suit you: nursing, social work, counselling, "
                               "child care and animal welfare. Pushan favours travel, transport, "
                               "shipping and guiding tours. Mercury brings writing, publishing, "
                               "acting, music and design, and your gentleness makes you a fine "
                               "teacher.",
        .domestic_life = "You are loving and devoted, and you create a warm, welcoming home. As "
                         "a parent you are gentle. You can be hurt by a partner's neglect yet "
                         "rarely say so; speaking up early prevents a quiet sadness from "
                         "settling in.",
        .health = "Revati rules the ankles and feet. A Kapha nature favours light meals, staying "
                  "active and keeping the feet warm and dry.",
    },
}};

}  // namespace gunamela::reference
