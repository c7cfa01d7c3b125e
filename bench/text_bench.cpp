// Times long names: "text_bench [MILLIONS]" measures and draws texts of that many million code units (10 unless
// given) and of half as many, so that the growth can be read off: words, one unbroken word, spaces, line ends,
// surrogate pairs among words, and ideographs. For each it prints one "case milliseconds" line for measuring the
// text in a node's width, drawing it into a node's box, and drawing through a display a node of that name and a label
// fitted to it.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/OffscreenWindow.h"
#include "platform/RasterDC.h"
#include "qt/QtPlatform.h"
#include "views/NameText.h"

#include "Arguments.h"
#include "Timing.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace qv;

/// The room inside a node of the default size, in pixels.
constexpr int kNameWidth = 36;
constexpr SIZE kPicture{400, 300};

struct Kind {
    const char* name;
    StringView pattern;
};

constexpr Kind kKinds[] = {
    {"words", u"word "},
    {"word", u"w"},
    {"spaces", u" "},
    {"lines", u"\n"},
    {"pairs", u"a\U0001F600 b\U0001F601c "},
    {"ideographs", u"\u4E2D\u6587"},
};

String repeated(StringView pattern, std::size_t length) {
    String text;
    text.reserve(length + pattern.size());
    while (text.size() < length)
        text.append(pattern);
    text.resize(length);
    return text;
}

/// Draws through a display a graph that holds what `add` puts in it.
template <class Add>
void drawGraph(Add add) {
    OffscreenWindow window(kPicture);
    const auto display = makeRef<QVEGraphDisplay>(&window);
    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    add(*manager->currentGraph());
    display->onSize(0, kPicture.cx, kPicture.cy);
    manager->attachReceiver(display);
    CBitmap picture(kPicture.cx, kPicture.cy);
    display->renderToBitmap(picture, kPicture.cx, kPicture.cy, nullptr, false);
    manager->detachReceiver(display);
    display->releaseHostWindow();
}

void measureKind(const Kind& kind, std::size_t length) {
    const String text = repeated(kind.pattern, length);
    const std::string suffix = std::string(" ") + kind.name + " " + std::to_string(length);
    const CFont font(pointFont(100, u"Arial"));
    timed(("measure" + suffix).c_str(), 1, [&](int) { font.measureText(text, kNameWidth, kNameFormat); });

    CBitmap picture(kPicture.cx, kPicture.cy);
    RasterDC dc(picture);
    dc.font(font);
    timed(("draw" + suffix).c_str(), 1, [&](int) { dc.drawText(text, {0, 0, kNameWidth, kPicture.cy}, kNameFormat); });
    timed(("node" + suffix).c_str(), 1, [&](int) {
        drawGraph([&](QVEGraph& graph) { graph.newNode({0, 0}, {40, 40})->name(text); });
    });
    timed(("label" + suffix).c_str(), 1, [&](int) { drawGraph([&](QVEGraph& graph) { graph.newLabel(text); }); });
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "text_bench [MILLIONS]";
    if (argc == 2 && asksForHelp(argv[1]))
        endWithUsage(kUsage, true);
    const double millions = argc == 2 ? std::atof(argv[1]) : 10;
    if (argc > 2 || !(millions > 0 && millions <= 100))
        endWithUsage(kUsage, false, argc == 2 ? argv[1] : "");
    // It draws into bitmaps, and needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    installQtPlatform();
    const auto length = static_cast<std::size_t>(millions * 1e6);
    for (const Kind& kind : kKinds) {
        measureKind(kind, length / 2);
        measureKind(kind, length);
    }
    return EXIT_SUCCESS;
}
