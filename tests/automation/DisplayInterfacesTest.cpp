/*
 * Checks the automation interfaces of a display, its preferences, its drawing layers and its range
 * model. Settings are written through rows or by name and then read from the C++ object, so both
 * ends of each path are compared, and some tests follow a change on to the window or to the host's
 * scroll event. The range model tests work without a display: a receiver attached to the model
 * records the two phases of a change and can refuse it. A put that is refused or has no effect
 * still returns S_OK, so the tests look at state and events rather than at the status.
 */
#include "automation/DisplayInterfaces.h"
#include "display/DisplayFixture.h"
#include "display/QVE2DRangeModel.h"
#include "support/Automation.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

// Counts the members that the object's type information lists, which changes when a row is added
// or dropped.
std::size_t rowCountOf(IUnknown* object) {
    return typeInfoOf(object)->members().size();
}

/// A display, and the preferences and layers that it shares.
struct DisplaySettings : DisplayFixture {
    // Refers to the object that the preferences own. The preferences belong to the base class and
    // so exist before this member is initialized.
    QVEDrawingLayerInfo& layers = *preferences.drawingLayerInfo();
};

TEST_F(DisplaySettings, HaveTheirRowsInTheirOrder) {
    EXPECT_EQ(rowCountOf(display.pInterface()), 0U);
    EXPECT_EQ(rowCountOf(layers.pInterface()), 28U);
    EXPECT_EQ(rowCountOf(display.rangeModel().pInterface()), 16U);
    EXPECT_EQ(rowCountOf(preferences.pInterface()), 43U);

    VARIANT_BOOL flag = VARIANT_TRUE;
    // Row 18 puts showNodes and row 17 gets it, so in this interface a getter comes before its
    // setter. The range model has them the other way round.
    EXPECT_EQ(callRow(layers.pInterface(), 18, VARIANT_FALSE), S_OK);
    EXPECT_FALSE(layers.showNodes());
    EXPECT_EQ(callRow(layers.pInterface(), 17, &flag), S_OK);
    EXPECT_EQ(flag, VARIANT_FALSE);
    LONG pixels = 0;
    EXPECT_EQ(callRow(layers.pInterface(), 27, &pixels), S_OK);
    EXPECT_EQ(pixels, 3);

    EXPECT_EQ(callRow(preferences.pInterface(), 40, LONG{0x123456}), S_OK);
    EXPECT_EQ(preferences.selectedColor(), 0x123456U);
    ComPtr<QVCOM::QVDrawingLayerInfo> shown;
    // Row 43 is the last of the 43 rows and hands out the very object that the preferences use,
    // not a copy. The ComPtr takes over the reference.
    EXPECT_EQ(callRow(preferences.pInterface(), 43, shown.put()), S_OK);
    EXPECT_EQ(fromInterface<QVEDrawingLayerInfo>(shown), &layers);
}

// Asking a display for its own interface must give the same pointer and add one reference to the
// display itself.
TEST_F(DisplaySettings, ADisplayIsItsOwnIdentity) {
    const ULONG count = display.referenceCount();
    const ComPtr<QVCOM::QVGraphDisplay> asked = queryInterface<QVCOM::QVGraphDisplay>(display.pInterface());
    EXPECT_EQ(asked.get(), display.pInterface());
    EXPECT_EQ(display.referenceCount(), count + 1);
    EXPECT_EQ(fromInterface<QVEGraphDisplay>(asked), &display);
    EXPECT_EQ(queryInterface<ISupportErrorInfo>(asked)->InterfaceSupportsErrorInfo(kIID<QVCOM::QVGraphDisplay>), S_OK);
}

/// A property, a value to set it to by name, and the field that must then hold it.
template <class Object>
struct PlainProperty {
    const char16_t* name;
    Variant given;
    // Reads the field as a double, so that flags, LONGs and colors fit one table. A double holds
    // any 32-bit integer exactly, so nothing is lost in the comparison.
    std::function<double(const Object&)> field;
    double stored;
};

// Puts each value by name, checks the C++ field, and gets it by name again. The direct look at the
// field catches a setter and a getter that agree with each other but use the wrong field.
template <class Object>
void expectStoredByName(Object& object, std::initializer_list<PlainProperty<Object>> properties) {
    for (const auto& [name, given, field, stored] : properties) {
        EXPECT_EQ(putProperty(object, name, given).status, S_OK) << toUtf8(name);
        EXPECT_EQ(field(object), stored) << toUtf8(name);
        // The values are compared as text because the getter need not return the type that was
        // put.
        EXPECT_EQ(textOf(getProperty(object, name).value), textOf(given)) << toUtf8(name);
    }
}

