// Six written paragraphs for each of the first fifteen birth stars, Ashwini to Swati,
// addressed to the reader in the second person.
#include "reference/nakshatra_prose.h"

namespace gunamela::reference {

// Entry k must describe nakshatra k, because NakshatraProseAt serves index k straight from this
// array for k below 15. Reordering the entries would silently attach prose to the wrong star. The
// outer braces initialise std::array and the inner braces its underlying array. Each entry's
// designated initializers must follow NakshatraProse's declaration order, because C++20 rejects
// them out of order. All text is string literals, so the views stay valid for the whole program
// run.
const std::array<NakshatraProse, 15> kNakshatraProseFirst = {{
    // 0 Ashwini
    {
        .general_and_physical_features = "You were born under Ashwini, the first star of the "
                                         "zodiac, which lies wholly within Aries. Its emblem is "
                                         "the head of a horse, and its deities are the Ashwini "
                                         "Kumaras, the twin horsemen who serve as physicians to "
                                         "the gods and ride out at dawn to rescue those in "
                                         "trouble. Ketu rules the star, and its nature is light "
                                         "and swift. You often keep a youthful look well into "
                                         "later life: a broad forehead, bright and alert eyes, a "
                                         "slim or wiry frame and a quick, purposeful walk. "
                                         "People notice how fast you move from thought to "
                                         "action, and how often you are the first to arrive.",
        .positive_human_traits = "Speed is your natural gift. You see what needs doing and begin "
                                 "at once, without waiting for permission or perfect conditions, "
                                 "which makes you invaluable in an emergency. The healing gift "
                                 "of the twin physicians runs through you: you want to make "
                                 "things better, whether that means tending a sick friend, "
                                 "fixing a broken machine or rescuing a failing project. You are "
                                 "frank, good-humoured and free of pretence, and your Deva "
                                 "temperament gives you a basic trust in people. Ketu lends you "
                                 "intuition and a light hold on possessions, so greed rarely "
                                 "rules you. You are brave, quick to pick up new skills and "
                                 "generous with your energy, and your honest enthusiasm carries "
                                 "others along with you.",
        .negative_human_traits = "The haste that serves you in a crisis can trip you up in "
                                 "ordinary life. You may start far more than you finish, lose "
                                 "interest once the thrill of a beginning has faded, and leave "
                                 "loose ends for others to tie. Patience is not your strong "
                                 "suit: delays, long explanations and slow colleagues can make "
                                 "you curt. Because you act first and reflect later, you "
                                 "sometimes take physical or financial risks that a moment's "
                                 "thought would have avoided. Ketu's detachment may make you "
                                 "seem careless of other people's feelings when your mind has "
                                 "simply raced ahead to the next thing. Learning to pace "
                                 "yourself is the lesson of this star.",
        .best_career_options = "Medicine, nursing, ambulance and emergency work, veterinary care "
                               "and traditional healing suit the heritage of the divine "
                               "physicians. Your love of speed fits sport, riding and racing, "
                               "aviation, transport and mechanics, and your readiness to begin "
                               "fits new ventures, the armed forces and rescue services.",
        .domestic_life = "At home you are lively and affectionate, keen to take the family on "
                         "trips and new adventures. You need room to move, and a partner who "
                         "shares your energy and forgives your impatience keeps the household "
                         "cheerful.",
        .health = "Ashwini is linked with the upper part of the feet and with Vata, which shows "
                  "as nervous strain, headaches and small injuries from rushing. Regular sleep, "
                  "warm meals and a little care on the road serve you well.",
    },
    // 1 Bharani
    {
        .general_and_physical_features =
            "Bharani, your birth star, lies in the middle of Aries and is ruled by Venus. Its "
            "deity is Yama, lord of death and keeper of the law of dharma, and its symbol is the "
            "yoni, the womb through which life enters the world. The star is about carrying a "
            "burden to its end: the seed held in the earth, the child held in the womb, the soul "
            "weighed at the last. Its temperament is Manushya and its nature ferocious. Your frame "
            "is usually strong and solid, with a wide face, clear bright eyes, good teeth and a "
            "glowing complexion, and you carry yourself with an earthy confidence that others find "
            "both attractive and a little intimidating.",
        .positive_human_traits = "You have tremendous endurance. Like the elephant that is the "
                                 "animal of this star, you can shoulder heavy loads for a long "
                                 "time without complaint, and you rarely abandon a task once you "
                                 "have accepted it. Yama's influence gives you a strong sense of "
                                 "right and wrong; you are truthful, and you keep promises even "
                                 "when it costs you. The hard facts of life do not frighten you, "
                                 "so you can face illness, loss and endings with a composure "
                                 "that steadies the people around you. Venus adds warmth, "
                                 "artistic taste, sensuality and a real capacity for enjoyment. "
                                 "You are resourceful with money and practical goods, in keeping "
                                 "with the star's aim of artha, and you stand by the people you "
                                 "love.",
        .negative_human_traits = "Bharani's fierce nature can swing you between extremes: strict "
                                 "self-denial one month, heavy indulgence in food, pleasure or "
                                 "spending the next. You may judge others harshly, setting "
                                 "yourself up as the keeper of rules you do not always follow. "
                                 "When hurt you can turn jealous, possessive or resentful, and "
                                 "pride makes it hard to ask for help or admit a mistake. Strong "
                                 "appetites and a taste for the forbidden may lead you into "
                                 "complications, and ordinary routine can feel like a cage. "
                                 "Channelled well, this intensity becomes creative power; left "
                                 "unchecked, it breeds needless conflict.",
        .best_career_options = "Work with birth, death and transformation suits you: obstetrics, "
                               "midwifery, fertility care, hospice work and funeral services. "
                               "Venus opens film, fashion, music, cosmetics and hospitality. "
                               "Yama's side favours the courts, judging, tax and debt recovery, "
                               "and the earthy element suits farming and the seed and food "
                               "trades.",
        .domestic_life = "Family matters deeply to you and you guard it fiercely. You are a "
                         "passionate partner and a devoted parent, though you must take care "
                         "that your need to control does not smother the very people you mean to "
                         "shelter.",
        .health = "Bharani rules the soles of the feet, and its Pitta nature inclines you to "
                  "heat: fevers, skin eruptions and troubles of the reproductive organs. Cooling "
                  "food, moderation in every appetite and steady rest keep you in balance.",
    },
    // 2 Krittika
    {
        .general_and_physical_features = "Krittika is the star of the Pleiades, beginning in the "
                                         "last degrees of Aries and running into Taurus. Its "
                                         "ruler is the Sun and its deity Agni, the fire that "
                                         "cooks, purifies and carries offerings to the gods. The "
                                         "six Krittika sisters nursed the war god Kartikeya, so "
                                         "the star mixes a warrior's fierceness with a foster "
                                         "mother's care. Its symbol is a razor or a flame, and "
                                         "its nature is called both sharp and soft. As a "
                                         "Krittika native you typically have a bright, glowing "
                                         "complexion, a strong neck and jaw, a prominent nose "
                                         "and keen eyes. Your presence is warm, but people sense "
                                         "at once that you cannot be fooled.",
        .positive_human_traits = "Like the fire that rules your star, you burn away falsehood. "
                                 "You are direct, honest and clear-minded, and you cut to the "
                                 "heart of a problem while others are still circling it. You set "
                                 "high standards for yourself and go at your work with pride and "
                                 "energy. The Sun gives you dignity, courage and a gift for "
                                 "leading, while the nursing heritage of the Krittika sisters "
                                 "makes you protective of those who depend on you; you will cook "
                                 "for them, fight for them and correct them for their own good. "
                                 "You are ambitious in the best sense, generous once you trust "
                                 "someone, and you rarely lose your way for long, because your "
                                 "sense of purpose keeps burning.",
        .negative_human_traits = "The razor that is your symbol cuts both ways. Your words can "
                                 "wound, and you may criticise so sharply that people stop "
                                 "hearing the sound point behind them. Krittika's Rakshasa "
                                 "temperament gives you a quick temper, and once angered you can "
                                 "hold a grudge and refuse to reconsider. Pride makes correction "
                                 "hard to accept, and you may become domineering, insisting that "
                                 "things be done your way. Dissatisfaction can push you from "
                                 "place to place in search of something worthy of your fire. You "
                                 "may also neglect your own rest while burning yourself up in "
                                 "work. Softening your delivery, not your honesty, is the key to "
                                 "your success.",
        .best_career_options = "Cooking, baking and catering honour Agni, as do metalwork, "
                               "welding, pottery and any trade that works with fire. Your "
                               "cutting clarity suits surgery, the army and police, editing, "
                               "criticism and quality inspection, and the Sun's authority fits "
                               "administration, teaching and government posts.",
        .domestic_life = "You run your household with firm standards and real devotion. You may "
                         "be demanding of your family, yet you feed them well, defend them "
                         "fiercely and keep the home warm; learn to praise as readily as you "
                         "correct.",
        .health = "The tradition links Krittika with the head and with Kapha, so watch for "
                  "headaches, sinus and throat congestion, fevers and eye strain, and handle "
                  "fire and sharp tools with care. Simple warm food and regular rest suit you.",
    },
    // 3 Rohini
    {
        .general_and_physical_features = "Rohini falls in the heart of Taurus, the sign where "
                                         "the Moon is exalted, and the Moon is its ruler. In the "
                                         "old story Rohini was the favourite among the Moon's "
                                         "twenty-seven wives, and its deity is Brahma, the "
                                         "creator, so the star is tied to growth, fertility and "
                                         "beauty. Its symbol is a chariot or ox-cart, and its "
                                         "nature fixed. If this is your star, you are often "
                                         "graceful and well-proportioned, with large expressive "
                                         "eyes, soft clear skin, full lips and a charming smile. "
                                         "People are drawn to you almost without knowing why, "
                                         "and any place you live soon feels fertile and "
                                         "comfortable.",
        .positive_human_traits = "You are gifted at making things grow, whether a garden, a "
                                 "business, a family or a work of art. Brahma's creative power "
                                 "gives you imagination and the steadiness to bring ideas to "
                                 "full form. You appreciate beauty in every shape: music, food, "
                                 "clothes, flowers and fine surroundings. Your speech is sweet, "
                                 "your manners gentle, and you are truthful in a way that does "
                                 "not hurt. Because Rohini is a fixed star, you are reliable: "
                                 "you build slowly but solidly, and what you create tends to "
                                 "last. You are patient, affectionate and sensual, and capable "
                                 "of great devotion to the people and causes you love.",
        .negative_human_traits = "The Moon's favour brings its own temptations. You can grow too "
                                 "attached to comfort, possessions and pleasure, and resist any "
                                 "change that threatens them. Jealousy is a known weakness of "
                                 "this star: just as Rohini's sisters envied her, you may envy "
                                 "others or arouse envy yourself. You can be obstinate and slow "
                                 "to forgive, and your moods wax and wane with the Moon. "
                                 "Indulgence in rich food or spending may creep up on you. At "
                                 "times you rely on charm to get your way, or care more about "
                                 "how things look than what they are. Cultivating contentment "
                                 "and a little detachment helps you enjoy the abundance you "
                                 "naturally attract.",
        .best_career_options = "Agriculture, horticulture, dairy and the food trades suit "
                               "Rohini's fertile earth. Your taste fits fashion, cosmetics, "
                               "interior decoration, music, painting and the performing arts. "
                               "Banking, property, hotels and transport, in honour of the "
                               "chariot, also serve you well.",
        .domestic_life = "You thrive in a settled, beautiful home with good food and loving "
                         "company. You are a tender, attentive partner and parent, though "
                         "possessiveness can creep in when you feel insecure.",
        .health = "In the tradition Rohini governs the forehead, and through Taurus it touches the "
                  "throat and neck. Its Kapha constitution leans towards colds, sore throats, "
                  "weight gain and sluggishness, so regular exercise and a light, balanced diet "
                  "are your best protection.",
    },
    // 4 Mrigasira
    {
        .general_and_physical_features =
            "Mrigasira spans the end of Taurus and the start of Gemini. Its symbol is the head of "
            "a deer, its deity Chandra, the Moon as lord of the mind, also called Soma, and its "
            "ruling planet Mars. The star embodies the search: the deer forever alert, nose to the "
            "wind, moving on to the next clearing. Its nature is soft and its temperament Deva. "
            "You are often slim and well-built, with long limbs, a narrow refined face, arched "
            "brows and bright, restless eyes that take everything in. You move lightly and quickly "
            "and may look younger than your years, carrying an air of eager curiosity wherever you "
            "go.",
        .positive_human_traits =
            "You are a born seeker. Your curiosity is tireless, and you love to read, travel, "
            "question and explore until you truly understand. Soma makes you sensitive, gentle and "
            "imaginative, with a gift for poetry, music and conversation, while Mars adds the "
            "energy and nerve to follow your interests. You are easy company, quick to make people "
            "laugh and genuinely interested in their lives. You learn fast, settle into new places "
            "without fuss and can see several sides of a question. Your Deva temperament makes you "
            "kind and idealistic, and at its best your search leads towards wisdom and inner "
            "freedom, the liberation that is this star's deeper aim.",
        .negative_human_traits = "Because you are always looking for something better, you may "
                                 "struggle to be satisfied with what you have. You can grow "
                                 "restless in relationships and jobs, moving on before giving "
                                 "them a fair chance. Like a startled deer, you are prone to "
                                 "anxiety and suspicion, imagining threats or doubting people's "
                                 "motives. Indecision can leave you stranded between options. "
                                 "Mars can make you quarrelsome when cornered, and you may "
                                 "defend yourself with a sarcastic remark. You sometimes scatter "
                                 "your energy across too many interests, and your money habits "
                                 "can be inconsistent. Learning to rest in the present moment is "
                                 "the real prize of your search.",
        .best_career_options = "Research, journalism, writing, teaching and travel suit your "
                               "questing mind. You do well in sales and in the textile, perfume "
                               "and fashion trades. Mars favours surveying, property, "
                               "engineering and the services, and Soma favours music and poetry.",
        .domestic_life = "You are a gentle, playful partner who needs a companion for the mind "
                         "as much as for the heart. Give your home variety and conversation; "
                         "suspicion and boredom are what unsettle your family life.",
        .health = "The tradition links Mrigasira with the brows and, through its signs, the "
                  "throat and shoulders; its Pitta nature adds allergies, rashes and nervous "
                  "fatigue. Calm routines, cooling food and enough sleep help.",
    },
    // 5 Ardra
    {
        .general_and_physical_features =
            "Ardra lies in Gemini, and its visible star is the red giant Betelgeuse in the "
            "shoulder of Orion. Its deity is Rudra, the storm form of Shiva, whose howling winds "
            "and rain clear the air, and its ruler is Rahu. Its symbol is a precious stone, also "
            "read as a teardrop, and its nature sharp and dreadful. The star speaks of tears that "
            "cleanse and of new growth after a storm. You often have keen, intense eyes, a sharp "
            "or angular face and an alert, energetic bearing, and your expression can change "
            "quickly from brooding to bright. Something restless usually shows in your hands or "
            "your voice.",
        .positive_human_traits = "Your mind is sharp, probing and inventive. Rahu gives you an "
                                 "appetite for the new, the technical and the unknown, and you "
                                 "grasp complex systems faster than most. Hard truths do not "
                                 "scare you; like Rudra's storm, you can break up stale "
                                 "situations and clear the way for something better. Hardship "
                                 "tends to deepen rather than defeat you, and the pain you have "
                                 "known becomes real compassion for others who suffer. Once your "
                                 "interest is fired you work tirelessly, persist in research and "
                                 "argue honestly. Your Manushya temperament keeps you in touch "
                                 "with ordinary human needs, and you make a generous, loyal "
                                 "friend.",
        .negative_human_traits =
            "Ardra's stormy side shows in a quick temper and blunt words you may regret once the "
            "squall has passed. You can be impatient and discontented, and Rahu sometimes pushes "
            "you towards excess, obsession or rule-breaking for its own sake. You may be slow to "
            "thank those who helped you, or quick to forget old kindnesses, which hurts people "
            "more than you realise. Your emotional highs and lows can be intense, and you may "
            "nurse grievances or turn frustration inward. A habit of arguing for the sake of it "
            "can make enemies. Giving your energy a worthy goal keeps these storms short.",
        .best_career_options = "Research, science, software, electronics and engineering suit "
                               "your analytical Rahu mind. Pharmacy, psychology, counselling and "
                               "crisis work channel your understanding of suffering, and "
                               "journalism, translation and any job that demands thinking under "
                               "pressure also fit.",
        .domestic_life = "Your family life may pass through stormy seasons, but the bonds come "
                         "out stronger. You need a patient partner who lets you vent and values "
                         "your honesty; in return you are protective and devoted.",
        .health = "Ardra is said to govern the eyes, so look after your eyesight. Being a Vata "
                  "star, it also inclines you to dryness, throat and chest complaints and "
                  "nervous tension; warmth, regular meals and time to unwind calm the restless "
                  "wind in you.",
    },
    // 6 Punarvasu
    {
        .general_and_physical_features =
            "Punarvasu runs from late Gemini into the first degrees of Cancer. Its name means the "
            "return of the light, and its deity is Aditi, the boundless mother of the gods, who "
            "gives her children room to grow. Jupiter rules the star, and its symbols are a bow "
            "with its quiver of arrows and a house. Its nature is mutable and its temperament "
            "Deva. If you were born here, you likely have a gentle, open face, a well-shaped nose, "
            "large kindly eyes and a medium to tall frame. Your manner is easy and unassuming, and "
            "something about you makes people feel safe and at home.",
        .positive_human_traits = "Your greatest gift is renewal. When things go wrong, you "
                                 "bounce back, pick up the arrow and shoot again, and you help "
                                 "others do the same. You are optimistic, forgiving and content "
                                 "with simple things, asking little for yourself. Jupiter gives "
                                 "you wisdom, a love of learning and a natural feel for teaching "
                                 "and guiding, while Aditi's motherly spirit makes you generous "
                                 "and nurturing. You are truthful, religious in a broad and "
                                 "tolerant way, and loyal to family and friends. Your Deva "
                                 "nature seeks the good in people, and you create a sense of "
                                 "home wherever you go.",
        .negative_human_traits =
            "Your trusting nature can be exploited: you may believe promises too readily, lend too "
            "freely or forgive people who have not earned it. Because your star is mutable, you "
            "can be unsettled, shifting homes, jobs or plans often and leaving some work half "
            "done. Contentment with little can become a lack of drive, so opportunities slip past "
            "while you wait. You may dodge confrontation and smooth over problems that need "
            "facing. At times you are naive in worldly dealings or take a simple view of complex "
            "matters. Adding firmness and follow-through to your good nature turns your kindness "
            "into lasting achievement.",
        .best_career_options = "Teaching, counselling, writing and publishing suit Jupiter's "
                               "wisdom, as do priestly work, yoga and spiritual guidance. "
                               "Travel, tourism, hotels and real estate echo the symbol of the "
                               "house, and architecture, social work and charitable service also "
                               "fit.",
        .domestic_life = "Home is central to you, and you are a warm, forgiving partner and an "
                         "encouraging parent. You like a house full of people, and a partner who "
                         "shares your easy hospitality makes for a contented household.",
        .health = "The tradition links Punarvasu with the nose and with Vata, so colds, sinus "
                  "trouble, chest complaints, wind and irregular digestion are your usual "
                  "tendencies. Regular meals and breathing exercises help.",
    },
    // 7 Pushya
    {
        .general_and_physical_features = "Pushya sits in the middle of Cancer and is widely held "
                                         "to be the most auspicious of the twenty-seven stars. "
                                         "Its deity is Brihaspati, teacher and priest of the "
                                         "gods, and its ruler is Saturn. Its name means to "
                                         "nourish, and its symbols are a flower, a circle and an "
                                         "arrow, sometimes also a cow's udder. Its nature is "
                                         "light and swift, its temperament Deva. With this star "
                                         "you tend to have a pleasant, well-formed face, a "
                                         "medium build that fills out with age, calm eyes and a "
                                         "steady, dignified bearing. People find you "
                                         "approachable and trust you readily, often bringing you "
                                         "their troubles within minutes of meeting you.",
        .positive_human_traits = "You are a nourisher. You look after people quietly and "
                                 "thoroughly, feeding, teaching and protecting them without "
                                 "seeking praise. Brihaspati gives you respect for learning, "
                                 "religion and good counsel, and you often become the person "
                                 "others consult. Saturn adds patience, discipline and a strong "
                                 "sense of duty; you keep your word and finish what you start. "
                                 "You are modest and practical, and you build security slowly "
                                 "for yourself and your family. Your moral compass is firm, and "
                                 "your kindness is backed by reliability. You stay calm in "
                                 "difficulty and endure hardship with faith, so others draw "
                                 "strength from you.",
        .negative_human_traits = "Saturn's side of the star can make you rigid and "
                                 "self-righteous. You may hold so firmly to rules, customs or "
                                 "your own idea of what is proper that you judge people who live "
                                 "differently. Your protectiveness can become smothering, and "
                                 "you may fret constantly about those in your care. You can be "
                                 "pessimistic, wary of change and slow to accept new ideas. "
                                 "Sometimes you give so much that you feel unappreciated and "
                                 "quietly resentful. Pride in your own virtue is a hidden trap. "
                                 "Early life may bring burdens that make you serious beyond your "
                                 "years; allowing yourself some lightness keeps your goodness "
                                 "from turning heavy.",
        .best_career_options = "Teaching, priestly duties, counselling and religious or "
                               "charitable work suit Brihaspati's star. Nursing and childcare, "
                               "the dairy and food trades, hotels, government service, politics, "
                               "banking and law also match your steady, dutiful nature.",
        .domestic_life = "You are devoted to family and tradition and usually the mainstay of "
                         "the household, the one who remembers birthdays, keeps the festivals "
                         "and makes sure no guest leaves hungry. Just take care not to lecture "
                         "or over-protect those you love.",
        .health = "With the face and stomach in its keeping and Pitta as its dosha, Pushya "
                  "points to acidity, indigestion and chest congestion. Eat at regular hours, go "
                  "easy on heavy spice and on worry, and keep time for rest.",
    },
    // 8 Ashlesha
    {
        .general_and_physical_features =
            "Ashlesha is the last star of Cancer, and its deities are the Nagas, the serpent "
            "beings who guard hidden treasure and secret knowledge. Mercury rules it, and its "
            "symbol is a coiled serpent; the name means the embracer, the one who entwines. Its "
            "nature is sharp and dreadful and its temperament Rakshasa. You often have "
            "penetrating, watchful eyes that seem to read people, a round or square face and a "
            "compact, wiry body. Your gaze can be hypnotic, and you speak with care, weighing the "
            "effect of your words. People may find you hard to read, since you reveal little until "
            "you are sure of them.",
        .positive_human_traits = "Your perception is extraordinary. Mercury gives you a sharp, "
                                 "analytical intellect, and the serpent's instinct lets you "
                                 "sense motives and undercurrents that others miss. You are "
                                 "shrewd, strategic and persuasive, able to sway people and "
                                 "situations with subtlety rather than force. As a researcher "
                                 "you dig deep, uncovering secrets and mastering difficult "
                                 "subjects. Like the cobra spreading its hood over a sleeping "
                                 "god, you guard those you love, and your loyalty, once given, "
                                 "is strong. Setbacks only sharpen you, and your rich inner life "
                                 "can lead to genuine spiritual insight.",
        .negative_human_traits =
            "The serpent's gifts have a darker edge. You can be secretive, suspicious and slow to "
            "trust, and you may use your understanding of people to manipulate rather than help "
            "them. Your tongue can turn venomous when you feel threatened. You may cling to people "
            "or to resentments, finding it hard to let go of an old hurt. Possessiveness and "
            "jealousy can poison close relationships. A habit of hiding your own feelings while "
            "watching everyone else can make people wary of you. Choosing openness and turning "
            "your insight towards healing brings out the best in this powerful star.",
        .best_career_options = "Psychology, psychiatry, research and investigation suit your "
                               "penetrating mind. Pharmacy, toxicology and medicine reflect the "
                               "serpent's bond with poison and cure, and politics, negotiation, "
                               "sales, writing, astrology and yoga reward your strategy and "
                               "insight.",
        .domestic_life = "You are intensely devoted but need to feel secure before you open up. "
                         "Family ties matter to you, yet suspicion can cause friction; trust and "
                         "plain talk keep your home peaceful.",
        .health = "Ashlesha rules the ears in the traditional map of the body. A Kapha star, it "
                  "can bring sluggish digestion, fluid retention, joint stiffness and nervous "
                  "tension; light food and regular movement suit you.",
    },
    // 9 Magha
    {
        .general_and_physical_features =
            "Magha opens the sign of Leo and holds the royal star Regulus. Its deities are the "
            "Pitara, the forefathers, and its ruler is Ketu. Its symbol is a royal house or a "
            "palanquin, and the name itself means the mighty one. Its nature is ferocious and its "
            "temperament Rakshasa. You usually have a commanding bearing, with broad shoulders, a "
            "strong chest, a well-defined chin, firm lips and a confident voice. You carry "
            "yourself like someone of rank, whatever your circumstances, and others often turn to "
            "you without thinking, as if you were expected to take the lead.",
        .positive_human_traits =
            "You have a strong sense of honour and of where you come from. Respect for ancestors, "
            "family lineage and tradition runs deep, and you feel a duty to live up to the best of "
            "your heritage. You lead naturally: confident, decisive and willing to take "
            "responsibility for others. Generosity comes easily to you, and you are loyal and "
            "protective towards those in your care. Ketu gives you an inner seriousness, so "
            "beneath the pride lies respect for what endures. You work hard to gain the standing "
            "and wealth that are the star's aim, and you use them to support family and community.",
        .negative_human_traits = "Pride is the shadow of Magha. You can become arrogant, "
                                 "status-conscious or dismissive of people you consider beneath "
                                 "you. You may demand respect before earning it and react "
                                 "sharply to any slight. Your temper can be fierce, and a sense "
                                 "of entitlement may bring conflict with superiors or partners. "
                                 "A love of pomp and display can drain your finances. You may "
                                 "dwell too much on the past, on family glory or old quarrels, "
                                 "and resist modern ways. Ketu can add sudden coolness, making "
                                 "you seem aloof. Using your authority to serve rather than to "
                                 "rule keeps this star's power noble.",
        .best_career_options = "Government, administration, politics and management suit your "
                               "commanding nature. History, archaeology, genealogy and the care "
                               "of old institutions honour the ancestors, and law, the "
                               "judiciary, acting and senior posts in large organisations also "
                               "fit.",
        .domestic_life = "You take your place as a pillar of the family seriously and honour "
                         "your elders and their customs; the rites for departed ancestors often "
                         "fall to you. Your home has dignity, but make room for others' opinions "
                         "and soften your authority with affection.",
        .health = "The tradition links Magha with the lips and chin and, through Leo, with the "
                  "heart and spine; with its Kapha nature, watch for back strain, weight and "
                  "circulation. Go easy on rich food and keep up regular exercise.",
    },
    // 10 Poorva Phalguni
    {
        .general_and_physical_features =
            "Poorva Phalguni sits in the middle of Leo under the rule of Venus. Its deity is "
            "Bhaga, the god of good fortune, marriage and delight, who hands out shares of wealth "
            "and pleasure. Its symbols are the front legs of a couch, the place of rest, and a "
            "hearth, the warm heart of a home. Its nature is ferocious and its temperament "
            "Manushya. Born under it, you are often attractive, with a pleasant face, soft and "
            "expressive eyes, a warm smile and a well-groomed look. You enjoy fine clothes and "
            "good surroundings, and you radiate ease and charm.",
        .positive_human_traits = "You know how to enjoy life and how to help others enjoy it. "
                                 "Bhaga's blessing gives you charm, warmth and a genuine "
                                 "open-handedness, and you like to share good fortune with "
                                 "friends and family. Venus makes you creative, with taste in "
                                 "music, dance, design and celebration. You are sociable, "
                                 "affectionate and romantic, and you bring laughter to any "
                                 "gathering. When you love, you are loyal and devoted. You "
                                 "understand the worth of rest and recreation and can help tense "
                                 "people relax. Your pleasant speech and tact make you popular, "
                                 "and you can turn creative talent into comfort and prosperity.",
        .negative_human_traits = "A love of pleasure can tip into indulgence. You may put off "
                                 "hard work, choose comfort over effort and spend freely on "
                                 "luxuries. Vanity is a risk: you may become preoccupied with "
                                 "appearance or crave constant admiration. You can be impulsive "
                                 "in love and in spending, and the star's fierce pride flares "
                                 "when you feel ignored or slighted. Sometimes you lean too much "
                                 "on others for your comfort or happiness, and unpleasant chores "
                                 "may be quietly left for someone else. Balancing enjoyment with "
                                 "discipline lets you keep the good fortune Bhaga so readily "
                                 "gives.",
        .best_career_options = "Entertainment, music, dance, acting, photography and the fine "
                               "arts suit your Venus-ruled star. You also do well in fashion, "
                               "cosmetics, luxury goods, hotels, wedding and event planning, "
                               "public relations and any work that brings people pleasure.",
        .domestic_life = "Marriage and family are central to your happiness. You are an "
                         "affectionate, romantic partner who loves a comfortable, welcoming home "
                         "and enjoys festivals and celebrations with loved ones.",
        .health = "Heat is the thing to manage: Pitta rules this star, and Leo links it with the "
                  "heart, back and blood pressure. The right hand is its part of the body. Avoid "
                  "excess in rich food and late nights, and stay active.",
    },
    // 11 Uttara Phalguni
    {
        .general_and_physical_features =
            "Uttara Phalguni begins in the last degrees of Leo and extends into Virgo. The Sun "
            "rules it, and its deity is Aryama, or Aryaman, the god of contracts, friendship, "
            "hospitality and marriage vows. Its symbol is the back legs of a couch or a small bed, "
            "and its nature fixed. You are likely to be tall and well-built, with a broad "
            "forehead, a clear gaze and a confident but friendly bearing. People judge you "
            "dependable at first meeting, and your steady manner suggests that you mean what you "
            "say.",
        .positive_human_traits = "You are a true friend and a loyal partner. Aryaman's influence "
                                 "makes you honour agreements, help those in need and keep "
                                 "social bonds strong. You are generous with your time and "
                                 "resources and often act as a patron or backer of others. The "
                                 "Sun gives you dignity, self-respect and leadership, while the "
                                 "fixed nature of your star makes you steady, organised and "
                                 "hardworking. You are sincere, courteous and well liked, and "
                                 "you can bring people together in common purpose. Your kindness "
                                 "is practical: you solve problems rather than merely "
                                 "sympathise.",
        .negative_human_traits = "You can grow proud and hungry for recognition of your good "
                                 "deeds, feeling hurt when your help goes unacknowledged. Duty "
                                 "may harden into rigidity, so that you insist on doing things "
                                 "your own way. The Virgo side of your star can make you fussy "
                                 "and critical over details. You may take on too many "
                                 "obligations and overwork yourself to please others, and "
                                 "sometimes you become domineering in the name of helping. Once "
                                 "you have decided, you are slow to change your mind. "
                                 "Remembering that help freely given is its own reward keeps "
                                 "your generosity healthy.",
        .best_career_options = "Administration, management, public service and human resources "
                               "suit your organising nature. You thrive in social work, charity, "
                               "counselling, diplomacy and matters of contracts or marriage, and "
                               "accounting, media and teaching fit your careful style.",
        .domestic_life = "Marriage is important to you, and you are a reliable, caring partner. "
                         "You give your family stability and comfort, though you should not let "
                         "duty leave too little room for play.",
        .health = "Vata governs this star, and its Virgo half touches the digestion, so bowel "
                  "upsets, nervous fatigue and back strain are the usual tendencies; the left "
                  "hand is its part of the body. Steady meals and rest help.",
    },
    // 12 Hasta
    {
        .general_and_physical_features = "Hasta lies in the heart of Virgo and is ruled by the "
                                         "Moon. Its deity is Savitr, the Aditya of the rising "
                                         "sun, who brings light and the power to act. Its symbol "
                                         "is the hand, often shown as a closed fist, and the "
                                         "five stars of Corvus are read as its fingers. Its "
                                         "nature is light and swift and its temperament Deva. "
                                         "With this birth star you tend to have a neat, medium "
                                         "build, a youthful face with bright, smiling eyes, and "
                                         "expressive, skilled hands with fine fingers. You talk "
                                         "with your hands and handle objects with care and "
                                         "precision.",
        .positive_human_traits = "Your hands are your fortune. You are skilful, clever and "
                                 "resourceful, able to make, mend or arrange almost anything. "
                                 "The Moon gives you sensitivity, imagination and a gentle wit, "
                                 "so you are often funny and charming in company. Savitr's light "
                                 "makes you practical and industrious; you like to get things "
                                 "done and see results. You are helpful, quick to learn and "
                                 "talented in crafts, healing touch or detailed work. Your Deva "
                                 "temperament keeps you kind, and your resourcefulness lets you "
                                 "turn difficulties into openings.",
        .negative_human_traits = "Your mind can be restless and anxious, and the Moon makes your "
                                 "moods ebb and flow. You may worry over details or become "
                                 "critical of yourself and others. Cleverness can turn cunning: "
                                 "old texts warn that Hasta natives may use their skill to take "
                                 "what is not theirs, or sway people with slick words. You may "
                                 "try to control everything within reach, like a hand that grips "
                                 "too tightly. Impatience can make you scatter your energy, and "
                                 "you may keep your real feelings to yourself. Using your skill "
                                 "openly and generously brings out the best in you.",
        .best_career_options = "Crafts, handicraft, sculpture, painting and surgery reward "
                               "skilled hands. Massage, physiotherapy, the healing arts and "
                               "palmistry suit you, as do commerce and trade.",
        .domestic_life = "You are a helpful, caring member of the family, always ready with a "
                         "practical solution. Your moods can sway the household, so a calm "
                         "partner and a peaceful routine bring out your warmth.",
        .health = "Your star's part of the body is the fingers. As a Vata star set in Virgo, "
                  "Hasta inclines you to delicate digestion, bowel upsets and nervous strain, so "
                  "calm meals, rest and care of your hands keep you well.",
    },
    // 13 Chitra
    {
        .general_and_physical_features =
            "Chitra spans the end of Virgo and the beginning of Libra and shines with the "
            "brilliant star Spica. Mars rules it, and its deity is Thvasta, or Tvashtar, also "
            "called Vishwakarma, the celestial architect and craftsman who fashioned the weapons "
            "and palaces of the gods. Its symbol is a pearl, a bright jewel, and the name means "
            "the brilliant or the many-coloured. Its nature is soft and its temperament Rakshasa. "
            "You usually have a striking appearance, with beautiful eyes, a well-proportioned body "
            "and an elegant neck. You dress with flair, choose bright colours, and people notice "
            "when you enter a room.",
        .positive_human_traits = "You are a born maker. Tvashtar's gift gives you a sense of "
                                 "design, proportion and beauty, and you can shape raw material "
                                 "into something splendid. Mars gives you initiative and "
                                 "courage, so you carry your ideas through to the finish. Your "
                                 "charisma and style draw people to you. You are intelligent, "
                                 "imaginative and fond of variety, and you take pride in your "
                                 "work. You see how parts fit together, whether in a building, a "
                                 "piece of jewellery, a career or a plan. Your love of craft and "
                                 "your eye for beauty inspire those around you.",
        .negative_human_traits =
            "The Rakshasa temperament and the rule of Mars can make you self-centred, impatient "
            "and quarrelsome. You may be vain or overly concerned with image and recognition, and "
            "a love of show can lead to extravagance. You are apt to be critical of other people's "
            "work and taste. A need for novelty may make it hard to commit to one place or one "
            "person. When your ideas are questioned you can turn stubborn and argumentative, and "
            "relationships may suffer if you put your image first. Turning your brilliant "
            "craftsmanship towards service rather than display brings lasting success.",
        .best_career_options = "Architecture, engineering, interior design, jewellery, "
                               "gemmology, fashion and the fine arts suit Vishwakarma's star. "
                               "Photography, graphic design, surgery and the armed forces "
                               "channel the energy and precision of Mars.",
        .domestic_life = "You want a beautiful home and put great care into its look. You are a "
                         "passionate partner but need freedom; mutual respect and some space "
                         "keep your relationships bright.",
        .health = "Chitra is linked with the neck and, through Libra, with the kidneys and lower "
                  "back. Its Pitta nature shows as heat and skin trouble, so drink enough water, "
                  "favour cooling foods and avoid overwork.",
    },
    // 14 Swati
    {
        .general_and_physical_features =
            "Swati lies in the heart of Libra and is marked by the bright star Arcturus. Its deity "
            "is Vayu, god of the wind and of the breath of life, and its ruler is Rahu. Its symbol "
            "is a piece of coral, and it is also pictured as a young shoot swaying in the wind. "
            "The name is often read as the independent one. Its nature is mutable and its "
            "temperament Deva. You tend to have a slender, graceful body, a pleasant face, soft "
            "eyes and a courteous manner. You move lightly and adapt quickly, and like the "
            "sapling, you bend without breaking.",
        .positive_human_traits = "Independence is your nature. You prefer to make your own way "
                                 "and succeed through your own effort, and you give others the "
                                 "same freedom. Like the wind, you are flexible and move easily "
                                 "between people, places and ideas. You are diplomatic, "
                                 "courteous and fair-minded, with a gift for negotiation and for "
                                 "finding balance between opposing sides. Rahu sharpens your "
                                 "business sense, and the star's aim of artha shows in your "
                                 "talent for trade and enterprise. Your Deva temperament keeps "
                                 "you kind and honest, and you learn and communicate well.",
        .negative_human_traits = "The wind can blow in many directions, and so can you. You may "
                                 "be indecisive, changing plans often or hesitating when a firm "
                                 "choice is needed. Your love of independence can make you "
                                 "reluctant to commit or to rely on anyone. To avoid conflict "
                                 "you may give way too much, then feel taken advantage of. Rahu "
                                 "can lure you into risky ventures or scatter your interests, "
                                 "and your finances may rise and fall if you do not plan "
                                 "carefully. At times you seem detached or aloof. Rooting "
                                 "yourself in clear goals lets your adaptability carry you far.",
        .best_career_options = "Trade, business, commerce and finance suit your independent "
                               "enterprise. Law, diplomacy, sales and communications use your "
                               "tact, while aviation, travel and the teaching of yoga and "
                               "breathing honour Vayu, the wind.",
        .domestic_life = "You value your freedom even within marriage. A partner who respects "
                         "your independence and shares your sense of fairness keeps the "
                         "relationship happy and relaxed.",
        .health = "The chest is Swati's part of the body, and its Kapha dosha leans towards "
                  "coughs, colds, congestion and some sensitivity of the skin and kidneys. Fresh "
                  "air, breathing exercises and warm, light food suit you.",
    },
}};

}  // namespace gunamela::reference
