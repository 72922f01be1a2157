// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "web/window_json.h"

#include "runtime/session/control_states.h"
#include "runtime/session/player_input.h"
#include "ui/accessible_texts.h"
#include "ui/control_order.h"
#include "ui/dense_picture.h"
#include "ui/pixel_layout.h"
#include "web/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The page's names of the keys the session answers; any other is stray.
// clang-format off
constexpr std::array<std::pair<std::string_view, Key>, 6> kKeyNames = {{
    {"Tab", Key::Tab}, {"BackTab", Key::BackTab}, {" ", Key::Space}, {"Enter", Key::Return},
    {"Escape", Key::Escape}, {"Other", Key::Other},
}};
// clang-format on

class JsonObject {
public:
    // The brace opens on construction and closes on destruction, so an object ends with its scope;
    // a nested object must end before the outer one writes its next field.
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    JsonObject& field(std::string_view name, std::string_view text)
    {
        key(name);
        quote(text);
        return *this;
    }
    // UTF-16 texts are turned to UTF-8 first, then quoted like any other text.
    JsonObject& field(std::string_view name, std::u16string_view text) { return field(name, utf8(text)); }
    JsonObject& field(std::string_view name, int number)
    {
        key(name);
        out_ += std::to_string(number);
        return *this;
    }
    JsonObject& field(std::string_view name, bool flag)
    {
        key(name);
        out_ += flag ? "true" : "false";
        return *this;
    }
    // An empty colour writes no field at all, not null. Red 255, green 128, blue 0 writes #ff8000;
    // the buffer holds those seven characters and the zero snprintf ends them with.
    JsonObject& field(std::string_view name, std::optional<Rgb> colour)
    {
        if (colour) {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", colour->red, colour->green, colour->blue);
            field(name, std::string_view(hex.data(), 7));
        }
        return *this;
    }
    JsonObject& field(std::string_view name, const FontSetting& font)
    {
        key(name);
        // The font is a nested object in the same string; the temporary closes its brace at the
        // end of this statement, before any later field adds its comma.
        JsonObject(out_).field("px", fontPixelSize(font)).field("bold", font.bold);
        return *this;
    }
    // Writes only the key and hands back the string, for a value the caller writes itself; the
    // caller must write exactly one value before the next field.
    std::string& raw(std::string_view name)
    {
        key(name);
        return out_;
    }

private:
    void key(std::string_view name)
    {
        // A comma goes before every key but the first, found by the opening brace being the last
        // character written; after a nested object the last character is '}', so a comma follows.
        if (out_.back() != '{') {
            out_ += ',';
        }
        quote(name);
        out_ += ':';
    }
    void quote(std::string_view text)
    {
        // Quotes and backslashes get a backslash before them, and a newline is written as \n.
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
            }
            if (c == '\n') {
                out_ += "\\n";
                continue;
            }
            out_ += c;
        }
        out_ += '"';
    }

    std::string& out_;
};

int positionIn(const std::vector<Control>& order, Control control)
{
    // The control's index in order, or order's size when it is not there.
    return static_cast<int>(std::find(order.begin(), order.end(), control) - order.begin());
}

void writeAccessibleText(JsonObject& object, Control control)
{
    // A control with no accessible text gets no label, description or steps field.
    if (const std::optional<AccessibleText> text = accessibleText(control)) {
        object.field("label", text->name).field("description", text->description).field("steps", text->gaugeSteps);
    }
}

void writeControl(std::string& out, const ControlLayout& layout, const std::vector<Control>& stacking,
                  const std::vector<Control>& reading)
{
    const ControlRow& row = controlRow(layout.control);
    const PixelRect rect = pixelRect(layout.geometry);
    JsonObject object(out);
    // z counts from the back: with three controls stacked, the front one, at position 0, gets 3
    // and the back one gets 1; a control missing from stacking gets 0. The caption is the fixed
    // one when the layout has one, else the row's, and dense stays empty for a control with no
    // picture.
    object.field("id", static_cast<int>(layout.control))
        .field("name", row.name)
        .field("kind", controlKindName(row.kind))
        .field("parent", static_cast<int>(row.container))
        .field("left", rect.left)
        .field("top", rect.top)
        .field("width", rect.width)
        .field("height", rect.height)
        .field("z", static_cast<int>(stacking.size()) - positionIn(stacking, layout.control))
        .field("reading", positionIn(reading, layout.control))
        .field("back", layout.backColour)
        .field("fore", layout.foreColour)
        .field("fill", layout.fillColour)
        .field("opaque", layout.opaqueBack)
        .field("caption", layout.fixedCaption.empty() ? row.caption : layout.fixedCaption)
        .field("wraps", layout.wraps)
        .field("graphical", layout.style == ButtonStyle::Graphical)
        .field("picture", layout.picture)
        .field("visible", row.visible)
        .field("enabled", row.enabled)
        .field("dense", layout.picture.empty() ? std::string() : densePicture(layout.picture))
        .field("firstFrame", ControlStates().shows(layout.control))
        .field("widthPx", twipsToPixels(row.widthTwips))
        .field("index", static_cast<int>(row.index));
    // The font field is written only when the layout sets one.
    if (layout.font) {
        object.field("font", *layout.font);
    }
    writeAccessibleText(object, layout.control);
}

} // namespace

std::string windowJson(const ApplicationDescription& application)
{
    // The application's startup window is the form whose id the page is given.
    return windowJson(application.window, application.layout, application.startupWindow);
}

std::string windowJson(const WindowSettings& window, std::span<const ControlLayout> layout, Control form)
{
    const PixelRect client = clientRect(window);
    const std::vector<Control> stacking = frontToBack(layout);
    // A screen reader reads the controls in the order Tab walks them, so
    // reading and the keyboard never disagree; the rest follow in layout
    // order.
    std::vector<Control> reading = tabOrder(layout);
    // Each control missing from the Tab order is appended once, in layout order; a Tab order of B
    // then A over a layout of A, B, C gives A reading 1, B 0 and C 2.
    for (const ControlLayout& row : layout) {
        if (std::find(reading.begin(), reading.end(), row.control) == reading.end()) {
            reading.push_back(row.control);
        }
    }
    std::string out;
    {
        // The object sits in its own block, so its closing brace is written before out is
        // returned.
        JsonObject object(out);
        object.field("caption", window.caption)
            .field("width", client.width)
            .field("height", client.height)
            .field("font", window.font)
            .field("picture", window.picture)
            .field("dense", densePicture(window.picture))
            .field("icon", window.icon)
            .field("form", static_cast<int>(form));
        {
            // The keys object fills the raw slot; its braces close at the end of this block,
            // before controls adds its comma.
            JsonObject keys(object.raw("keys"));
            for (const auto& [name, key] : kKeyNames) {
                keys.field(name, static_cast<int>(key));
            }
        }
        // The array is written by hand into the raw slot, with a comma before each control but the
        // first; an empty layout gives [].
        std::string& list = object.raw("controls");
        list += '[';
        for (const ControlLayout& row : layout) {
            if (list.back() != '[') {
                list += ',';
            }
            writeControl(list, row, stacking, reading);
        }
        list += ']';
    }
    return out;
}