// The preferences do not check what they are given: a blink interval of -5 is kept, and so is a
// least zoom level of 10 beside a greatest one of 1. Code that uses these values cannot count on
// sensible ranges.
TEST_F(DisplaySettings, PreferencesStoreEveryValueAsGiven) {
    using P = QVEDisplayPreferences;
    expectStoredByName<P>(
        preferences,
        {
            {u"autoHideScrollBars", true, [](const P& p) { return p.autoHideScrollBars(); }, 1},
            {u"autoFitInWindow", true, [](const P& p) { return p.autoFitInWindow(); }, 1},
            {u"blinkSelectedAfterLayout", true, [](const P& p) { return p.blinkSelectedAfterLayout(); }, 1},
            {u"keepFocalPointSingleSelected", true, [](const P& p) { return p.keepFocalPointSingleSelected(); }, 1},
            {u"blinkUnfoldedNodes", true, [](const P& p) { return p.blinkUnfoldedNodes(); }, 1},
            {u"blinkUnhiddenNodes", true, [](const P& p) { return p.blinkUnhiddenNodes(); }, 1},
            {u"blinkNewFolders", true, [](const P& p) { return p.blinkNewFolders(); }, 1},
            {u"disableAutoScrolling", true, [](const P& p) { return p.disableAutoScrolling(); }, 1},
            {u"disableScrollRangeGrowing", true, [](const P& p) { return p.disableScrollRangeGrowing(); }, 1},
            {u"showToolTips", false, [](const P& p) { return p.showToolTips(); }, 0},
            {u"blinkInterval", -5, [](const P& p) { return p.blinkInterval(); }, -5},
            {u"blinkSequences", 0, [](const P& p) { return p.blinkSequences(); }, 0},
            {u"minZoomLevel", 10.0, [](const P& p) { return p.minZoomLevel(); }, 10},
            {u"maxZoomLevel", 1.0, [](const P& p) { return p.maxZoomLevel(); }, 1},
            {u"minInPlaceTextEditZoomLevel", 0.5, [](const P& p) { return p.minInPlaceTextEditZoomLevel(); }, 0.5},
            {u"maxInPlaceTextEditZoomLevel", 8.0, [](const P& p) { return p.maxInPlaceTextEditZoomLevel(); }, 8},
            {u"edgeNavigationInterval", 35, [](const P& p) { return p.edgeNavigationInterval(); }, 35},
            {u"edgeNavigationFollowPath", false, [](const P& p) { return p.edgeNavigationFollowPath(); }, 0},
            {u"fitInWindowOnSwitchGraph", false, [](const P& p) { return p.fitInWindowOnSwitchGraph(); }, 0},
            {u"selectedColor", -1, [](const P& p) { return p.selectedColor(); }, 0xFFFFFFFF},
            {u"comicStyleToolTips", true, [](const P& p) { return p.comicStyleToolTips(); }, 1},
        });
    // The same color may arrive as -1 or as an unsigned 0xFFFFFFFF; both end up as the same 32
    // bits.
    EXPECT_EQ(putProperty(preferences, u"selectedColor", 0xFFFFFFFFU).status, S_OK);
    EXPECT_EQ(preferences.selectedColor(), 0xFFFFFFFFU);
}

