/*
 * Turns the text form of a bitmap-font descriptor into a font, and lays out and draws text with
 * it. Each line is split into a kind and its keys, from which parsing gathers the line height, the
 * page pictures and the glyphs. A label fetches its page textures once, and each new text rebuilds
 * the list of placed letters, which drawing then only walks. Those letters point into the font's
 * glyph map, so the label's shared hold on the font keeps them valid.
 */
#include "engine/bitmap_font_label.h"

#include "core/log.h"
#include "core/numbers.h"
#include "core/runtime.h"
#include "core/utf8.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"

namespace velmoran {
namespace {

/// One line of a descriptor: its kind, then its keys and their values, a value in quotes keeping its blanks.
struct Entry {
    // The kind, keys and values are views into the descriptor's text, so an entry must not outlive
    // it.
    std::string_view kind;
    std::map<std::string_view, std::string_view> values;

    // An absent key gives nothing, and the caller chooses between a default and dropping the line.
    std::optional<int> number(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : numberIn<int>(found->second);
    }
};

Entry entryOf(std::string_view line) {
    Entry entry;
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    };
    // Stops in front of the stop character, which is left for the caller to look at or pass.
    const auto word = [&](std::string_view stops) {
        const size_t start = at;
        while (at < line.size() && stops.find(line[at]) == std::string_view::npos) ++at;
        return line.substr(start, at - start);
    };
    skipBlanks();
    entry.kind = word(" \t\r");
    // `char id=65 x=3` gives the kind "char", then "65" under "id" and "3" under "x". A key that
    // comes twice keeps its later value.
    for (skipBlanks(); at < line.size(); skipBlanks()) {
        const std::string_view key = word("= \t\r");
        // A word without '=' right behind it is dropped. The loop still moves on, since a key can
        // be empty only at an '=', which is passed next.
        if (at >= line.size() || line[at] != '=') continue;
        ++at;
        if (at < line.size() && line[at] == '"') {
            ++at;
            entry.values[key] = word("\"");
            // Passes the closing quote; a value whose quote is never closed runs to the line's
            // end.
            if (at < line.size()) ++at;
        } else {
            entry.values[key] = word(" \t\r");
        }
    }
    return entry;
}

// Place, size and advance are required, while offsets and page fall back to 0. A size of 0 is
// accepted, so a blank can still move the pen by its advance.
std::optional<BitmapFont::Glyph> glyphOf(const Entry& entry) {
    const auto x = entry.number("x"), y = entry.number("y");
    const auto width = entry.number("width"), height = entry.number("height");
    const auto advance = entry.number("xadvance");
    if (!x || !y || !width || !height || !advance || *x < 0 || *y < 0 || *width < 0 || *height < 0) return {};
    return BitmapFont::Glyph{
        .part = {{float(*x), float(*y)}, {float(*width), float(*height)}},
        .offset = {float(entry.number("xoffset").value_or(0)), float(entry.number("yoffset").value_or(0))},
        .advance = float(*advance),
        .page = entry.number("page").value_or(0),
    };
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view descriptor, std::string_view folder) {
    BitmapFont font;
    for (size_t start = 0; start < descriptor.size();) {
        // A last line without a line break ends at the text's size, and `start` then lies beyond
        // it, which ends the loop.
        const size_t end = std::min(descriptor.find('\n', start), descriptor.size());
        const Entry entry = entryOf(descriptor.substr(start, end - start));
        start = end + 1;
        if (entry.kind == "common") {
            font.lineHeight = float(entry.number("lineHeight").value_or(0));
        } else if (entry.kind == "page") {
            const auto id = entry.number("id");
            const auto file = entry.values.find("file");
            if (!id || file == entry.values.end() || file->second.empty()) continue;
            // Pictures are named relative to the descriptor: the folder "fonts" and the file
            // "a.png" give "fonts/a.png".
            font.pages[*id] = folder.empty() ? std::string(file->second) : fmt::format("{}/{}", folder, file->second);
        } else if (entry.kind == "char" && font.glyphs.size() < kMostGlyphs) {
            const auto id = entry.number("id");
            const auto glyph = glyphOf(entry);
            // A negative id must be refused before the cast, which would turn it into a huge
            // character code.
            if (id && *id >= 0 && glyph) font.glyphs[char32_t(*id)] = *glyph;
        }
    }
    // Pages are not required: a glyph whose page has no picture still takes its room in the
    // layout, and `draw` skips it.
    if (font.lineHeight <= 0 || font.glyphs.empty()) return {};
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    const auto descriptor = runtime().files.read(file);
    const size_t slash = file.rfind('/');
    auto font =
        descriptor ? parse(*descriptor, slash == std::string_view::npos ? "" : file.substr(0, slash)) : std::nullopt;
    if (!font) {
        log::fault("no bitmap font in {}", file);
        return nullptr;
    }
    return std::make_shared<const BitmapFont>(std::move(*font));
}

BitmapFontLabel::BitmapFontLabel(std::string_view text, std::string_view fontFile) : font_(BitmapFont::load(fontFile)) {
    if (font_) {
        for (const auto& [id, picture] : font_->pages) pages_[id] = engine().textures.get(picture);
    }
    setString(text);
}

void BitmapFontLabel::setString(std::string_view text) {
    text_ = text;
    layOut();
}

void BitmapFontLabel::layOut() {
    letters_.clear();
    if (!font_) return setSize({});
    // The descriptor counts the pixels of its pages, which may be drawn for a denser screen than design units.
    const auto first = pages_.begin();
    // A first page 256 units wide with 512 pixels gives 0.5, so a line height of 40 becomes 20
    // units. This one scale serves the glyphs of all pages.
    const float unit =
        first == pages_.end() || !first->second ? 1 : first->second->size().width / first->second->pixelSize().width;
    const float lineHeight = font_->lineHeight * unit;
    // Starting with one line keeps `back()` and the search for the widest line valid; an empty
    // text is thus 0 wide and one line high.
    std::vector<std::vector<Letter>> lines(1);
    std::vector<float> widths(1, 0);
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        const auto found = font_->glyphs.find(character);
        if (found == font_->glyphs.end()) continue;
        const BitmapFont::Glyph& glyph = found->second;
        // Measured down from the line's top, as the descriptor measures.
        const Point topLeft{widths.back() + glyph.offset.x * unit, glyph.offset.y * unit};
        lines.back().push_back({&glyph, {topLeft, glyph.part.size * unit}});
        widths.back() += glyph.advance * unit;
    }
    const float height = lineHeight * float(lines.size());
    setSize(*std::ranges::max_element(widths), height);
    for (size_t line = 0; line < lines.size(); ++line) {
        // Turns the measure from downwards to upwards. With two lines of 20 the height is 40, so a
        // glyph 10 high and 3 below the first line's top lands at 40 - 3 - 10 = 27.
        const float top = height - lineHeight * float(line);
        for (Letter letter : lines[line]) {
            const Rect& where = letter.where;
            // `where` refers to the very rectangle being replaced; the new one is complete before
            // it is assigned.
            letter.where = {{where.origin.x, top - where.origin.y - where.size.height}, where.size};
            letters_.push_back(letter);
        }
    }
}

void BitmapFontLabel::draw(Canvas& canvas, const Brush& brush) {
    for (const Letter& letter : letters_) {
        const auto page = pages_.find(letter.glyph->page);
        if (page == pages_.end() || !page->second) continue;
        const Texture& texture = *page->second;
        const Size pixels = texture.pixelSize();
        const Rect& part = letter.glyph->part;
        // Glyph parts are counted in pixels, so they are divided by the pixel size, not the design
        // size: x 64 on a page 256 pixels wide gives 0.25.
        const Rect uv{{part.origin.x / pixels.width, part.origin.y / pixels.height},
                      {part.size.width / pixels.width, part.size.height / pixels.height}};
        canvas.drawQuad(brush, texture, letter.where, uv);
    }
}

}  // namespace velmoran
