// The enumerations whose values scripts and other clients pass as whole numbers, entered into the type library so
// that the reference lists them. Each value is taken from its enumerator, so the list cannot drift from the code.

#include "commands/QVEEdgeLayoutCmd.h"
#include "display/QVEGraphDisplay.h"
#include "display/print/QVEPrintHelper.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/data/QVEData.h"
#include "platform/com/TypeLibrary.h"
#include "res/CursorId.h"
#include "res/StringTable.h"
#include "toolkit/controls/QVEResizeHandle.h"
#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/graph/QVLabel.h"
#include "toolkit/graph/QVTailors.h"
#include "toolkit/util/QVFile.h"
#include "toolkit/util/automation/RowExpansion.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"

#include <string>
#include <vector>

namespace qv {
namespace {

// Turns one enumerator into its spelling and its number. `Enumerated` is the alias inside the
// surrounding struct, so names such as Center can stand in many lists and still be read from the
// right type. The comma at the end separates the array's elements when the macro is applied to a
// whole list.
#define QV_ENUMERATOR(name) EnumeratorInfo{#name, static_cast<LONG>(Enumerated::name)},

/// Enters the enumeration `Type` under `Name`, with the values of the enumerators that follow.
#define QV_ENUMERATION(Name, Type, usedBy, ...)                                                                        \
    struct Name##Values {                                                                                              \
        using Enumerated = Type;                                                                                       \
        static constexpr EnumeratorInfo kValues[] = {QV_PP_FOR_EACH(QV_ENUMERATOR, __VA_ARGS__)};                      \
    };                                                                                                                 \
    const EnumerationEntry k##Name##Entry(#Name, typeid(Type), usedBy, Name##Values::kValues)

// Expands to the struct QVDataTypeEnumValues and the constant kQVDataTypeEnumEntry, so a name can
// be entered only once in this namespace. A renamed enumerator stops the build, but one that is
// added to the type stays out of the list until it is named here too.
QV_ENUMERATION(QVDataTypeEnum, QVCOM::QVDataTypeEnum, "`dataType` of a named value (QVData)", None, Integer, Real, Text,
               Boolean, FontAndColor, Color, Font);
// Neighbouring string literals join into one text without a gap, so each piece has to end with its
// own space.
QV_ENUMERATION(
    QVEdgeEnd, QVEdgeEnd,
    "the end of the `beforeReconnect` and `afterReconnect` events; the reconnect commands take it as a flag, true "
    "for the target",
    Source, Target);
// The first argument is pasted into identifiers and so cannot carry the `QVCOM::` qualifier; the
// second is an ordinary type name and can.
QV_ENUMERATION(QVEdgeNavigationModeEnum, QVCOM::QVEdgeNavigationModeEnum,
               "`edgeNavigationMode` of the edge navigation tool", NearerEnd, FartherEnd, Target, Source);
// The name that clients see and the C++ type may differ, as here: the first argument is the listed
// name, the second supplies the values and the typeid.
QV_ENUMERATION(QVEdgeRoutingMode, QVEEdgeRoutingMode, "the `mode` of the edge layout command", OwnStyle, Straight,
               Polyline, Orthogonal);
// Shares Straight, Polyline and Orthogonal with the routing mode above, but is a separate type. A
// number taken from one list need not mean the same in the other.
QV_ENUMERATION(QVEdgeRoutingStyleEnum, QVCOM::QVEdgeRoutingStyleEnum,
               "`desiredRoutingStyle` and `actualRoutingStyle` of edges", Manual, Straight, Polyline, Orthogonal);
QV_ENUMERATION(QVExportResult, QVEExportResult, "what `host.saveAsBitmap` and the other exports of qvscript answer",
               Written, NoPicture, NotWritten, NothingSelected);
QV_ENUMERATION(QVFileResult, QVFileResult, "what `save` and `load` of the graph manager answer", Ok, Malformed,
               CannotOpen, WriteFailed, CopyFailed, NoPath);
QV_ENUMERATION(QVGridTypeEnum, QVCOM::QVGridTypeEnum, "`gridType` of graph views", Lines, Points);
QV_ENUMERATION(QVJustificationEnum, QVCOM::QVJustificationEnum, "`horizontalJustification` of label views", Left,
               Center, Right);
// The enumerators are listed exactly as they are spelled, so here the prefix `k` is part of the
// names that the list shows.
QV_ENUMERATION(QVLabelLayoutKinds, QVLabelLayoutKinds,
               "the `option` of the label layout command: the kinds of label that it moves, whose values add up",
               kLayOutNodeLabels, kLayOutEdgeLabels, kLayOutGraphLabels, kLayOutAllLabels);
// Center and DontCare are also in the lists for location and region. Each is read from its own
// type, so their numbers may differ from list to list.
QV_ENUMERATION(QVLabelAssociationEnum, QVCOM::QVLabelAssociationEnum, "`association` of edge labels", Source, Center,
               Target, DontCare);
QV_ENUMERATION(QVLabelLocationEnum, QVCOM::QVLabelLocationEnum, "`location` of labels", Start, Center, End, DontCare);
QV_ENUMERATION(QVLabelOrientationEnum, QVCOM::QVLabelOrientationEnum, "`orientation` of labels", Inside, Outside);
QV_ENUMERATION(QVLabelRegionEnum, QVCOM::QVLabelRegionEnum, "`region` of node labels", Above, Below, Left, Right,
               DontCare, Center);
// The type is declared with LONG beneath it, so the cast to LONG keeps each value whole.
QV_ENUMERATION(
    QVLayoutStyle, QVELayoutStyle,
    "`layoutStyle` of graphs and tailors, `newGraph`, the `option` of `addChildGraph` and of the command that "
    "adds a child graph, the layout command and the `beforeLayout` event",
    None, Hierarchical, Circular, Symmetric, Tree, Orthogonal, Current);
QV_ENUMERATION(QVNameFitModeEnum, QVCOM::QVNameFitModeEnum, "`fitToNameMode` of label views", NoFit, TightFit,
               TightWidth, TightHeight, TightFitPreserveAspect, PreserveAspectRatio);
// The place in this list has no effect on the number, which comes from the enumerator: None may
// stand last whatever its value is.
QV_ENUMERATION(
    QVNotifyCode, QVENotifyCode,
    "the notifications that a graph manager sends its receivers; C++ hosts meet them, and no row passes them",
    ObjectAdded, BeforeAddEdge, BeforeDelete, AfterDelete, AfterPaste, BeforeLayout, AfterLayout, BeforeSelect,
    AfterSelect, BeginMove, EndMove, BeginTransfer, EndTransfer, BeginResize, EndResize, BeginReconnect, EndReconnect,
    GeometryChanged, Reserved, MarqueeDrawn, AfterFold, AfterUnfold, AfterUnhide, AfterCollapse, GraphUpdated,
    BeforeRemove, None);
// The listed name and the type are the same word here. The generated names do not clash with it,
// because one ends in `Values` and the other begins with `k`.
QV_ENUMERATION(QVPortStyle, QVPortStyle,
               "`sourcePortStyle` and `targetPortStyle` of hierarchical edge tailors, `portAt` of nodes and the "
               "reconnect command's `portStyle`",
               None, Right, Top, Left, Bottom);
QV_ENUMERATION(QVPrintCaptionPositionEnum, QVCOM::QVPrintCaptionPositionEnum, "`captionPosition` of the print helper",
               TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight);
QV_ENUMERATION(QVPrintScaleByEnum, QVCOM::QVPrintScaleByEnum, "`scaleBy` of the print helper", Pages, ActualSize,
               ZoomLevel);
QV_ENUMERATION(QVResizeHandle, QVEResizeHandle, "the `handle` of the resize command", TopLeft, Top, TopRight, Left,
               Right, BottomLeft, Bottom, BottomRight, Center);
QV_ENUMERATION(QVResizeStyle, QVResizeStyle, "`resizeStyle` of orthogonal node tailors", Stretchable,
               PreserveAspectRatio);
QV_ENUMERATION(QVToolCursorId, QVEToolCursorId,
               "the cursor ids of tools, the library's own cursors; a host may pass the ids of its own", PanCursor,
               PanDownCursor, PasteCursor, PasteDownCursor, MouseZoomDownCursor, MouseZoomCursor, AddNodeCursor,
               AddEdgeCursor, AddNodeDownCursor, MarqueeZoomCursor, CrosshairCursor, TransferCursor, TransferDownCursor,
               AddBendCursor, ReconnectCursor, EdgeNavigationCursor, HorizontalSegmentCursor, VerticalSegmentCursor,
               PasteRefusedCursor, ConnectorCursor);

/// The texts of the string table under their ids, which is how a data manager gets the labels of the values.
std::span<const EnumeratorInfo> stringIds() {
    // Built once, on the first call, and kept until the program ends, because the answer is only a
    // span over `values`. The first call comes while kStringIdEntry is being constructed, so the
    // table is complete before that entry is and is destroyed after it.
    static const struct Table {
        Table() {
            // Needed for correctness, not just for speed. The values keep pointers into these
            // strings, and a short string may store its characters inside the string object, so a
            // reallocation would leave the earlier pointers dangling. With 100 entries there is
            // room for 100 strings from the start and the last push moves nothing. This holds as
            // long as the loop adds no more than one text for each entry.
            texts.reserve(stringTable().size());
            for (const StringEntry& entry : stringTable()) {
                texts.push_back(toUtf8(entry.text));
                // Has to follow the push of the text, since it points at the string just added.
                // Two ids with the same text give two values of the same name.
                values.push_back({texts.back().c_str(), static_cast<LONG>(entry.id)});
            }
        }
        // Owns the characters that `values` points to, so the two vectors have to live and die
        // together.
        std::vector<std::string> texts;
        std::vector<EnumeratorInfo> values;
    } table;
    return table.values;
}

// Written out without the macro, because these names are label texts found at run time and not the
// spellings of enumerators.
const EnumerationEntry kStringIdEntry("QVStringId", typeid(StringId),
                                      "the `labelId` of the inspector rows of a data manager, by the English text "
                                      "of the label",
                                      stringIds());

} // namespace
} // namespace qv