// The switches are turned off and read back, and the thresholds take a negative number or zero as
// readily as 7.
TEST_F(DisplaySettings, LayersStoreEveryValueAsGiven) {
    using L = QVEDrawingLayerInfo;
    expectStoredByName<L>(
        layers, {
                    {u"showBackground", false, [](const L& l) { return l.showBackground(); }, 0},
                    {u"showConnectors", false, [](const L& l) { return l.showConnectors(); }, 0},
                    {u"showEdgeLabels", false, [](const L& l) { return l.showEdgeLabels(); }, 0},
                    {u"showEdges", false, [](const L& l) { return l.showEdges(); }, 0},
                    {u"showGraphLabels", false, [](const L& l) { return l.showGraphLabels(); }, 0},
                    {u"showIntergraphEdgeLabels", false, [](const L& l) { return l.showIntergraphEdgeLabels(); }, 0},
                    {u"showIntergraphEdges", false, [](const L& l) { return l.showIntergraphEdges(); }, 0},
                    {u"showNodeLabels", false, [](const L& l) { return l.showNodeLabels(); }, 0},
                    {u"showNodes", false, [](const L& l) { return l.showNodes(); }, 0},
                    {u"showPorts", false, [](const L& l) { return l.showPorts(); }, 0},
                    {u"showVisualCues", false, [](const L& l) { return l.showVisualCues(); }, 0},
                    {u"arrowHeadLowResolutionDeviceThreshold", -4,
                     [](const L& l) { return l.arrowHeadLowResolutionDeviceThreshold(); }, -4},
                    {u"edgeLowResolutionDeviceThreshold", 7,
                     [](const L& l) { return l.edgeLowResolutionDeviceThreshold(); }, 7},
                    {u"nodeLowResolutionDeviceThreshold", 0,
                     [](const L& l) { return l.nodeLowResolutionDeviceThreshold(); }, 0},
                });
}

TEST_F(DisplaySettings, ALayerSwitchRepaintsOnlyWhenItChanges) {
    // The point at -100 lies on bare background, while the one at 25 has something drawn over it
    // until the edges are switched off.
    const COLORREF background = host.colorAt({0, -100});
    EXPECT_NE(host.colorAt({0, 25}), background);
    EXPECT_EQ(putProperty(layers, u"showEdges", false).status, S_OK);
    // This has to be looked at before the next colorAt, after which the invalid area is empty
    // again. That is what lets the last check show that setting the same value a second time asks
    // for no repaint.
    EXPECT_EQ(host.window.invalidRect(), host.window.clientRect());
    EXPECT_EQ(host.colorAt({0, 25}), background);

    EXPECT_EQ(putProperty(layers, u"showEdges", false).status, S_OK);
    EXPECT_TRUE(host.window.invalidRect().isEmpty());
}

/// A host that is asked before its display scrolls, and refuses while `refuse` is set.
struct ScrollingHost : DisplaySettings {
    // Returning true cancels the scroll. The count tells whether the host was asked at all.
    bool onBeforeScroll(double, double, double) override {
        ++asked;
        return refuse;
    }
    int asked = 0;
    bool refuse = true;
};

TEST_F(ScrollingHost, MayRefuseAScrollThatAClientAsksFor) {
    listen();
    QVE2DRangeModel& range = display.rangeModel();
    // A copy, not a reference, so it still has the old limits when the model has moved on.
    const QVERangeModel before = range.xRangeModel();
    // The refused put returns S_OK and leaves the range as it was, so the client learns of the
    // refusal only by reading the value back.
    EXPECT_EQ(putProperty(range, u"xPageMin", before.pageMin() + 50).status, S_OK);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(range.xRangeModel(), before);

    refuse = false;
    const double left = display.transform().scaleX(0);
    EXPECT_EQ(putProperty(range, u"xPageMin", before.pageMin() + 50).status, S_OK);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(range.xRangeModel().pageMin(), before.pageMin() + 50);
    // The page start moved by 50 and the display's transform by the same 50, so the put has really
    // scrolled the picture and not just changed the numbers.
    EXPECT_EQ(display.transform().scaleX(0), left + 50);
}

// An object made with plain new starts at a count of 0. The client's interface is then the first
// and last reference, and letting it go destroys the preferences, as the weak reference shows.
TEST(DisplayPreferences, CountAClientsReferencesFromNoneAtAll) {
    auto* const preferences = new QVEDisplayPreferences;
    const WeakRef<QVEDisplayPreferences> watch = preferences;
    EXPECT_EQ(preferences->referenceCount(), 0U);
    ComPtr<QVCOM::QVDisplayPreferences> client = queryInterface<QVCOM::QVDisplayPreferences>(preferences->pInterface());
    EXPECT_EQ(preferences->referenceCount(), 1U);
    client.reset();
    EXPECT_EQ(watch, nullptr);
}

