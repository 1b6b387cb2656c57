/*
 * Holds the grammars from which meaningless but lifelike text is made, one phrasebook for each
 * voice. MakePhrasebook stacks rule sets from the general to the particular, and as a later rule
 * replaces an earlier one of the same name, a voice states just what differs. References are
 * looked up when text is expanded, so a rule may name one that is added later, and replacing a
 * small rule such as "noun" changes the larger ones built on it. GetPhrasebook builds the books on
 * first use and then hands out references to them.
 */
#include "tools/typeset/generator/prose/Vocabulary.h"

#include <array>

namespace Typeset {

namespace {

using CRules = std::vector<CPhrasebook::CRule>;

// The words that the English grammar strings together. Nothing is inflected when text is expanded,
// so each form has a rule of its own: "verb" follows a modal or "to", "verbs" follows a subject,
// "verbed" makes passives and "verbing" starts a title or a subject. A new word has to go into the
// list that matches its form, or the sentences around it go wrong. The texts are literals, which
// live as long as the program, because the phrasebook keeps views of them.
CRules EnglishWords()
{
    // A weight stands for repeated entries. "preposition" has 6 + 4 + 3 + 2 + 2 + 2 weighted ones
    // and 10 single ones, 29 in all, of which 6 are "of". Adding a word to a list thus makes the
    // others a little rarer. Words are printed as they are spelled here unless the reference has a
    // "^", so a surname with a small first letter keeps it in the middle of a sentence.
    return {
        {"noun", "value|name|list|file|table|method|result|number|system|order|form|point|group|case|rule|step|part|"
                 "record|change|model|source|version|problem|question|example|argument|element|structure|function|"
                 "process|condition|reference|environment|distribution|description|information|application|"
                 "requirement|implementation|organisation|area|way|use|set|key|end|unit|type|level|range|field|"
                 "report|member|period|surface|pattern|message|network|library|machine|material|property|section|"
                 "variable|directory|operation|statement|procedure|component|mechanism|measurement|view|year"},
        {"nouns", "values|names|files|tables|methods|results|numbers|systems|forms|groups|cases|rules|steps|parts|"
                  "records|changes|models|versions|problems|examples|arguments|elements|functions|conditions|users|"
                  "references|applications|requirements|people|tools|items|data|objects|options|packages|messages|"
                  "properties|variables|operations|components|instructions|developers|characters|differences|ways"},
        {"adjective", "new|old|same|first|last|next|main|full|small|large|simple|common|single|local|general|special|"
                      "current|previous|usual|original|separate|possible|different|important|available|standard|"
                      "additional|particular|appropriate|corresponding|independent|well-known|long-term|empty|free|"
                      "open|stable|useful|complete|necessary|automatic|external|valid|higher|upper|non-zero|exact"},
        {"verb", "use|make|take|give|keep|find|show|hold|read|need|add|set|run|get|check|build|change|create|remove|"
                 "return|select|contain|provide|include|require|support|describe|replace|compare|specify|install|"
                 "determine|represent|maintain|evaluate|distinguish|follow|accept|verify|open|send|avoid|yield"},
        {"verbs", "uses|makes|takes|gives|keeps|finds|shows|holds|has|needs|adds|sets|checks|builds|changes|creates|"
                  "removes|returns|contains|provides|includes|requires|supports|describes|replaces|specifies|"
                  "determines|represents|allows|defines|affects|depends on|refers to|consists of|leads to"},
        {"verbed", "used|made|taken|given|kept|found|shown|read|added|set|checked|built|changed|created|removed|called|"
                   "returned|selected|provided|included|required|supported|described|replaced|compared|installed|"
                   "determined|maintained|evaluated|considered|distributed|ignored|stored|written|defined"},
        {"verbing", "using|making|keeping|finding|reading|adding|setting|checking|building|changing|creating|removing|"
                    "choosing|installing|managing|handling|testing|writing|reporting|comparing|measuring"},
        {"adverb", "also|not|only|often|always|never|usually|simply|still|then|now|already|normally|automatically"},
        {"preposition", "6*of|4*in|3*for|2*to|2*with|2*on|from|by|at|as|into|about|within|between|without|after"},
        {"modal", "3*can|2*will|2*may|2*should|must|would|cannot|might|need not|does not|has to|is likely to"},
        {"conjunction", "3*and|2*but|2*so|or|because|while|although|unless|since|when|if|whereas|so that"},
        {"opener", "however|for example|in general|in this case|in addition|therefore|of course|otherwise|finally|"
                   "first|similarly|by default|as a result|in practice|on the other hand|that is|thus|also|yet"},
        {"given", "Anna|Victor|Maria|John|Yvonne|Peter|Ingrid|Thomas|Vera|Daniel|Alice|Oscar|Helen|Ivan|Clara|Yusuf"},
        {"surname", "Archer|Vance|Young|Miller|Novak|Okafor|Lindqvist|Moreau|Tanaka|Brown|Ivanov|Costa|Weber|Hale|"
                    "Yates|Vogel|Petersen|Rahman|Delgado|Whitfield|Chen|O’Brien|MacLeod|van Dijk"},
        {"place", "Ashford|Vienna|York|Lisbon|Norway|Canada|Westbridge|Port Ellen|Europe|India|New Haven|Valencia"},
        {"product", "Corvid|Halyard|Quillon|Tarn|OpenLathe|Vesper|Yarrow|Marlin/64|K|Orrery 2|NetLoom|Ibis"},
        {"acronym", "API|CPU|PDF|XML|USB|ISO|FAQ|HTTP|DNS|RAM|EU|UK|NULL|TRUE|ASCII|I/O|UTF-8|ID"},
        {"month", "January|February|March|April|May|June|July|August|September|October|November|December"},
        {"capital", "A|B|C|D|E|F|G|H|I|J|K|L|M|N|P|R|S|T|V|W|Y"},
        {"letter", "a|b|c|d|e|f|i|k|n|m|p|t|v|x|y"},
        {"unit", "mm|kg|MB|per cent|days|hours|years|bytes|metres|seconds|times"},
        {"stem", "file|path|list|name|data|core|util|base|conf|build|test|main|index|cache|source|local|tools|arch|"
                 "node|item|size|mode|get|set|read|print|value|count|env|call|table|user|init|update|release"},
    };
}

// The sentence structure that the English voices share, built up from "thing" through "phrase",
// "subject" and "predicate" to "clause", "statement" and "sentence". The rules are recursive: a
// phrase may hold an aside, and an aside a phrase or a clause. The weights keep that rare, for an
// aside is in 1 of the 19 entries of "phrase", and 2 of the 11 entries of "aside" lead back.
// Raising them makes the text longer and the recursion deeper. "special" and "idiom" are used here
// but come from VoiceRules; without them the expansion would fail an assertion.
CRules EnglishGrammar()
{
    // Numbers are printed without leading zeros, which sets the bounds of many ranges. Days end at
    // 28 to suit any month; the date with dashes takes months from 10 to 12 and days from 10 to 28
    // to keep two digits, as in 1987-11-23; the group after a thousands comma starts at 100, as in
    // 12,345. In a page span the first number ends at 99 and the second starts at 100, so the span
    // runs forwards. Plain whole numbers in "number" start at 2, since plural nouns follow them.
    // The blanks of "dash" lie inside its alternatives, as "statement" puts none around it.
    return {
        {"name", "3*{given} {surname}|2*{capital}. {surname}|{capital}. {capital}. {surname}|Dr. {surname}|"
                 "{given} {capital}. {surname}"},
        {"year", "{1950-2024}"},
        {"date", "2*{1-28} {month} {year}|2*{month} {1-28}, {year}|{1-28}.{1-12}.{year}|{year}-{10-12}-{10-28}|"
                 "{1-28}. {month} {year}|{1-12}/{1-28}/{year}"},
        {"number", "3*{2-12}|2*{10-99}|{100-999}|{1-9}.{0-9}|{1-99},{100-999}|{1-99}%|two|three|several"},
        {"section", "{1-9}|3*{1-9}.{1-12}|2*{1-9}.{1-9}.{1-6}"},
        {"proper", "2*{surname}|2*{place}|2*{product}|{acronym}|{name}|the {^adjective} {^noun}"},
        {"head", "6*{noun}|3*{adjective} {noun}|2*{noun} {noun}"},
        {"plural", "4*{nouns}|3*{adjective} {nouns}|{noun} {nouns}"},
        {"thing", "12*the {head}|3*a {noun}|3*this {noun}|each {noun}|any {head}|its {head}|your {head}|4*{plural}|"
                  "3*the {plural}|all {plural}|{number} {nouns}|2*{proper}|5*{special}|the <i>{head}</i>|“{head}”"},
        {"phrase", "8*{thing}|7*{thing} {preposition} {thing}|{thing} and {thing}|{nouns}, {nouns} and {nouns}|"
                   "{thing} that {verbs} {thing}|{thing} ({aside})"},
        {"subject", "6*{thing}|3*{phrase}|2*it|2*this|{verbing} {thing}"},
        {"predicate", "5*{verbs} {phrase}|4*{modal} {verb} {phrase}|3*is {verbed} {preposition} {thing}|"
                      "2*{modal} be {verbed}|2*is {adverb} {adjective}|2*is {phrase}|is {verbed} to {verb} {thing}"},
        {"clause", "10*{subject} {predicate}|2*you {modal} {verb} {phrase}|we {verb} {phrase}|there is {phrase}|"
                   "it is {adjective} to {verb} {phrase}|{plural} are {adverb} {verbed}"},
        {"aside", "3*{thing}|2*see {pointer}|e.g. {thing}|i.e., {phrase}|{acronym}|{clause}|{1-9}|{number} {unit}"},
        {"pointer", "2*Section {section}|Chapter {1-12}|Table {1-9}|Figure {1-9}.{1-9}|page {2-300}|item {1-9}|"
                    "step {1-9}|Appendix {capital}|below"},
        {"statement", "5*{clause}|5*{clause}, {conjunction} {clause}|3*{clause} {conjunction} {clause}|"
                      "3*{opener}, {clause} {preposition} {phrase}, {conjunction} {clause}|"
                      "3*{opener}, {clause}|2*if {clause}, {clause}|{clause}; {clause}|{clause}, which {predicate}|"
                      "{clause}{dash}{phrase}|to {verb} {thing}, {verb} {phrase}|note that {clause}|"
                      "{clause}: {phrase}|2*{clause} {ending}"},
        {"dash", " – | - |—| — "},
        {"ending", "in {year}|on {date}|in {pointer}|by {number}|(see {pointer})|for {number} {unit}|"
                   "and so on|of type {capital}|in version {1-9}.{0-9}"},
        {"sentence", "40*{^statement}.|3*{short}|{question}|({^clause}.)|3*{idiom}|{enumeration}"},
        {"enumeration", "{^clause}: (a) {phrase}, (b) {phrase}, and (c) {phrase}.|"
                        "{^clause}: (1) {clause}; (2) {clause}.|{^clause}, either (i) {phrase} or (ii) {phrase}.|"
                        "{^clause}: 1) {thing}, 2) {thing}, 3) {thing}."},
        {"short", "4*{^thing} is {adjective}.|4*{^verb} {thing}.|2*See {pointer}.|3*{^thing} {verbs} {thing}.|"
                  "This is {adverb} {verbed}.|Yes.|No.|You {modal} {verb} {thing}.|Very {adjective}!"},
        {"lead", "4*{^clause}:|2*The following {nouns} are {verbed}:|For example:|{^statement}, as follows:|"
                 "There are {number} {nouns} {preposition} {thing}:|{^verb} {thing} with|{^clause}, for example,"},
        {"sequel", "where {clause}.|which {predicate}.|and {verb} {phrase}.|or|{conjunction} {statement}."},
        {"false marker", "{capital}. {surname} {predicate}.|{date}: {clause}.|{number} {nouns} are {verbed}.|"
                         "{year} was {phrase}.|I {verb} {phrase}.|A {head} {predicate}.|V. {surname} {predicate}.|"
                         "You {modal} {verb} {phrase}.|(See {pointer}.)|{1-9}.{0-9} {unit} is {phrase}."},
        {"question", "What is {phrase}?|How do I {verb} {phrase}?|Why is {thing} {verbed}?|Can I {verb} {thing}?|"
                     "Where is {thing} {verbed}?|{^clause}. What should I {verb}?"},
        {"speech", "3*{short}|{question}|2*{^clause}.|{^clause}!|I don’t know.|Well, {clause}...|You {verb} it."},
        {"title", "4*{^head}|3*{^plural}|3*{^verbing} {plural}|2*{^nouns} and {nouns}|2*The {^adjective} {^noun}|"
                  "2*{^head} {preposition} {thing}|{^verbing} {^nouns} {preposition} {^adjective} {^nouns}|"
                  "2*{stock title}"},
        {"stock title", "Introduction|Overview|Background|Summary|Results|Discussion|Conclusions|Examples|Methods"},
        {"term", "3*{head}|2*{plural}|{proper}|{special}"},
        {"note", "4*{sentence}|2*{sentence} {sentence}|2*{reference}|See {pointer}.|Ibid., p. {2-400}.|<tt>{url}</tt>|"
                 "{clause}."},
        {"authors", "3*{name}|2*{name} and {name}|{surname}, {capital}.|{name}, {name}, and {name}|{surname} et al."},
        {"reference", "{authors}, <i>{title}</i>. {place}: {surname} Press, {year}.|"
                      "{authors} ({year}). {^phrase}. <i>Journal of {^plural}</i>, {1-60}({1-4}), {1-99}–{100-300}.|"
                      "{authors}, “{^phrase},” in <i>Proc. {acronym}</i>, vol. {1-30}, pp. {1-99}–{100-300}, {year}."},
        {"cell", "3*{^head}|3*{number}|{0-99}.{10-99}|{proper}|yes|no|{date}|{special}"},
        {"address", "{1-240} {surname} Street|{place} {10000-99999}|{surname} & {surname} Ltd.|P.O. Box {10-999}|"
                    "Tel. {100-999} {1000-9999}|{stem}@example.org|Department of {^nouns}"},
        {"verse", "{^thing} {verbs} {thing},|And {thing} is {adjective}|{^preposition} {thing}, {thing};|{short}"},
        {"symbol", "<i>{letter}</i>|<i>{capital}</i>|<i>{letter}</i><sub>{0-2}</sub>|<i>{letter}</i><sup>2</sup>|"
                   "<i>f</i>(<i>{letter}</i>)|{1-9}<i>{letter}</i>"},
        {"formula", "{symbol} = {symbol} + {symbol}|{symbol} = ({symbol} − {symbol}) / {symbol},|"
                    "{symbol} + {symbol} × {symbol} = {0-9}."},
    };
}

// Text as it stands in programs and on command lines. These rules are bare: where prose sets
// program text apart, the rule that mentions it adds the tags. "code" and "command" therefore
// build just on rules that bring in no tags, and "clause text" stands in for "clause", which could
// bring some in through "special". A rule added here has to keep to that, or tags would turn up
// within a line of code.
CRules ProgramText()
{
    // The stems are plain lower-case words, so a stem followed by a capitalized one gives names
    // such as fileName. An alternative of "code" may start with a star: with no number before it,
    // the star is text and not a weight.
    return {
        {"identifier", "4*{stem}|2*{stem}_{stem}|2*{stem}-{stem}|{stem}.{stem}|{stem}{^stem}|{letter}"},
        {"path", "/{stem}/{stem}|/usr/share/{stem}/{identifier}|{stem}/{identifier}.txt|/etc/{stem}/{stem}.conf|"
                 "~/.{stem}|/var/lib/{identifier}/{identifier}/"},
        {"url", "https://www.example.org/{stem}/|https://{stem}.example.org/{identifier}|"
                "https://{stem}.example.com/{stem}/{identifier}/{identifier}.html|"
                "http://www.example.net/{stem}/{stem}/{identifier}#{identifier}"},
        {"option", "-{letter}|2*--{stem}|--{stem}-{stem}|--{stem}={noun}"},
        {"operand", "3*{identifier}|2*{0-20}|\"{noun}\"|{identifier}({letter})|{letter}[{1-9}]"},
        {"command", "$ {identifier} {option} {path}|# {identifier} {verb} {identifier}|{identifier} {option}|"
                    "> {identifier}({operand})|{^stem}: {identifier} (>= {1-9}.{0-9})|{stem} {url} {stem} {stem}"},
        {"code", "4*{identifier} = {operand};|3*{identifier}({operand}, {operand})|> {letter} <- {operand} + {operand}|"
                 "[1] {0-9} {0-9} {10-99}|return {operand}|# {clause text}|/* {clause text} */|2*{command}|"
                 "{identifier}: {operand}|- {identifier}|* {clause text}|{1-99} {identifier} {0-999}|..."},
        {"clause text", "{verb} the {head}|{^verb} {plural}|{head} is {verbed}"},
    };
}

// "special" is what a voice puts in the place of a noun, and "idiom" a sentence typical of it.
CRules VoiceRules(Voice voice)
{
    // Rules given here win over the shared English ones. Each case has to give "special" and
    // "idiom", to which the English grammar refers. The voices that are not English land in the
    // default case, so these names can be resolved in their books as well.
    switch (voice) {
    case Voice::Technical:
        // Program text is in 21 of the 24 entries of "special", and "thing" picks "special" in 5
        // of its 40, so names from programs are scattered through the prose. "term" is replaced to
        // favour them too, in 8 of its 11 entries. One idiom ends in a bare url with no stop after
        // it, so a sentence does not have to end in punctuation.
        return {
            {"special", "8*<tt>{identifier}</tt>|2*<tt>{identifier}()</tt>|3*<tt>{path}</tt>|<tt>{option}</tt>|"
                        "3*the <tt>{identifier}</tt> {noun}|<tt>{url}</tt>|2*{product}|<b>{identifier}</b>|"
                        "‘<tt>{operand}</tt>’|<tt>{identifier}({1-8})</tt>|<tt>{stem}@lists.example.org</tt>"},
            {"idiom", "See Section {section} [{title}], page {2-90}.|For more {nouns}, see <tt>{url}</tt>.|"
                      "{^clause} ({url}).|See <i>{title}</i> for {plural}.|{^clause} at {url}|"
                      "Please {verb} {phrase}.|<tt>{identifier}</tt> {predicate}."},
            {"term", "4*<tt>{identifier}</tt>|2*<tt>{option}</tt>|<tt>{identifier}({letter}, {stem})</tt>|2*{head}|"
                     "<tt>{path}</tt>|{^plural}"},
        };
    case Voice::Scholarly:
        // Two of the 11 entries of "special" start from "thing", which may pick "special" again,
        // so citations can pile up, as in "the value [3] [17]". As 5 of the 40 entries of "thing"
        // lead here, a second round is rare. The double citation draws from 1 to 20 and then from
        // 21 to 40, which keeps its numbers rising.
        return {
            {"special", "3*{symbol}|2*{thing} [{1-40}]|{surname} ({year})|{surname} et al. [{1-40}]|Eq. ({1-20})|"
                        "Fig. {1-9}|<sc>{stem}</sc>|{symbol} = {0-9}"},
            {"idiom", "{^clause} ({surname}, {year}).|{^clause} [{1-20}, {21-40}].|{name} {verbs} {phrase}.|"
                      "Let {symbol} be {phrase}.|{^clause} (p. {2-300})."},
        };
    case Voice::Narrative:
        // The story is told in the past. "verbs" holds past forms here, which suit "I" and "they"
        // as well as "he" and "she", so "subject" can offer them all. "predicate" is replaced too,
        // because the shared one is built on "is" and on modals. "nouns" is not replaced, so
        // plurals still come from the shared list.
        return {
            {"noun", "door|house|road|hand|face|night|room|window|river|letter|voice|garden|morning|table|horse|child|"
                     "mother|stranger|silence|village|evening|light|fire|sea|coat|eye|day|afternoon|conversation"},
            {"verbs", "saw|took|left|found|heard|opened|watched|crossed|remembered|looked at|turned to|had|knew|"
                      "carried|followed|thought of|waited for|reached"},
            {"special", "3*{given}|Mr. {surname}|her {noun}|his {noun}|{given}’s {noun}"},
            {"subject", "3*he|3*she|2*I|they|2*{given}|3*{thing}"},
            {"predicate", "5*{verbs} {phrase}|was {adverb} {adjective}|had {verbed} {thing}|could not {verb} {thing}"},
            {"idiom", "“{speech}”|{given} said nothing.|It was {date}.|“{^clause},” said {given}."},
            {"ending", "that night|at last|again|in {place}|before {1-12} o’clock"},
        };
    case Voice::Legal:
        // "shall" makes up 4 of the 9 entries of "modal". The grammar puts a modal before a bare
        // verb and also before "be", so a new one has to fit both, as "agrees to" does.
        return {
            {"modal", "4*shall|2*may|shall not|must|agrees to"},
            {"special", "2*the Company|2*the Supplier|this Agreement|either Party|clause {section}|§ {1-90}|"
                        "paragraph ({letter})|Article {1-30}|the “<b>{^noun}</b>”|{10-90} days"},
            {"idiom", "Subject to clause {section}, {clause}.|“{^head}” means {phrase}.|{surname} v. {surname} "
                      "applies."},
        };
    default:
        // These rules serve the business voice, and they are the base over which the other
        // languages lay their own. The sum of money follows the same rule as other grouped
        // numbers: its second group starts at 100, as in $45,300.
        return {
            {"special", "${1-900},{100-999}|{1-99}.{0-9} million|{name}|the Board|{surname} Inc.|{place}|"
                        "{1-40} per cent|No. {1-99}"},
            {"idiom", "“{^clause},” {name} said.|On {date}, {clause}.|{^clause} from {year} to {year}.|"
                      "Thank you for {phrase}."},
        };
    }
}

// In the other languages words are strung together without grammar.
CRules WordSalad()
{
    // Replaces the English sentence rules with patterns that need two word lists, "noun" and
    // "particle". Words are joined by "space" and closed by "stop", "comma" or "colon", so a
    // script can swap these without restating the patterns. A phrase has 1 to 5 words and a clause
    // 2 to 13, the longest being 5 + 1 + 5 + 2. Numbers and acronyms inside a phrase keep ordinary
    // blanks in each script. "formula", "code", "command" and "url" are not replaced and stay as
    // in English, though a noun within them comes from the language.
    return {
        {"space", " "},
        {"stop", "."},
        {"comma", ", "},
        {"colon", ":"},
        {"head", "{noun}|{noun}{space}{noun}"},
        {"phrase", "9*{head}{space}{particle}{space}{head}|3*{head}|{head} {1-999} {noun}|{noun} {acronym} {noun}"},
        {"clause", "{phrase}{space}{phrase}|{phrase}{space}{particle}{space}{phrase}{space}{head}"},
        {"sentence", "3*{^clause}{stop}|3*{^clause}{comma}{clause}{stop}|{short}|{^clause} ({head}){stop}"},
        {"short", "{^phrase}{stop}"},
        {"lead", "{^clause}{colon}"},
        {"question", "{^phrase}?"},
        {"false marker", "{date} {short}|{1-99} {short}"},
        {"speech", "{short}"},
        {"title", "{^head}|{^phrase}"},
        {"term", "{head}"},
        {"note", "{sentence}"},
        {"reference", "{^head}{comma}{phrase}{comma}{year}{stop}"},
        {"cell", "{^noun}|{1-999}"},
        {"name", "{^noun} {^noun}"},
        {"date", "{1-28}.{1-12}.{year}"},
        {"address", "{^head} {1-99}"},
        {"verse", "{^phrase}"},
    };
}

// These rules are added after WordSalad, so a separator given here replaces the common one, and
// one left out is kept. Each case has to give both word lists: without "particle" a phrase would
// fail an assertion, and without "noun" the English words would come through.
CRules LanguageRules(Voice voice)
{
    // A zero-width space shows where a line may end in a script that leaves no gaps between words.
    switch (voice) {
    case Voice::Russian:
        // The list holds verbs and adjectives beside nouns, because the patterns ask for nothing
        // but "noun" and "particle". The common separators are kept.
        return {{"noun", "работа|время|вопрос|система|документ|значение|город|новый|большой|может|является|порядок|"
                         "результат|использовать|следующий|развитие|часть|дом|книга|необходимо|определение|год"},
                {"particle", "и|в|на|с|для|по|не|что|как|или"}};
    case Voice::Hebrew:
        // The letters are stored in reading order; nothing here turns them round for a script that
        // runs from right to left.
        return {{"noun", "ספר|בית|עבודה|מערכת|שאלה|זמן|גדול|חדש|ילדים|מסמך|דרך|עולם|תוצאה|הראשון|כתב|מקום|שנים|החברה"},
                {"particle", "של|את|על|עם|לא|כי|גם|או|כל"}};
    case Voice::Arabic:
        // The script has a comma and a question mark of its own. The question is written without
        // "^", as there are no capitals.
        return {{"noun", "كتاب|العمل|النظام|مدينة|جديد|كبير|الوقت|نتيجة|يمكن|الطريق|مدرسة|العالم|بيت|تقرير|المعلومات"},
                {"particle", "في|من|على|إلى|عن|مع|أن|هذا|التي"},
                {"comma", "، "},
                {"question", "{phrase}؟"}};
    case Voice::Thai:
        // Thai leaves a gap between parts of a sentence and not between words, so a plain blank
        // takes the place of the comma.
        return {{"noun", "หนังสือ|ระบบ|เวลา|งาน|บ้าน|เมือง|ข้อมูล|คำถาม|ใหม่|โรงเรียน|ประเทศ|ทำ|เอกสาร|ความรู้|น้ำ|รายงาน"},
                {"particle", "และ|ของ|ใน|ที่|เป็น|การ|จาก|กับ"},
                {"space", "\u200B"},
                {"comma", " "},
                {"stop", ""}};
    case Voice::Chinese:
        // The marks are full-width and carry their own space, so the comma has no blank after it
        // as the common one does. "question" is not replaced and ends in the common mark.
        return {{"noun",
                 "系统|工作|时间|问题|文件|方法|结果|城市|发展|使用|可以|重要|数据|学生|研究|社会|需要|进行|一个|管理"},
                {"particle", "的|和|在|是|了|对|与|中"},
                {"space", ""},
                {"comma", "，"},
                {"colon", "："},
                {"stop", "。"}};
    default:
        // Japanese lands here. It shares the stop and the colon with Chinese, but its comma is a
        // different mark.
        return {
            {"noun",
             "仕事|時間|問題|文書|方法|結果|学校|システム|データ|新しい|使う|できる|必要|場合|ページ|情報|ある|日本"},
            {"particle", "の|を|に|は|が|と|で|から"},
            {"space", ""},
            {"comma", "、"},
            {"colon", "："},
            {"stop", "。"}};
    }
}

// Adds the sets in order of precedence, the last word going to the most particular. If the last
// two were swapped, Arabic would get the common comma and question mark back; if VoiceRules came
// before EnglishWords, a story would be told with the shared nouns and not with its doors and
// rivers.
CPhrasebook MakePhrasebook(Voice voice)
{
    CPhrasebook book;
    book.Add(EnglishWords());
    book.Add(EnglishGrammar());
    book.Add(ProgramText());
    book.Add(VoiceRules(voice));
    // The comparison relies on the order of the enumeration, where the English voices come first
    // and Legal is the last of them. An English voice added after Legal would be given word salad,
    // with the Japanese words of the default case.
    if (voice > Voice::Legal) {
        book.Add(WordSalad());
        book.Add(LanguageRules(voice));
    }
    return book;
}

} // namespace

// The books are kept once they are made, so a caller may hold on to the reference. Expanding does
// not change a book, and the randomness comes from the caller, so one book can serve many
// documents.
const CPhrasebook& GetPhrasebook(Voice voice)
{
    static const auto books = [] {
        // Japanese has to stay the last voice, for it sets the size: its value of 10 gives 11
        // books, each at the index of its voice. A voice placed after it would have no book, and
        // looking it up would read past the end.
        std::array<CPhrasebook, static_cast<size_t>(Voice::Japanese) + 1> result;
        for (size_t i = 0; i < result.size(); i++) {
            result[i] = MakePhrasebook(static_cast<Voice>(i));
        }
        return result;
    }();
    return books[static_cast<size_t>(voice)];
}

} // namespace Typeset
