// The word lists of the English style marks (english_style.h), our own.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

#include "analysis/findings/english_style.h"

namespace vorlane::english {

namespace {

// Literals only: the views stay valid for the whole run.
using WordSet = std::unordered_set<std::string_view>;

bool isLetters(std::string_view key)
{
    // The empty test is needed because std::all_of is true for an empty range. Apostrophes,
    // hyphens, digits and capitals fail.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

bool isBeForm(std::string_view key)
{
    static const WordSet Words = {"am", "is", "are", "was", "were", "be", "been", "being", "isn't", "aren't", "wasn't",
        "weren't", "i'm", "you're", "we're", "they're"};
    return Words.contains(key);
}

// These three are also in isBeForm(), so each can start a passive as well as continue one: "will
// be watched" starts at "be", "has been watched" at "been".
bool isBeChainForm(std::string_view key)
{
    return key == "be" || key == "been" || key == "being";
}

bool isGetForm(std::string_view key)
{
    static const WordSet Words = {"get", "gets", "got", "gotten", "getting"};
    return Words.contains(key);
}

// Asked before the -ed rules, so participles those rules would refuse have to be here: "fed" is
// too short for them, and "shed" and "sped" are on the exclusion list too.
bool isIrregularParticiple(std::string_view key)
{
    static const WordSet Words = {"arisen", "awoken", "beaten", "begun", "bent", "bet", "bid", "bitten", "bled",
        "blown", "borne", "bought", "bound", "bred", "broadcast", "broken", "brought", "built", "burnt", "burst",
        "cast", "caught", "chosen", "clung", "cut", "dealt", "done", "drawn", "dreamt", "driven", "drunk", "dug",
        "eaten", "fallen", "fed", "felt", "fled", "flung", "forbidden", "forecast", "foregone", "foreseen", "forgiven",
        "forgotten", "forsaken", "fought", "found", "frozen", "given", "ground", "grown", "heard", "held", "hidden",
        "hit", "hung", "hurt", "kept", "knelt", "knit", "known", "laid", "leapt", "learnt", "left", "lent", "let",
        "lit", "lost", "made", "meant", "met", "misled", "mislaid", "mistaken", "misunderstood", "mown", "outdone",
        "overcome", "overdone", "overheard", "overlooked", "overrun", "overseen", "overtaken", "overthrown", "paid",
        "proven", "put", "quit", "read", "rebuilt", "redone", "remade", "rent", "repaid", "reset", "retold",
        "rewritten", "ridden", "rung", "said", "sawn", "seen", "sent", "set", "sewn", "shaken", "shaven", "shed",
        "shorn", "shot", "shown", "shrunk", "shut", "slain", "slit", "slung", "smelt", "sold", "sought", "sown", "sped",
        "spelt", "spent", "spilt", "spoilt", "spoken", "spread", "sprung", "spun", "stolen", "struck", "strung",
        "stuck", "stung", "sung", "sunk", "sworn", "swept", "swollen", "swum", "swung", "taken", "taught", "thought",
        "thrown", "thrust", "told", "torn", "trodden", "undergone", "understood", "undertaken", "undone", "upheld",
        "upset", "withdrawn", "withheld", "withstood", "woken", "won", "worn", "wound", "woven", "written", "wrung"};
    return Words.contains(key);
}

// The -ed ending is taken as a participle unless the word is here, so an adjective or noun in -ed
// that is left out counts as one. Being here does not override isIrregularParticiple(): "fled" is
// in both and stays a participle.
bool isEdNonParticiple(std::string_view key)
{
    static const WordSet Words = {"bed", "bred", "bobsled", "coed", "crooked", "dogged", "embed", "fled", "hatred",
        "hundred", "imbed", "infrared", "jagged", "kindred", "led", "moped", "naked", "ragged", "red", "rugged",
        "sacred", "shed", "shred", "sled", "sped", "wed", "wicked", "wretched", "beloved", "biped", "watershed",
        "thoroughbred", "inbred", "purebred", "unmoved", "newlywed", "bloodshed", "seabed", "hotbed", "flowerbed",
        "riverbed", "sickbed", "deathbed", "roadbed"};
    return Words.contains(key);
}

// Works the other way round from the -ed exclusions: a word in -eed is refused unless it is
// listed, so "need" and "indeed" need no entry anywhere.
bool isEedParticiple(std::string_view key)
{
    static const WordSet Words = {"agreed", "disagreed", "freed", "guaranteed", "decreed", "refereed", "pedigreed",
        "degreed", "treed", "teed", "peed", "emceed", "kneed"};
    return Words.contains(key);
}

// Looked up only for words that isParticiple() has accepted, so a new entry must pass that test as
// well; "stuck" and "upset" do so through the irregular list. "was surprised by" is marked, "was
// surprised at" is not.
bool isStateParticiple(std::string_view key)
{
    static const WordSet Words = {"accustomed", "acquainted", "alarmed", "amazed", "amused", "annoyed", "ashamed",
        "astonished", "bewildered", "bored", "concerned", "confused", "convinced", "crowded", "delighted", "depressed",
        "determined", "devoted", "disappointed", "disgusted", "divorced", "drunk", "embarrassed", "engaged", "excited",
        "exhausted", "fascinated", "frightened", "frustrated", "horrified", "inclined", "interested", "intrigued",
        "married", "obsessed", "overjoyed", "pleased", "puzzled", "relaxed", "relieved", "satisfied", "scared",
        "shocked", "stressed", "stuck", "surprised", "terrified", "thrilled", "tired", "troubled", "unmarried",
        "unimpressed", "uninterested", "upset", "worried"};
    return Words.contains(key);
}

// Some entries are state words too, such as "engaged". Others, such as "started", are refused only
// after a form of "get", so "was started" is still marked.
bool isGetIdiom(std::string_view key)
{
    static const WordSet Words
        = {"acquainted", "changed", "dressed", "drunk", "engaged", "involved", "lost", "started", "stuck", "used"};
    return Words.contains(key);
}

// Each entry costs one of the three gap words, so "is no longer used" spends two. "being" matters
// only after "get": after "be", isBeChainForm() takes it first, at no cost.
bool isPassiveGapWord(std::string_view key)
{
    static const WordSet Words = {"not", "never", "also", "always", "often", "still", "just", "already", "all", "both",
        "each", "soon", "then", "now", "once", "ever", "even", "only", "sometimes", "seldom", "further", "well", "thus",
        "therefore", "first", "later", "again", "no", "longer", "hardly", "barely", "being"};
    return Words.contains(key);
}

// One of these ends the search at once, whatever follows, so "was really broken" gets no passive
// mark.
bool isDegreeWordInGap(std::string_view key)
{
    static const WordSet Words = {"very", "so", "too", "quite", "rather", "more", "most", "less", "least", "pretty",
        "fairly", "somewhat", "really", "extremely", "incredibly", "terribly", "awfully", "increasingly", "as"};
    return Words.contains(key);
}

// Read by two rules: a word here gets no adverb mark, nor does it pass as an adverb between
// auxiliary and participle. The names matter at the start of a sentence, where a capital tells
// nothing.
bool isLyNonAdverb(std::string_view key)
{
    static const WordSet Words = {"ally", "anomaly", "apply", "assembly", "belly", "bully", "burly", "butterfly",
        "chilly", "comely", "comply", "costly", "courtly", "cowardly", "cuddly", "curly", "daily", "deadly",
        "dragonfly", "early", "elderly", "family", "fly", "firefly", "folly", "friendly", "gadfly", "gangly", "ghastly",
        "ghostly", "giggly", "godly", "goodly", "grisly", "gully", "heavenly", "hilly", "holly", "holy", "homely",
        "homily", "hourly", "imply", "italy", "jelly", "jolly", "july", "leisurely", "likely", "lily", "lively",
        "lonely", "lovely", "lowly", "manly", "mayfly", "measly", "melancholy", "miserly", "monopoly", "monthly",
        "motherly", "multiply", "neighbourly", "neighborly", "nightly", "oily", "orderly", "panoply", "pearly",
        "portly", "prickly", "quarterly", "rally", "reply", "rely", "saintly", "sally", "scholarly", "shapely",
        "sickly", "silly", "sisterly", "sly", "smelly", "sprightly", "stately", "supply", "surly", "tally", "telly",
        "timely", "ugly", "unfriendly", "ungodly", "unholy", "unlikely", "unruly", "unseemly", "untimely", "wobbly",
        "woolly", "wooly", "weekly", "worldly", "yearly", "fatherly", "brotherly", "womanly", "kingly", "queenly",
        "princely", "earthly", "unearthly", "beastly", "bodily", "bubbly", "crumbly", "drizzly", "frilly", "gnarly",
        "grizzly", "knobbly", "seemly", "sparkly", "steely", "wrinkly", "dolly", "molly", "polly", "billy", "kelly",
        "emily", "sicily", "beverly", "kimberly", "shelly", "nelly", "doily", "dally", "wily", "fortnightly",
        "biweekly", "masterly", "unmanly", "ply"};
    return Words.contains(key);
}

// Marked without a look at the neighbours. isAdverb() refuses these words, so adding one in -ly
// turns its adverb mark into a qualifier mark.
bool isAlwaysQualifier(std::string_view key)
{
    static const WordSet Words = {"really", "quite", "somewhat", "actually", "basically", "essentially", "literally",
        "truly", "simply", "perhaps", "maybe", "probably", "possibly", "definitely", "certainly", "surely",
        "apparently", "seemingly", "arguably", "virtually", "practically", "frankly", "somehow", "merely"};
    return Words.contains(key);
}

// In mid-sentence these fall through to the adverb rule: "Honestly, he left" gives a qualifier,
// "he spoke honestly" an adverb.
bool isSentenceHedge(std::string_view key)
{
    static const WordSet Words = {"honestly", "admittedly", "seriously", "personally"};
    return Words.contains(key);
}

// "pretty" is the one entry not in -ly, so where the qualifier rule refuses it ("a pretty house")
// it gets no mark, while "fairly" becomes an adverb.
bool isGradingQualifier(std::string_view key)
{
    static const WordSet Words = {"extremely", "totally", "completely", "utterly", "absolutely", "entirely", "highly",
        "incredibly", "terribly", "awfully", "slightly", "relatively", "fairly", "pretty", "remarkably", "exceedingly",
        "hugely", "immensely", "enormously", "thoroughly", "wholly", "reasonably", "moderately"};
    return Words.contains(key);
}

// Holds adjectives such as "new" and "same" because only the word just before "kind" is looked at
// in "a new kind of music". The list also steers "very", "just", "pretty", "only" and "used to",
// so a new entry changes those rules too.
bool isDeterminer(std::string_view key)
{
    static const WordSet Words = {"a", "an", "the", "this", "that", "these", "those", "my", "your", "his", "her", "its",
        "our", "their", "whose", "what", "which", "some", "any", "every", "each", "no", "one", "same", "other",
        "another", "different", "all", "such", "whatever", "certain", "particular", "right", "wrong", "new"};
    return Words.contains(key);
}

// Also read for "used to": "used to it" is a state because "it" is here, while "used to my" relies
// on isDeterminer().
bool isFunctionWord(std::string_view key)
{
    static const WordSet Words = {"a", "an", "the", "and", "or", "but", "nor", "to", "in", "on", "at", "of", "for",
        "with", "by", "from", "as", "than", "that", "when", "if", "because", "so", "this", "these", "those", "it", "is",
        "was", "are", "were", "be", "into", "onto", "upon", "about", "after", "before", "while", "since", "until",
        "unless", "though", "although", "whether", "he", "she", "we", "they", "i", "you", "him", "them", "us", "me",
        "there", "here", "then", "now", "not"};
    return Words.contains(key);
}

bool isParticiple(std::string_view key)
{
    if (isIrregularParticiple(key))
        return true;
    if (key.size() < 4 || !key.ends_with("ed") || !isLetters(key) || isEdNonParticiple(key))
        return false;
    // Has to come before the final answer: "speed" passes the tests above, as it is not on the
    // exclusion list, and is refused here, while "agreed" is accepted.
    if (key.ends_with("eed"))
        return isEedParticiple(key);
    return true;
}

bool endsInLy(std::string_view key)
{
    // Tests only the shape: "only" just reaches four letters and "fly" does not, while "reply"
    // passes and has to be held back by isLyNonAdverb().
    return key.size() >= 4 && key.ends_with("ly") && isLetters(key);
}

} // namespace vorlane::english
