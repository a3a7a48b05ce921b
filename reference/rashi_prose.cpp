// The five written paragraphs about each Moon sign, from Mesha (Aries) to Meena
// (Pisces), as shown on the rashi pages of the result window.
#include "reference/rashi_prose.h"

namespace gunamela::reference {

// Holds a fixed table of twelve RashiProse entries, one per Moon sign, where an entry's position
// is its sign: index 0 is Mesha and index 11 is Meena, so any lookup by zero-based sign number
// depends on this sequence. Each entry sets five text fields by name, and C++ requires designated
// initializers to follow the member order declared in RashiProse, or the build fails. The outer
// braces belong to std::array and the inner ones to its built-in array. Adjacent string literals
// in each field join into one string at compile time, so the line breaks never appear in the text.
const std::array<RashiProse, 12> kRashiProse = {{
    // Aries (Mesha)
    {
        .looks = "You tend to be compact and short of stature, with a firm, wiry frame, a brisk "
                 "stride and a direct gaze. A broad forehead, warm reddish tones in the skin and "
                 "a small scar about the head are traditional signs of Mesha.",
        .nature = "The Moon in Mesha, the movable fire sign of Mars, lets your feelings catch "
                  "light quickly, and you act on them before others have finished talking. You "
                  "are brave, frank and eager to lead, happiest when there is something to "
                  "start, defend or win; like the ram, you would rather push through an obstacle "
                  "than walk around it. You forgive as fast as you flare, seldom nurse a grudge "
                  "and give your time and help freely. Your mind is sharp and practical, at its "
                  "best with first moves and quick decisions. The shadow side is impatience: you "
                  "may drop a task once its challenge fades, speak bluntly in anger, and take "
                  "risks just to prove a point. Learning to pause before reacting, and to let "
                  "others share the lead, turns your courage into achievement that lasts.",
        .career_and_finance = "You do well wherever initiative counts: the armed forces, police, "
                              "surgery, engineering, sport, fire and rescue work, or a venture "
                              "of your own. Money comes through effort and can leave just as "
                              "fast on impulse; a plain savings habit steadies it.",
        .love_and_domestic_life = "In love you are ardent, protective and honest, and you court "
                                  "openly rather than hint. You need a partner who enjoys your "
                                  "energy yet can meet it calmly. At home you like to be the one "
                                  "who fixes things and you guard your family fiercely, though a "
                                  "habit of giving orders needs curbing.",
        .health = "The head is your sensitive area, prone to headaches, heat and small knocks. "
                  "Enough sleep, cooling food and care with sharp tools serve you.",
    },
    // Taurus (Vrishabha)
    {
        .looks = "You are often short but solidly built, with a broad, pleasant face, large soft "
                 "eyes, a strong neck and thick hair. Your movements are unhurried and your "
                 "voice is usually rich and agreeable.",
        .nature = "The Moon is exalted in Vrishabha, so your emotions run deep, steady and calm, "
                  "like a field that has been tended for years. Under Venus, in the fixed earth "
                  "element, you love comfort, beauty, good food, music and the feel of fine "
                  "things, and you are patient enough to build them slowly. You are loyal to "
                  "friends, forgiving, and hard to shake in a crisis; people find you restful "
                  "company and trust your common sense. Once you have set a course you keep to "
                  "it, which is your great strength in work and love alike. The same steadiness "
                  "can harden into stubbornness, a reluctance to change plans, and "
                  "possessiveness about people and belongings, and indulgence is the other trap. "
                  "Tradition holds that your middle and later years are happier and more settled "
                  "than your early ones.",
        .career_and_finance = "Steady, tangible work rewards you: banking, land and property, "
                              "farming, food and hospitality, fashion, jewellery, music and the "
                              "arts of beauty. You earn patiently, save well and are rarely "
                              "reckless, so wealth tends to grow through the middle of life.",
        .love_and_domestic_life = "You are a devoted, sensual and faithful partner who shows "
                                  "love through care, gifts and good meals rather than speeches. "
                                  "Home is your sanctuary and you keep it comfortable and "
                                  "orderly. Jealousy can stir if you feel neglected, so say what "
                                  "you need early instead of going silent.",
        .health = "Your face, throat, neck and tonsils are tender points, and a love of rich "
                  "food can add weight. Warm drinks, daily walks and fewer sweets help.",
    },
    // Gemini (Mithuna)
    {
        .looks = "You are of even, well-proportioned build, often slim, with long arms and "
                 "expressive hands. Bright, restless eyes, a fine nose, a mobile face and a "
                 "youthful look that lasts well into later years are typical of Mithuna.",
        .nature = "Placed in Mithuna, a mixed (dual) air sign ruled by Mercury, the Moon makes "
                  "your mind your true home. You are curious, witty and quick to see both sides of "
                  "a question, and you can talk with anyone about almost anything. You pick up "
                  "languages, skills and news with equal ease, and you enjoy humour, wordplay, "
                  "music and clever games. Like the twins who stand for your sign, you often carry "
                  "two interests or even two jobs at once, and variety keeps you cheerful. People "
                  "enjoy your lively company and your knack for sensing what they are thinking. "
                  "The difficulty is focus: you may scatter your energy, change your mind often, "
                  "fret over small things and leave feelings unspoken while you analyse them. "
                  "Choosing a few pursuits and following them through makes your brightness count.",
        .career_and_finance = "Work that uses words and contacts fits you best: writing, "
                              "teaching, journalism, sales, marketing, trade, communications, "
                              "translation and accounts. You often earn from more than one "
                              "source, and income rises when you finish what you start.",
        .love_and_domestic_life = "You want a partner who is also a friend and a good talker, "
                                  "and boredom worries you more than quarrels. You are playful "
                                  "and affectionate but need some room to move. At home you fill "
                                  "the rooms with books, talk and visitors, and you do best when "
                                  "routines are shared rather than imposed.",
        .health = "Shoulders, arms, hands, lungs and nerves are yours to look after. Fresh air, "
                  "breathing exercises and real rest for a busy mind do you good.",
    },
    // Cancer (Kataka)
    {
        .looks = "You are of medium, even build, with a round, gentle face, soft skin and eyes "
                 "that show every change of mood. Your chest is often full, and your walk has a "
                 "careful, sideways quality that recalls the crab.",
        .nature = "Here the Moon stands in its own sign, so your feelings are strong, vivid and "
                  "close to the surface. You are caring, intuitive and imaginative, quick to "
                  "sense what others need and ready to look after them before they ask. Memory "
                  "is one of your gifts: you keep old friendships, family stories and small "
                  "kindnesses alive for years. As a movable water sign, Kataka gives you the "
                  "drive to act on what you feel, and you are more enterprising than your soft "
                  "manner suggests. You also wear a protective shell and retreat into it when "
                  "hurt. Your moods may rise and fall with the Moon's phases, and you can be "
                  "touchy, clinging or slow to let go of the past. A secure base and trusted "
                  "people around you bring out your warmth and good judgement.",
        .career_and_finance = "You thrive where care and trust matter: nursing, teaching, "
                              "catering, hospitality, property, dairy and water-related trades, "
                              "public service or a family business. Income may swell and shrink "
                              "in cycles, so keep a reserve for lean months.",
        .love_and_domestic_life = "Love for you means belonging. You are tender, loyal and "
                                  "deeply attached to your partner and children, and you make "
                                  "home a warm, welcoming place. You need reassurance and kind "
                                  "words, since harshness wounds you. Ties to your mother and "
                                  "family stay strong all your life.",
        .health = "The chest, breasts and stomach are sensitive, and worry tends to upset your "
                  "digestion. Regular meals and a calm evening routine help.",
    },
    // Leo (Simha)
    {
        .looks = "You are usually tall, with broad shoulders, a narrow waist and a commanding "
                 "bearing. A wide face, a strong jaw, tawny eyes and a fine head of hair lend "
                 "you a lion's dignity, and people notice when you enter a room.",
        .nature = "The Moon in Simha, the fixed fire sign of the Sun, gives you a proud, "
                  "generous and sunny heart. You are confident, honourable and steadfast, with a "
                  "natural air of authority that others tend to accept. You like to do things on "
                  "a grand scale, to shelter those in your care and to be appreciated for it. "
                  "Your loyalty, once given, does not waver, and you hold firmly to your "
                  "principles. You love open spaces, hills and forests, and the company of "
                  "people who are frank and spirited. The lion's failings are pride, a temper "
                  "that flares over slights, and a dislike of taking advice or playing a minor "
                  "part. When you use your strength to encourage others rather than dominate "
                  "them, you become the kind of leader people follow gladly.",
        .career_and_finance = "Positions of responsibility are your natural ground: government, "
                              "administration, management, politics, medicine, the performing "
                              "arts or any field where you lead a team. You spend generously and "
                              "like fine things, so a trusted adviser on money is useful.",
        .love_and_domestic_life = "You love warmly and openly, with grand gestures and a great "
                                  "deal of loyalty. You need admiration and respect from your "
                                  "partner, and you give both freely in return. At home you like "
                                  "to head the family and make a proud, protective parent.",
        .health = "Your heart, spine and stomach deserve care. Steady exercise, staying cool in "
                  "hot weather and never eating in haste keep you strong.",
    },
    // Virgo (Kanya)
    {
        .looks = "You are tall and slender, with a neat, youthful appearance, delicate features "
                 "and a modest, graceful way of moving. Your eyes are clear and observant, your "
                 "dress is tidy, and you often look younger than your years.",
        .nature = "In Kanya, an earth sign ruled by Mercury, the Moon teaches you to think before "
                  "you feel, and you sort, refine and improve whatever comes into your hands. You "
                  "are intelligent, modest, truthful and soft-spoken, with a real gift for detail, "
                  "craft and analysis. Your sense of duty is strong and you are happiest when you "
                  "are useful. Many Kanya natives are skilled in the arts, in writing or in "
                  "calculation, and go on learning all their lives. Being a mixed, or dual, sign, "
                  "Kanya also lets you adapt easily to new places and tasks. Your failings grow "
                  "out of your virtues: you can be over-critical of yourself and others, anxious "
                  "about small errors, and guarded with your feelings. Remembering that good "
                  "enough is sometimes enough lets your kindness shine through.",
        .career_and_finance = "Precise, careful work pays you back: accounts, auditing, medicine "
                              "and nursing, pharmacy, editing, research, teaching, data and "
                              "quality work. You manage money sensibly, budget well and prefer "
                              "sound savings to risky bets.",
        .love_and_domestic_life = "You show love in practical ways: remembering, tidying, "
                                  "helping and quietly putting things right. Shy at first, you "
                                  "choose a partner carefully and then stay faithful. At home "
                                  "you value order and cleanliness; try not to let fault-finding "
                                  "cool the warmth you feel.",
        .health = "The abdomen, intestines and digestion mirror your state of mind. Simple, "
                  "fresh food, regular hours and less worry keep your system settled.",
    },
    // Libra (Thula)
    {
        .looks = "You are tall and well proportioned, with a pleasing, symmetrical face, a fine "
                 "nose, a gentle smile and a graceful manner. You take care over how you look "
                 "and have a natural feel for colour and dress.",
        .nature = "A Moon in Thula, the movable air sign of Venus, fills you with a love of "
                  "harmony, fairness and beauty. You are courteous, diplomatic and sociable, and "
                  "people bring you their disputes because you hear both sides before you speak. "
                  "Your taste is refined, with an eye for proportion in art, music, dress and "
                  "surroundings, and crude behaviour or open conflict upsets you. Many Thula "
                  "natives are quietly devout and generous to their relatives. The scales of "
                  "your sign show how you weigh every choice, which can make you slow to decide, "
                  "eager to please, or inclined to dodge hard truths to keep the peace. Trusting "
                  "your own judgement and saying no when you must will give your charm a firm "
                  "footing.",
        .career_and_finance = "Trade, law, diplomacy, design, fashion, the arts, counselling and "
                              "partnership businesses are good choices. You negotiate prices and "
                              "terms skilfully, and income grows most through fair dealing and "
                              "associates you trust.",
        .love_and_domestic_life = "Partnership is central to your happiness; you feel most "
                                  "yourself as one half of a couple. You are romantic, attentive "
                                  "and considerate, and you keep a beautiful home. Avoid giving "
                                  "way on everything for the sake of calm, since honest small "
                                  "disagreements protect a marriage.",
        .health = "The lower abdomen, kidneys, lower back and groin are your areas to watch. "
                  "Drinking enough water and balancing work with rest help you.",
    },
    // Scorpio (Vrischika)
    {
        .looks = "You are tall and strongly built, with broad eyes, a wide chest and a "
                 "penetrating gaze that people find hard to forget. Your features are well "
                 "defined, and your manner is contained and watchful.",
        .nature =
            "The Moon is debilitated in Vrischika, the sign in which it is held to be weakest and "
            "least able to give the calm, contented mind it stands for. Your feelings run deep and "
            "stormy rather than light and easy, and worry, suspicion and brooding come to you more "
            "readily than to most; other placements can strengthen the Moon or cancel the "
            "debility, so treat this as a tendency, not a verdict. Ruled by Mars in the fixed "
            "water element, you are passionate, determined and private, able to hold a purpose for "
            "years and to endure what would break others. You see through pretence quickly and are "
            "drawn to what is hidden: research, psychology, medicine and the mysteries of life. "
            "Because you feel so much, you may guard yourself with secrecy, hold grudges and "
            "strike back sharply when betrayed. Letting old hurts go turns your intensity into a "
            "healing strength.",
        .career_and_finance = "You excel where depth and nerve are needed: surgery, research, "
                              "investigation, insurance, mining, chemistry, psychology, the "
                              "occult sciences and crisis work. You handle shared money well and "
                              "often gain through inheritance or joint ventures.",
        .love_and_domestic_life = "You love with your whole heart and expect the same devotion "
                                  "in return. Magnetic, protective and faithful once committed, "
                                  "you should still watch for jealousy and possessiveness. Open, "
                                  "honest talk with your partner matters more to you than any "
                                  "gift, and your home is a private refuge.",
        .health = "The reproductive and excretory organs and the bladder are tender zones. Clean "
                  "water, good hygiene and releasing pent-up feeling support you.",
    },
    // Sagittarius (Dhanus)
    {
        .looks = "You are of medium, even build with strong thighs and an upright, athletic "
                 "carriage. A long face, a high forehead, bright cheerful eyes and an open smile "
                 "make you look honest and approachable.",
        .nature = "Jupiter rules Dhanus, the mixed (dual) fire sign, and with the Moon here you "
                  "are optimistic, principled and hungry for meaning. You love learning, travel, "
                  "philosophy and religion, and you enjoy passing on what you know, often with "
                  "humour. You are generous, frank and fond of freedom, and you bounce back "
                  "quickly from setbacks because you believe things will work out. The archer of "
                  "your sign aims high and far, and so do you. A keen sense of fairness makes you "
                  "eloquent in its defence, and gentle persuasion moves you more than pressure "
                  "ever will. Your faults are restlessness, careless promises, bluntness that "
                  "wounds without meaning to, and a tendency to preach. Keeping your feet on the "
                  "ground while your mind ranges widely makes you a wise and trusted guide.",
        .career_and_finance = "Teaching, law, religion, publishing, higher education, travel, "
                              "foreign trade, sport and advisory roles bring out your best. "
                              "Fortune generally favours you, but you may spend freely on "
                              "journeys and causes; a long-term plan keeps your good luck "
                              "working.",
        .love_and_domestic_life = "You want a partner who is also a companion on the road, "
                                  "someone who shares your ideals and gives you room to breathe. "
                                  "You are cheerful, warm and loyal but dislike possessiveness. "
                                  "At home you value openness, laughter, books and a steady "
                                  "stream of guests.",
        .health = "Your thighs, hips and liver ask for attention. Sensible portions, stretching "
                  "after exercise and moderation with rich food keep you fit.",
    },
    // Capricorn (Makara)
    {
        .looks = "You are of medium, even build, often lean, with a bony frame, firm features "
                 "and well-marked knees. Your expression is serious until you smile, and you "
                 "tend to look older in youth and younger in later life.",
        .nature = "The Moon in Makara, a movable earth sign ruled by Saturn, makes you "
                  "practical, patient and ambitious in a quiet, long-term way. Like the "
                  "crocodile that is your sign's emblem, you can wait calmly for your moment and "
                  "then move with force. You are disciplined, responsible and reliable, with a "
                  "deep sense of duty to family and to those who depend on you. You plan "
                  "carefully, respect tradition and prefer proven ways to bright ideas that have "
                  "not been tested. A dry, sharp wit surprises people who think you are only "
                  "serious. The weak spots are pessimism, a tendency to hide feelings behind "
                  "work, and a habit of measuring life by achievement alone. Allowing yourself "
                  "rest and pleasure along the way makes your steady climb far happier.",
        .career_and_finance = "Administration, government service, management, engineering, "
                              "construction, agriculture, mining and long-term business reward "
                              "your patience. You rise slowly but surely, and careful saving and "
                              "investing make you secure in later life.",
        .love_and_domestic_life = "You are reserved in showing affection but deeply faithful, "
                                  "devoted to your spouse and children and serious about "
                                  "commitment. You show love by providing and protecting. Your "
                                  "home is well run and secure; saying your feelings aloud now "
                                  "and then means a great deal to those you love.",
        .health = "Knees, joints, bones, teeth and skin are your weak links. Warmth in cold "
                  "weather, gentle regular exercise and good posture keep you supple.",
    },
    // Aquarius (Kumbha)
    {
        .looks = "You tend to be on the short side, with a sturdy frame, strong calves and "
                 "visible veins on the hands and legs. Your face is distinctive and your manner "
                 "friendly yet detached, as if your mind were elsewhere.",
        .nature = "Kumbha is the fixed air sign of Saturn, and with the Moon placed here you are "
                  "independent, humane and original in your thinking. You care about people in "
                  "general, about society, justice and progress, and like the water carrier of "
                  "your sign you pour out what you have for the common good. You are loyal to "
                  "your ideals and friends, open to new ideas, and often drawn to science, "
                  "technology or unusual subjects. You enjoy travel, flowers and fragrance, "
                  "value your freedom and dislike being told what to think. Because you live "
                  "much in your head, you may seem cool or aloof, cling to your opinions, and "
                  "find close emotional demands harder than large causes. Your fortunes may rise "
                  "and fall more than most. Letting warmth show as readily as your ideas draws "
                  "people near.",
        .career_and_finance = "Science, technology, research, engineering, social work, "
                              "community service, astrology and large organisations give your "
                              "talents scope. Income can come in waves, so build steady savings "
                              "when times are good.",
        .love_and_domestic_life = "You need a partner who is a true friend and respects your "
                                  "independence. You are loyal and considerate, though you may "
                                  "show it through ideas and help rather than open sentiment. At "
                                  "home you welcome friends, debate and a little eccentricity, "
                                  "and you dislike jealous control.",
        .health = "Your calves, ankles and circulation need looking after. Walking, staying warm "
                  "and breaking up long hours of sitting are wise habits.",
    },
    // Pisces (Meena)
    {
        .looks = "You are usually short and well proportioned, with soft features, large eyes "
                 "with a gentle, dreamy look, and small or delicate feet. Your manner is kind "
                 "and unassuming, and people feel at ease with you.",
        .nature = "With Jupiter as lord of Meena, a mixed (dual) water sign, your Moon here makes "
                  "you compassionate, intuitive and imaginative. You absorb the moods of people "
                  "around you and feel their joys and troubles almost as your own, which makes you "
                  "a kind friend and a natural healer. You are drawn to learning, especially "
                  "spiritual and artistic subjects, and you have a rich inner life full of images "
                  "and dreams. You are grateful, forgiving and generous, and you respect teachers "
                  "and elders. Your symbol, two fish swimming in opposite directions, shows how "
                  "you can be pulled between worldly duties and the wish to retreat. You may be "
                  "too trusting, put off unpleasant tasks, or escape into fantasy when life is "
                  "hard. Clear boundaries and a daily routine keep your gifts flowing.",
        .career_and_finance = "Medicine, nursing, charity work, teaching, religion, music, art, "
                              "film and trades connected with water, the sea or travel are "
                              "natural fields for you. Money often comes unexpectedly; guard "
                              "against lending too freely or giving beyond your means.",
        .love_and_domestic_life = "You are a romantic, devoted and selfless partner, and "
                                  "faithful to your spouse. You give comfort readily and need "
                                  "gentleness in return. At home you create a peaceful, soothing "
                                  "atmosphere, and children bring you deep happiness.",
        .health = "The feet are your sensitive area, along with fluid balance. Comfortable "
                  "shoes, foot care and enough rest help you stay well.",
    },
}};

}  // namespace gunamela::reference