TEST(DisplayPreferences, HandOutTheirOneLayerInfoWhichMayOutliveThem) {
    auto preferences = makeRef<QVEDisplayPreferences>();
    ComPtr<QVCOM::QVDrawingLayerInfo> first;
    ComPtr<QVCOM::QVDrawingLayerInfo> second;
    auto& table = wrapperOf<QVCOM::QVDisplayPreferences>(*preferences);
    table.get_drawingLayerInfo(first.put());
    table.get_drawingLayerInfo(second.put());
    EXPECT_EQ(first, second);
    // Two references belong to the client and one to the preferences. Both getter calls gave out
    // the same object.
    EXPECT_EQ(preferences->drawingLayerInfo()->referenceCount(), 3U);
    second.reset();

    preferences.reset();
    const QVEDrawingLayerInfo& orphan = *fromInterface<QVEDrawingLayerInfo>(first);
    // The layers do not keep the preferences alive. When these go, the pointer back to them
    // becomes null, and a switch can still be set without anyone to tell.
    EXPECT_EQ(orphan.displayPreferences(), nullptr);
    EXPECT_EQ(first->put_showPorts(VARIANT_FALSE), S_OK);
    VARIANT_BOOL shown = VARIANT_TRUE;
    first->get_showPorts(&shown);
    EXPECT_EQ(shown, VARIANT_FALSE);
}

/// Hears both phases of each change of a range model, and refuses changes while `refuse` is set.
struct RangeLog : QVE2DRangeModel::Receiver {
    // Stores a copy of the event, since the test reads it after the call has returned. In the
    // Before phase the receiver may cancel the change; in the After phase it also reads the model
    // itself, to compare the stored value with the one that the event carries.
    void receive(QVE2DRangeModelEvent* event) override {
        events.push_back(*event);
        if (event->phase == QVERangeChangePhase::Before && refuse)
            event->cancel = 1;
        else if (event->phase == QVERangeChangePhase::After)
            pageMinSeenAfter = event->source->xRangeModel().pageMin();
    }
    std::vector<QVE2DRangeModelEvent> events;
    bool refuse = false;
    double pageMinSeenAfter = 0;
};

struct RangeModel : testing::Test {
    RangeModel() { model->attachReceiver(log); }

    // Builds the property names from the axis letter, such as xRangeMin, and returns the limits
    // from the outermost low one to the outermost high one.
    std::vector<double> limits(const char16_t* axis) {
        std::vector<double> values;
        for (const char16_t* limit : {u"RangeMin", u"PageMin", u"PageMax", u"RangeMax"})
            values.push_back(getProperty(*model, axis + String(limit)).value.dblVal);
        return values;
    }

    Ref<QVE2DRangeModel> model = makeRef<QVE2DRangeModel>();
    RangeLog log;
};

