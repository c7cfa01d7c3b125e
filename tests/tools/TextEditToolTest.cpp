/*
 * Exercises the in-place text edit tool against a scripted window, so that focus, keys and the
 * edit control can be steered exactly. Each edit begins with a double click on the left node, goes
 * on with typed characters, and ends by Enter, Escape, loss of focus, a click elsewhere, a cancel
 * or a layout. The fixture plays the host as well: it records each text it is asked about and can
 * refuse it, replace it or interfere during the question. After an edit the tests expect the click
 * tool to be current again and the control to be gone.
 */
#include "support/ScriptedEditControl.h"
#include "tools/QVEInPlaceEdit.h"
#include "tools/QVETextEditTool.h"
#include "tools/ViewToolFixture.h"
#include "views/QVELabelView.h"

#include <limits>

namespace qv {
namespace {

struct TextEditTool : ViewToolFixture {
    TextEditTool() { left.name(u"Left"); }

    bool onBeforeLayout(QVEGraph*, QVELayoutStyle) override { return hear("before layout"); }
    // The text is recorded as typed, before the callback runs and before a replacement overwrites
    // it through the reference. Returning true refuses the edit, so the object keeps its name.
    bool onAfterEditText(QVEObject*, String& text) override {
        editedTexts.push_back(text);
        if (onEdited)
            onEdited();
        if (!replacement.empty())
            text = replacement;
        return refused == "text";
    }

    // Gives null whenever another tool is current, which is how the tests tell that an edit has
    // ended or never began.
    QVETextEditTool* editTool() const { return dynamic_cast<QVETextEditTool*>(tools.pCurrentTool()); }
    ScriptedEditControl* control() const { return host.window.editControl(); }
    bool isEditing() const { return left.view()->isEditing(); }
    // A failed ASSERT leaves only this helper and not the test that called it, so a caller still
    // runs on and dereferences the control.
    void startEditing() {
        host.doubleClick(left.center());
        ASSERT_TRUE(editTool());
        ASSERT_TRUE(control());
    }

