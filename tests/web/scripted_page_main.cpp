// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The game's page with its dice and one failing call set by the page's
// address, so that browser tests reach each ending and the error report:
//   ?rolls=0.005,0.995   the random values, in turn, again from the first
//   &fail=caption:3      the third Caption write fails (caption, visible,
//                        enabled or width)
#include "app/miracorte_application.h"
#include "tests/support/forwarding_runtime.h"
#include "web/browser_forms_main.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The status a failing call answers with, as a toolkit's failure would.
constexpr Status kFailure = -2147417848;

EM_JS(int, queryLength, (), { return lengthBytesUTF8(location.search) + 1; });
EM_JS(void, copyQuery, (char* out, int size), { stringToUTF8(location.search, out, size); });

std::string query()
{
    std::string text(static_cast<std::size_t>(queryLength()), '\0');
    copyQuery(text.data(), static_cast<int>(text.size()));
    text.resize(text.size() - 1);
    return text;
}

// The value of `name` in the address's query, or nothing.
std::optional<std::string> parameter(const std::string& text, const std::string& name)
{
    const std::size_t start = text.find(name + "=");
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t from = start + name.size() + 1;
    return text.substr(from, text.find('&', from) - from);
}

enum class Write { Caption, Visible, Enabled, Width };
constexpr std::array<const char*, 4> kWriteNames = {"caption", "visible", "enabled", "width"};

class ScriptedPageRuntime : public ForwardingRuntime {
public:
    ScriptedPageRuntime(FormsRuntime& inner, const std::string& text) : ForwardingRuntime(inner)
    {
        if (const auto rolls = parameter(text, "rolls")) {
            for (const char* at = rolls->c_str(); *at != '\0';) {
                char* end = nullptr;
                rolls_.push_back(std::strtof(at, &end));
                at = *end == ',' ? end + 1 : end;
            }
        }
        if (const auto fail = parameter(text, "fail")) {
            const std::string kind = fail->substr(0, fail->find(':'));
            for (std::size_t i = 0; i < kWriteNames.size(); ++i) {
                if (kind == kWriteNames[i]) {
                    failing_ = static_cast<Write>(i);
                }
            }
            failingCall_ = std::atoi(fail->c_str() + kind.size() + 1);
        }
    }

    float nextRandom() override
    {
        if (rolls_.empty()) {
            return inner().nextRandom();
        }
        return rolls_[next_++ % rolls_.size()];
    }
    Status writeCaption(ControlHandle label, std::u16string_view text) override
    {
        return fails(Write::Caption) ? kFailure : inner().writeCaption(label, text);
    }
    Status writeVisible(ControlHandle control, bool visible) override
    {
        return fails(Write::Visible) ? kFailure : inner().writeVisible(control, visible);
    }
    Status writeEnabled(ControlHandle button, bool enabled) override
    {
        return fails(Write::Enabled) ? kFailure : inner().writeEnabled(button, enabled);
    }
    Status writeWidth(ControlHandle shape, float twips) override
    {
        return fails(Write::Width) ? kFailure : inner().writeWidth(shape, twips);
    }

private:
    bool fails(Write write) { return failing_ == write && ++calls_ == failingCall_; }

    std::vector<float> rolls_;
    std::size_t next_ = 0;
    std::optional<Write> failing_;
    int failingCall_ = 0;
    int calls_ = 0;
};

} // namespace

int main()
{
    const std::string text = query();
    browserFormsMain(miraCorteApplication(), [text](FormsRuntime& real) -> std::unique_ptr<FormsRuntime> {
        return std::make_unique<ScriptedPageRuntime>(real, text);
    });
    return 0;
}