// The limits stay in order, and in these cases the page is at least 1 long. From 0, 0, 1, 1, a
// page start of 5 pushes the page end and the range end to 6. A page end of 5.5 is then brought
// back to 6, which changes nothing and sends no event. A page start of -3 takes the range start
// along, while a range start of 1 cannot pass the page start and stays at -3.
TEST_F(RangeModel, NormalizesEachLimitAndOffersOnlyRealChanges) {
    EXPECT_EQ(limits(u"x"), (std::vector<double>{0, 0, 1, 1}));
    const struct {
        const char16_t* property;
        double value;
        std::vector<double> x;
        // A running total for the log, not a number for one row: each real change adds two events,
        // one before and one after.
        std::size_t events;
    } cases[] = {
        {u"xPageMax", 0.5, {0, 0, 1, 1}, 0},   {u"yRangeMin", 10, {0, 0, 1, 1}, 0},
        {u"xPageMin", 5, {0, 5, 6, 6}, 2},     {u"xPageMin", 5, {0, 5, 6, 6}, 2},
        {u"xPageMax", 5.5, {0, 5, 6, 6}, 2},   {u"xRangeMax", 20, {0, 5, 6, 20}, 4},
        {u"xPageMin", -3, {-3, -3, 6, 20}, 6}, {u"xRangeMin", 1, {-3, -3, 6, 20}, 6},
    };
    // The rows build on each other, since they all work on the same model. Their order matters.
    for (const auto& [property, value, x, events] : cases) {
        EXPECT_EQ(putProperty(*model, property, value).status, S_OK) << toUtf8(property);
        EXPECT_EQ(limits(u"x"), x) << toUtf8(property);
        EXPECT_EQ(log.events.size(), events) << toUtf8(property);
    }
    EXPECT_EQ(limits(u"y"), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(log.events.back().kind, QVERangeChangeKind::SetRanges);
}

// Guards against mixed up fields: one limit is put by name, and the matching C++ getter must
// return exactly that number while the other axis keeps 0, 0, 1, 1.
TEST_F(RangeModel, KeepsEachLimitInItsOwnAxisAndField) {
    using Limit = double (QVERangeModel::*)() const;
    const struct {
        const char16_t* property;
        double value;
        const QVERangeModel& (QVE2DRangeModel::*axis)() const;
        Limit limit;
    } cases[] = {
        {u"xRangeMin", -10, &QVE2DRangeModel::xRangeModel, &QVERangeModel::rangeMin},
        {u"xPageMin", 0.25, &QVE2DRangeModel::xRangeModel, &QVERangeModel::pageMin},
        {u"xPageMax", 3, &QVE2DRangeModel::xRangeModel, &QVERangeModel::pageMax},
        {u"xRangeMax", 30, &QVE2DRangeModel::xRangeModel, &QVERangeModel::rangeMax},
        {u"yRangeMin", -20, &QVE2DRangeModel::yRangeModel, &QVERangeModel::rangeMin},
        {u"yPageMin", 0.5, &QVE2DRangeModel::yRangeModel, &QVERangeModel::pageMin},
        {u"yPageMax", 4, &QVE2DRangeModel::yRangeModel, &QVERangeModel::pageMax},
        {u"yRangeMax", 40, &QVE2DRangeModel::yRangeModel, &QVERangeModel::rangeMax},
    };
    for (const auto& [property, value, axis, limit] : cases) {
        // A fresh model for each row keeps the limits put by earlier rows from pushing this one.
        const Ref<QVE2DRangeModel> fresh = makeRef<QVE2DRangeModel>();
        EXPECT_EQ(putProperty(*fresh, property, value).status, S_OK) << toUtf8(property);
        const QVERangeModel& changed = ((*fresh).*axis)();
        EXPECT_EQ((changed.*limit)(), value) << toUtf8(property);
        // The first letter of the property name tells which axis was changed, so this picks the
        // one that must be untouched.
        const QVERangeModel& other = property[0] == u'x' ? fresh->yRangeModel() : fresh->xRangeModel();
        EXPECT_EQ((std::vector{other.rangeMin(), other.pageMin(), other.pageMax(), other.rangeMax()}),
                  (std::vector<double>{0, 0, 1, 1}))
            << toUtf8(property);
    }
}

TEST_F(RangeModel, PutsEachLimitBeforeItsGetter) {
    EXPECT_EQ(callRow(model->pInterface(), 15, -1e6), S_OK);
    double limit = 0;
    EXPECT_EQ(callRow(model->pInterface(), 16, &limit), S_OK);
    EXPECT_EQ(limit, -1e6);
    // Row 1 puts the end of the x range and row 2 gets it, as the C++ getter below confirms.
    // Within each pair the setter has the lower number.
    EXPECT_EQ(callRow(model->pInterface(), 1, 9.0), S_OK);
    EXPECT_EQ(callRow(model->pInterface(), 2, &limit), S_OK);
    EXPECT_EQ(limit, 9);
    EXPECT_EQ(model->xRangeModel().rangeMax(), 9);
}

// The two events carry different values. The first has the proposed page start, 5; the second has
// the old one, 0, although the model already holds 5 by then. A receiver that wants the new value
// after a change must ask the model.
TEST_F(RangeModel, AnnouncesTheOldValuesAfterStoringTheNew) {
    wrapperOf<QVCOM::QVRangeModel>(*model).put_xPageMin(5);
    ASSERT_EQ(log.events.size(), 2U);
    EXPECT_EQ(log.events[0].xRange.pageMin(), 5);
    EXPECT_EQ(log.events[1].phase, QVERangeChangePhase::After);
    EXPECT_EQ(log.events[1].xRange.pageMin(), 0);
    EXPECT_EQ(log.pageMinSeenAfter, 5);
}

TEST_F(RangeModel, AcceptsARefusedChangeAndKeepsTheOldValues) {
    log.refuse = true;
    EXPECT_EQ(wrapperOf<QVCOM::QVRangeModel>(*model).put_yPageMax(40), S_OK);
    EXPECT_EQ(limits(u"y"), (std::vector<double>{0, 0, 1, 1}));
    // A cancelled change ends with its Before event, which still carries the proposed page end of
    // 40. No After event follows, so a receiver must not count on a pair.
    ASSERT_EQ(log.events.size(), 1U);
    EXPECT_EQ(log.events[0].yRange.pageMax(), 40);
}

} // namespace
} // namespace qv
