/*
 * Turns markup into a flat sequence of runs: words, breaks, icons and emoticons. `parseMarkup`
 * restores escaped brackets, cuts the text into lines and feeds them to one `Parser`, which
 * collects the runs. Each line is searched for well-formed tags, and the stretches between them
 * are read by looser rules. Tags do not nest, since a body ends at the next bracket. A `Tag` only
 * views its line, which must outlive it, while the runs own their text.
 */
#include "ui/markup.h"

#include <algorithm>

#include "content/res_names.h"
#include "content/util.h"
#include "core/numbers.h"

namespace velmoran {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kTagLetters = "cfibsCFIBS";
// The tag letters, the hexadecimal digits in both cases, and the colon between fields.
constexpr std::string_view kHeadCharacters = "cfibsCFIBS0123456789adeADE:";

/// `<head>body</x>`, and where it stands in its line.
struct Tag {
    std::string_view head;
    std::string_view body;
    char closing = 0;
    size_t begin = 0;
    size_t end = 0;
};

char lower(char letter) {
    // `std::tolower` is undefined for negative values, which a plain `char` can have in text
    // beyond ASCII.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The tag that opens at `begin`, if one does. Its head and body may be empty.
std::optional<Tag> tagAt(std::string_view line, size_t begin) {
    // For a head `c00ff00` and a body `Hi` opening at 0, `headEnd` is 8, `bodyEnd` is 11 and `end`
    // is 15.
    const size_t headEnd = line.find_first_of("<>", begin + 1);
    if (headEnd == npos || line[headEnd] != '>') return {};
    const size_t bodyEnd = line.find_first_of("<>", headEnd + 1);
    if (bodyEnd == npos) return {};
    const std::string_view close = line.substr(bodyEnd, 4);
    // Near the end of the line `close` can be shorter than 4, so its size is checked before its
    // characters are read.
    if (close.size() < 4 || !close.starts_with("</") || kTagLetters.find(close[2]) == npos || close[3] != '>')
        return {};
    return Tag{line.substr(begin + 1, headEnd - begin - 1), line.substr(headEnd + 1, bodyEnd - headEnd - 1),
               lower(close[2]), begin, bodyEnd + close.size()};
}

std::optional<Tag> firstTag(std::string_view line, bool (*accept)(const Tag&)) {
    // A bracket that opens no accepted tag is passed by one character, so it cannot hide a tag
    // right behind it.
    for (size_t begin = line.find('<'); begin != npos; begin = line.find('<', begin + 1)) {
        if (const auto tag = tagAt(line, begin); tag && !tag->head.empty() && accept(*tag)) return tag;
    }
    return {};
}

/// Only such a tag stands apart from the words around it.
bool isWellFormed(const Tag& tag) {
    // The closing letter is not compared with the head here; `readTag` does that where it matters.
    return !tag.body.empty() && tag.head.find_first_not_of(kHeadCharacters) == npos;
}

/// A markup's numbers are unsigned, even where they are kept in a signed type.
template <class T>
std::optional<T> digitsIn(std::string_view digits, int base = 10) {
    return digits.starts_with('-') ? std::nullopt : numberIn<T>(digits, base);
}

/// The numbers of "1:2:3"; none unless there are exactly `count`.
std::vector<int64_t> numbersIn(std::string_view fields, int count) {
    // Colons are counted first because `splitString` drops empty pieces. "1::3" has the two colons
    // for a count of 3 but yields two numbers, so the last check refuses it.
    if (std::ranges::count(fields, ':') != count - 1) return {};
    std::vector<int64_t> numbers;
    for (const std::string& field : splitString(fields, ":")) {
        if (const auto number = digitsIn<int64_t>(field)) numbers.push_back(*number);
    }
    return std::ssize(numbers) == count ? numbers : std::vector<int64_t>{};
}

class Parser {
public:
    explicit Parser(bool convertBlue) : convertBlue_(convertBlue) {}

    void readLine(std::string_view line) {
        while (const auto tag = firstTag(line, isWellFormed)) {
            readLoose(line.substr(0, tag->begin));
            readTag(*tag);
            // This moves only the view's start, and `end` counts from that start, so the next
            // search begins right behind the tag.
            line.remove_prefix(tag->end);
        }
        readLoose(line);
    }

    std::vector<TextRun> runs;

private:
    /// What lies between well-formed tags: plain words, a tag that can still be made out, or nothing to show.
    void readLoose(std::string_view text) {
        if (text.find('<') == npos) return addWords(text, std::nullopt);
        // Once a stretch holds an opening bracket, at most its first tag is shown and the words
        // around it are dropped. A lone bracket between words therefore hides them too.
        if (const auto tag = firstTag(text, [](const Tag&) { return true; })) readTag(*tag);
    }

    void readTag(const Tag& tag) {
        // `firstTag` passes over empty heads, so there is a first character to read.
        const char letter = lower(tag.head.front());
        const std::string_view fields = tag.head.substr(1);
        // A colour is handled before the closing letter is compared, so any tag letter may close
        // it; the other kinds need their own.
        if (letter == 'c') return addWords(tag.body, colorOf(fields));
        if (tag.closing != letter) return;
        if (letter == 'i') addThing(numbersIn(fields, 4), tag.body, TextLink::Kind::Item);
        if (letter == 'f') addThing(numbersIn(fields, 4), tag.body, TextLink::Kind::Fate);
        if (letter == 's') addThing(numbersIn(fields, 3), tag.body, std::nullopt);
        // Here the number stands in the body, and the head must be the letter alone.
        if (const auto face = digitsIn<int>(tag.body); face && letter == 'b' && fields.empty()) {
            runs.push_back({TextRun::Kind::Emoticon, getFaceResName(*face)});
        }
    }

    /// The numbers are the quality, one that is not used, a link's id, and last the icon.
    void addThing(const std::vector<int64_t>& numbers, std::string_view name, std::optional<TextLink::Kind> link) {
        // Fields that could not be read drop the name along with the icon.
        if (numbers.empty()) return;
        runs.push_back({TextRun::Kind::Icon, Resource::RES_ITEM_PRE(numbers.back())});
        // Links come with four numbers: 3:0:1001:55 has quality 3, id 1001 and icon 55. With three
        // numbers the last is the icon, and no link is set.
        if (link) runs.back().link = TextLink{*link, numbers[2]};
        addWords(name, Util::getQualityColor(static_cast<int>(numbers.front())));
    }

    void addWords(std::string_view words, std::optional<Color> color) {
        if (!words.empty()) runs.push_back({TextRun::Kind::Words, std::string(words), color});
    }

    Color colorOf(std::string_view digits) const {
        if (convertBlue_ && std::ranges::equal(digits, std::string_view("ffff"), {}, lower)) return COLOR_YELLOW;
        // Six digits leave the alpha bits at 0, which would be invisible, so the colour is made
        // opaque. Digits that give no number fall back to white.
        return Color::fromArgb(digitsIn<uint32_t>(digits, 16).value_or(0xffffff)).withAlpha(255);
    }

    bool convertBlue_;
};

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, bool convertBlue) {
    // Brackets are restored before any tag is sought, so a tag written with escapes works like a
    // plain one.
    const std::string live = replaced(replaced(std::string(markup), "&lt;", "<"), "&gt;", ">");
    Parser parser(convertBlue);
    // The separators are kept so that each can become a break: "a,,b" gives a, a break, the
    // dashes, a break and b.
    for (const std::string& piece : splitString(replaced(live, ",,", "\n-------\n"), "\n", true)) {
        if (piece == "\n") {
            parser.runs.push_back({TextRun::Kind::Break});
        } else {
            parser.readLine(piece);
        }
    }
    return std::move(parser.runs);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator, bool keep) {
    std::vector<std::string> pieces;
    // Splitting "a::b:" at ":" gives "a", "b" and a last empty piece. An empty separator, which
    // would be found at 0 for ever, leaves the text whole.
    for (size_t at = text.find(separator); at != npos && !separator.empty(); at = text.find(separator)) {
        if (at > 0) pieces.emplace_back(text.substr(0, at));
        if (keep) pieces.emplace_back(separator);
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // For two blanks, "ab" and one blank, `first` is 2 and the last character kept is at 3, so the
    // length is 2.
    return first == npos ? std::string() : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace velmoran
