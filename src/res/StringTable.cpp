/*
 * Maps numeric text ids to the UTF-16 texts shown to users, from one constant table built into the
 * program. A lookup is a binary search, so the table has to stay in ascending order of id, and a
 * compile-time check holds it to that. The check and the search share one comparison, which keeps
 * them in agreement about the order. Nothing here changes at run time, and the texts are string
 * literals that last as long as the program.
 */
#include "res/StringTable.h"

#include <algorithm>
#include <iterator>

namespace qv {
namespace {

using Entry = StringEntry;

// A new text goes where its number belongs, not simply at the end. Gaps between the numbers are
// fine, and two ids may share a text, as Stretchable and ResizeStretchable do. A placeholder such
// as %1 is handed out as it stands.
constexpr Entry kStringTable[] = {
    {StringId::Name, u"Name"},
    {StringId::XCenter, u"X Center"},
    {StringId::YCenter, u"Y Center"},
    {StringId::Orientation, u"Orientation"},
    {StringId::Association, u"Association"},
    {StringId::Region, u"Region"},
    {StringId::XAbsolute, u"X Absolute"},
    {StringId::YAbsolute, u"Y Absolute"},
    {StringId::XPerMil, u"X Per Mil"},
    {StringId::YPerMil, u"Y Per Mil"},
    {StringId::DistancePerMil, u"Distance Per Mil"},
    {StringId::Font, u"Font"},
    {StringId::BackgroundColor, u"Background Color"},
    {StringId::Transparent, u"Transparent"},
    {StringId::BorderColor, u"Border Color"},
    {StringId::BorderWidth, u"Border Width"},
    {StringId::MaxTextWidth, u"Max Text Width"},
    {StringId::FitToName, u"Fit To Name"},
    {StringId::TextJustification, u"Text Justification"},
    {StringId::Width, u"Width"},
    {StringId::Height, u"Height"},
    {StringId::LeftPorts, u"Left Ports"},
    {StringId::RightPorts, u"Right Ports"},
    {StringId::TopPorts, u"Top Ports"},
    {StringId::BottomPorts, u"Bottom Ports"},
    {StringId::GroupId, u"Group ID"},
    {StringId::ResizeStyle, u"Resize Style"},
    {StringId::Constrained, u"Constrained"},
    {StringId::DesiredRootNode, u"Desired Root Node"},
    {StringId::IsRootNode, u"Is Root Node"},
    {StringId::Invertible, u"Invertible"},
    {StringId::Stretchable, u"Stretchable"},
    {StringId::MinStretchableWidth, u"Min Stretchable Width"},
    {StringId::SideOffset, u"Side Offset"},
    {StringId::Repositioned, u"Repositioned"},
    {StringId::SourcePortNumber, u"Source Port Number"},
    {StringId::SourcePortStyle, u"Source Port Style"},
    {StringId::TargetPortNumber, u"Target Port Number"},
    {StringId::TargetPortStyle, u"Target Port Style"},
    {StringId::NonLeveling, u"Non Leveling"},
    {StringId::Fixed, u"Fixed"},
    {StringId::Top, u"Top"},
    {StringId::Bottom, u"Bottom"},
    {StringId::Center, u"Center"},
    {StringId::Above, u"Above"},
    {StringId::Below, u"Below"},
    {StringId::Left, u"Left"},
    {StringId::Right, u"Right"},
    {StringId::Inside, u"Inside"},
    {StringId::Outside, u"Outside"},
    {StringId::Source, u"Source"},
    {StringId::Target, u"Target"},
    {StringId::DontCare, u"Don't Care"},
    {StringId::NoFit, u"No Fit"},
    {StringId::TightFit, u"Tight Fit"},
    {StringId::TightWidth, u"Tight Width"},
    {StringId::TightHeight, u"Tight Height"},
    {StringId::NoPort, u"None"},
    {StringId::TightFitPreserveAspect, u"Tight Fit Preserve Aspect"},
    {StringId::ResizeStretchable, u"Stretchable"},
    {StringId::PreserveAspectRatio, u"Preserve Aspect Ratio"},
    {StringId::TrueValue, u"True"},
    {StringId::FalseValue, u"False"},
    {StringId::PictureResourceMissing, u"Unable to load the picture resource %1. This resource may not exist."},
    {StringId::Untitled, u"Untitled"},
    {StringId::ArrowheadWidth, u"Arrowhead Width"},
    {StringId::ArrowheadHeight, u"Arrowhead Height"},
    {StringId::ToolTip, u"Tool Tip"},
    {StringId::DesiredTreeEdge, u"Desired Tree Edge"},
    {StringId::IsTreeEdge, u"Is Tree Edge"},
    {StringId::PageMarkLeft, u"L"},
    {StringId::PageMarkRight, u"R"},
    {StringId::PageMarkTop, u"T"},
    {StringId::PageMarkBottom, u"B"},
    {StringId::Nodes, u"Nodes"},
    {StringId::Edges, u"Edges"},
    {StringId::Labels, u"Labels"},
    {StringId::ChildGraphs, u"Child Graphs"},
    {StringId::ActualLevelNumber, u"Actual Level Number"},
    {StringId::DesiredLength, u"Desired Length"},
    {StringId::To, u"To:"},
    {StringId::Url, u"URL"},
};

// Looks at the ids alone, so a search key can leave its text empty.
constexpr bool byId(const Entry& a, const Entry& b) {
    return a.id < b.id;
}

// Stops the build when an entry is out of order, since the search could then miss a text that the
// table has. Equal ids would pass, and the search would find the first of them.
static_assert(std::is_sorted(std::begin(kStringTable), std::end(kStringTable), byId));

} // namespace

std::span<const StringEntry> stringTable() {
    return kStringTable;
}

StringView loadString(StringId id) {
    const Entry* entry = std::lower_bound(std::begin(kStringTable), std::end(kStringTable), Entry{id, {}}, byId);
    // The search stops at the first id that is not smaller, which may be another one or the end.
    // For 3053 it stops at SideOffset, 3054, and the ids differ; for 3168 it reaches the end. Both
    // give an empty text, as does None, which stops at Name.
    return entry != std::end(kStringTable) && entry->id == id ? entry->text : StringView();
}

} // namespace qv
