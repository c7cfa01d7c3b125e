// Times the system's fonts as the text engine: "text_engine_bench" measures and draws lines of growing length, first
// and again (when the faces and advances are known), so that the times show the cost of a letter. It prints one "case
// milliseconds" line for each case.

#include "Arguments.h"
#include "Timing.h"
#include "platform/FreeTypeTextEngine.h"

#include <string>

namespace {

using namespace qv;

/// A part of a line as wide as a window, far from its start.
constexpr RECT kWindow{100'000, 0, 101'000, 40};

void measureAndDraw(const char* when, FreeTypeTextEngine& engine, const LOGFONTW& font) {
    for (std::size_t length : {1'000U, 10'000U, 100'000U, 1'000'000U}) {
        String line;
        for (std::size_t i = 0; i < length; ++i)
            line += static_cast<char16_t>(u'a' + i % 26);
        const std::string suffix = std::string(when) + "/" + std::to_string(length);
        timed(("advance" + suffix).c_str(), 3, [&](int) { (void)engine.advance(font, line); });
        timed(("rasterize-window" + suffix).c_str(), 3, [&](int) { (void)engine.rasterize(font, line, kWindow); });
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        endWithUsage("text_engine_bench", argc == 2 && asksForHelp(argv[1]), argv[1]);
    FreeTypeTextEngine engine;
    LOGFONTW font{.lfHeight = -13};
    font.faceName(u"Arial");
    timed("first-metrics", 1, [&](int) { (void)engine.metrics(font); });
    measureAndDraw("", engine, font);
    font.lfEscapement = 450;
    measureAndDraw("-turned", engine, font);
}