    std::vector<String> editedTexts;
    std::function<void()> onEdited;
    String replacement;
};

TEST_F(TextEditTool, ADoubleClickEditsTheNameAndEnterRenamesOnce) {
    startEditing();
    EXPECT_EQ(editTool()->userData(), QVETextEditTool::kUserData);
    EXPECT_EQ(control()->text(), u"Left");
    EXPECT_TRUE(control()->hasFocus());
    EXPECT_TRUE(isEditing());

    // The typed text replaces the name instead of being added to it, and the carriage return
    // applies it: "Left" becomes "Abc".
    host.window.type(u"Abc\r");
    EXPECT_EQ(left.name(), u"Abc");
    EXPECT_EQ(editedTexts, std::vector<String>{u"Abc"});
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    EXPECT_FALSE(control());
    EXPECT_FALSE(isEditing());
    EXPECT_TRUE(host.window.hasFocus());
}

TEST_F(TextEditTool, EscapeAndARefusingHostKeepTheName) {
    startEditing();
    // Escape ends the edit without asking the host, so no text is recorded.
    host.window.type(u"xyz\x1b");
    EXPECT_EQ(left.name(), u"Left");
    EXPECT_TRUE(editedTexts.empty());
    EXPECT_EQ(tools.pCurrentTool(), clicker);

    refused = "text";
    startEditing();
    host.window.type(u"xyz\r");
    EXPECT_EQ(left.name(), u"Left");
    EXPECT_EQ(tools.pCurrentTool(), clicker);

    refused.clear();
    // The host accepts the edit but changes the text, and the node gets the host's version, not
    // the typed "xyz".
    replacement = u"Chosen";
    startEditing();
    host.window.type(u"xyz\r");
    EXPECT_EQ(left.name(), u"Chosen");
}

TEST_F(TextEditTool, LosingTheFocusOrAClickElsewhereAppliesTheTextAndTheClickGoesOn) {
    startEditing();
    host.window.type(u"One");
    desktop.clearFocus();
    EXPECT_EQ(left.name(), u"One");
    EXPECT_EQ(tools.pCurrentTool(), clicker);

    startEditing();
    host.window.type(u"Two");
    // The double click that starts an edit is counted by the click tool too, so the count is taken
    // after it. The one extra click then shows that the press which closed the editor was also
    // delivered to the tool beneath.
    const int clicks = clicker->clicks;
    host.click(right.center());
    EXPECT_EQ(left.name(), u"Two");
    EXPECT_EQ(clicker->clicks, clicks + 1);
    EXPECT_FALSE(control());
}

TEST_F(TextEditTool, AHostThatTakesTheFocusWhileAskedGetsTheTextOnce) {
    // Moving the focus would by itself apply the text. Here it happens while Enter is already
    // applying it, and the host must not be asked a second time.
    onEdited = [this] { host.window.setFocus(); };
    startEditing();
    host.window.type(u"Once\r");
    EXPECT_EQ(editedTexts.size(), 1U);
    EXPECT_EQ(left.name(), u"Once");
    EXPECT_EQ(tools.pCurrentTool(), clicker);

    // Now the host replaces the tool from inside the question. The total of two recorded texts is
    // one for each edit, so the nested change of tool did not ask again.
    onEdited = [this] { tools.setCurrentTool(clicker); };
    startEditing();
    host.window.type(u"Twice\r");
    EXPECT_EQ(editedTexts.size(), 2U);
    EXPECT_EQ(left.name(), u"Twice");
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    EXPECT_FALSE(control());
}

TEST_F(TextEditTool, CancellingTheToolAppliesTheTextAndDoubleClicksDoNothing) {
    startEditing();
    host.window.type(u"Kept");
    QVETextEditTool* const tool = editTool();
    tool->onLButtonDblClk({&display, {}, 0, QVEMouseEventType::LButtonDblClk});
    EXPECT_EQ(tools.pCurrentTool(), tool);
    // Cancelling the tool from outside keeps what was typed, unlike the Escape key, which drops
    // it.
    EXPECT_TRUE(tool->onCancel());
    EXPECT_EQ(left.name(), u"Kept");
    EXPECT_EQ(tools.pCurrentTool(), clicker);
}

TEST_F(TextEditTool, ALayoutAppliesTheTextFirstUnlessTheHostRefusesIt) {
    startEditing();
    host.window.type(u"Laid");
    // The refusal comes before the edit is touched: the control stays open and the name is still
    // the old one. Only the accepted layout below applies "Laid".
    refused = "before layout";
    EXPECT_FALSE(manager->notify(QVENotifyCode::BeforeLayout));
    EXPECT_TRUE(control()) << "a refused layout leaves the edit open";
    EXPECT_EQ(left.name(), u"Left");

    refused.clear();
    EXPECT_TRUE(manager->notify(QVENotifyCode::BeforeLayout));
    EXPECT_EQ(left.name(), u"Laid");
    EXPECT_FALSE(control());
    EXPECT_EQ(tools.pCurrentTool(), clicker);
}

TEST_F(TextEditTool, LineBreaksNeedMultiLineAndTheBoxGrowsUnlessFixed) {
    startEditing();
    const LONG oneLine = control()->rect().height();
    // While Shift is down, both the carriage return and the line feed add a break instead of
    // ending the edit, and each is stored as "\r\n".
    desktop.press(VK_SHIFT);
    host.window.type(u"\r");
    host.window.type(u"\n");
    desktop.release(VK_SHIFT);
    EXPECT_EQ(control()->text(), u"\r\n\r\n");

    // The setting takes effect on the open edit. A line feed then adds nothing, yet it does not
    // close the editor either.
    editTool()->editInfo().multiLine = false;
    host.window.type(u"\n");
    EXPECT_EQ(control()->text(), u"\r\n\r\n");

    EXPECT_GT(control()->rect().height(), oneLine);
    const LONG width = control()->rect().width();
    host.window.type(u"WWWWWWWW");
    EXPECT_GT(control()->rect().width(), width);

    // With a fixed size the box stays as it is while the text goes on growing: eight more letters
    // make sixteen.
    editTool()->editInfo().growMode = QVEGrowMode::Fixed;
    const RECT fixed = control()->rect();
    host.window.type(u"WWWWWWWW");
    EXPECT_EQ(control()->rect(), fixed);
    EXPECT_EQ(control()->text(), u"\r\n\r\nWWWWWWWWWWWWWWWW");
}

TEST_F(TextEditTool, ANameThatEndsWithALineBreakGetsALineMoreOfRoom) {
    startEditing();
    const QVETextEditTool& tool = *editTool();
    // A trailing break counts as a further line, so the caret has room there. Empty text is
    // measured as tall as a space, and a very long line is held to the maximum width.
    EXPECT_GT(tool.textExtent(u"Left\r\n").cy, tool.textExtent(u"Left").cy);
    EXPECT_EQ(tool.textExtent(u"").cy, tool.textExtent(u" ").cy);
    EXPECT_LE(tool.textExtent(String(300, u'W')).cx, tool.editInfo().maxWidth);
}

TEST_F(TextEditTool, TheFontFollowsTheZoomWithinThePreferencesLimits) {
    // Opens an edit at the given zoom, reads the font height and closes with Escape, so that the
    // next call starts without an editor. Centring on the node keeps it under the double click at
    // high zoom.
    const auto fontHeightAt = [this](double zoom) {
        display.zoomLevel(zoom);
        display.centerOn(left.center().x, left.center().y);
        startEditing();
        const LONG height = editTool()->editFont().logFont().lfHeight;
        host.window.type(u"\x1b");
        return height;
    };
    // The display's own limit is raised so that 20 is a reachable zoom. Equal heights at 10 and 20
    // then show that the font stopped growing earlier.
    preferences.maxZoomLevel(30);
    const LONG atTen = fontHeightAt(10);
    EXPECT_EQ(atTen, fontHeightAt(20));
    // Heights are negative here, so the smaller number is the larger font: the last check asks for
    // more than five times the height at zoom 1.
    EXPECT_LT(fontHeightAt(1), 0);
    EXPECT_LT(atTen, 5 * fontHeightAt(1));
}

TEST_F(TextEditTool, AFontAtTheEndOfTheHeightsStaysThereAtAnyZoom) {
    constexpr LONG kHighest = std::numeric_limits<LONG>::max();
    constexpr LONG kLowest = std::numeric_limits<LONG>::min();
    preferences.maxZoomLevel(30);
    // Lets the font follow the zoom up to 16, so that the products below are limited by the range
    // of LONG and not by the preference.
    preferences.maxInPlaceTextEditZoomLevel(16);
    // The edited height is the font height times the zoom, held within LONG. For example,
    // 2000000000 at zoom 2 would be 4000000000 and ends at 2147483647, while -20 at zoom 2 is
    // simply -40.
    const struct {
        LONG height;
        double zoom;
        LONG edited;
    } cases[] = {
        {kHighest, 4, kHighest},
        {kLowest, 4, kLowest},
        {-2000000000, 16, kLowest},
        {2000000000, 2, kHighest},
        {-20, 2, -40},
        // A height that the zoom takes below a pixel asks for the default font.
        {-1, 0.75, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.zoom);
        left.nodeView()->nameFont(LOGFONTW{.lfHeight = c.height});
        display.zoomLevel(c.zoom);
        display.centerOn(left.center().x, left.center().y);
        startEditing();
        ASSERT_TRUE(isEditing());
        EXPECT_EQ(editTool()->editFont().logFont().lfHeight, c.edited);
        EXPECT_GT(editTool()->textExtent(u"Left").cy, 0);
        host.window.type(u"\x1b");
    }
}

TEST_F(TextEditTool, WithoutAnEditWindowOrAnObjectNothingIsLeftBehind) {
    // When the window gives no control, the tool must withdraw at once and leave the node's view
    // out of its editing state.
    host.window.refusesEditControls = true;
    host.doubleClick(left.center());
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    EXPECT_FALSE(isEditing());
    host.window.refusesEditControls = false;

    clicker->startTool(makeRef<QVETextEditTool>(nullptr, nullptr));
    EXPECT_EQ(tools.pCurrentTool(), clicker);

    startEditing();
    QVENode& doomed = *graph.newNode({0, -100}, {40, 40});
    doomed.name(u"Doomed");
    host.window.type(u"\x1b");
    // The new node is drawn before it is clicked. It is then removed while its editor is open, and
    // Enter has to close the edit without an object to rename.
    display.invalidateAll();
    host.picture();
    host.doubleClick(doomed.center());
    ASSERT_TRUE(control());
    graph.removeNode(&doomed);
    host.window.type(u"Gone\r");
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    EXPECT_FALSE(control());
}

TEST_F(TextEditTool, KeysOtherThanArrowsDeleteAndTabGoToTheWindowFirst) {
    startEditing();
    for (const UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_DELETE, VK_TAB})
        EXPECT_FALSE(control()->takesKeyFirst(key)) << key;
    for (const UINT key : {UINT('A'), UINT(VK_RETURN), UINT(VK_ESCAPE), UINT(VK_BACK), UINT('Z')})
        EXPECT_TRUE(control()->takesKeyFirst(key)) << key;
}

TEST_F(TextEditTool, ViewsHandItOutForADoubleClickStrictlyInsideTheNameUnlessEditingIsOff) {
    host.picture();
    QVENodeView& view = *left.nodeView();
    QVELabel& label = *graph.newLabel(u"Title");
    auto& labelView = static_cast<QVELabelView&>(*label.view());
    // Asks the object directly and starts nothing, so the tool is dropped when the lambda returns.
    // It also checks that the returned flag and the tool agree: true comes with a tool, false with
    // none.
    const auto handsOut = [this](QVEObject& object, QVPoint point) {
        const QVEMouseEvent event(&display, display.transform().devicePoint(point), 0,
                                  QVEMouseEventType::LButtonDblClk);
        Ref<QVETool> tool;
        const bool taken = object.onLButtonDblClk(event, tool);
        EXPECT_EQ(taken, tool != nullptr);
        return dynamic_cast<QVETextEditTool*>(tool.get()) != nullptr;
    };
    const QVRect name = view.nameRect();
    EXPECT_TRUE(handsOut(left, name.center()));
    // Points exactly on the left and top edges of the name do not count as inside.
    EXPECT_FALSE(handsOut(left, {name.left, name.center().y}));
    EXPECT_FALSE(handsOut(left, {name.center().x, name.top}));
    EXPECT_TRUE(handsOut(label, label.drawingLabel().textRect().center()));

    view.disableInPlaceEditing(true);
    labelView.disableInPlaceEditing(true);
    EXPECT_FALSE(handsOut(left, name.center()));
    EXPECT_FALSE(handsOut(label, label.drawingLabel().textRect().center()));
}

} // namespace
} // namespace qv
