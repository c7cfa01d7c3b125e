#pragma once

#include "platform/String.h"
#include "platform/Types.h"

#include <span>

namespace qv {

/// The texts that the library shows to users: property labels, value names and captions. Hosts and scripts pass the
/// numbers around, so they never change.
enum class StringId : UINT {
    None = 0, ///< No text.
    Name = 3020,
    XCenter = 3021,
    YCenter = 3022,
    Orientation = 3023,
    Association = 3024,
    Region = 3025,
    XAbsolute = 3026,
    YAbsolute = 3027,
    XPerMil = 3028,
    YPerMil = 3029,
    DistancePerMil = 3030,
    Font = 3031,
    BackgroundColor = 3032,
    Transparent = 3033,
    BorderColor = 3034,
    BorderWidth = 3035,
    MaxTextWidth = 3036,
    FitToName = 3037,
    TextJustification = 3038,
    Width = 3039,
    Height = 3040,
    LeftPorts = 3041,
    RightPorts = 3042,
    TopPorts = 3043,
    BottomPorts = 3044,
    GroupId = 3045,
    ResizeStyle = 3046,
    Constrained = 3047,
    DesiredRootNode = 3048,
    IsRootNode = 3049,
    Invertible = 3050,
    Stretchable = 3051,
    MinStretchableWidth = 3052,
    SideOffset = 3054,
    Repositioned = 3057,
    SourcePortNumber = 3058,
    SourcePortStyle = 3059,
    TargetPortNumber = 3060,
    TargetPortStyle = 3061,
    NonLeveling = 3062,
    Fixed = 3063,
    Top = 3064,
    Bottom = 3065,
    Center = 3066,
    Above = 3067,
    Below = 3068,
    Left = 3069,
    Right = 3070,
    Inside = 3071,
    Outside = 3072,
    Source = 3073,
    Target = 3074,
    DontCare = 3075,
    NoFit = 3076,
    TightFit = 3077,
    TightWidth = 3078,
    TightHeight = 3079,
    NoPort = 3080,
    TightFitPreserveAspect = 3081,
    ResizeStretchable = 3085,
    PreserveAspectRatio = 3086,
    TrueValue = 3088,
    FalseValue = 3089,
    PictureResourceMissing = 3090,
    Untitled = 3095,
    ArrowheadWidth = 3098,
    ArrowheadHeight = 3099,
    ToolTip = 3102,
    DesiredTreeEdge = 3103,
    IsTreeEdge = 3104,
    PageMarkLeft = 3137,
    PageMarkRight = 3138,
    PageMarkTop = 3139,
    PageMarkBottom = 3140,
    Nodes = 3141,
    Edges = 3142,
    Labels = 3143,
    ChildGraphs = 3144,
    ActualLevelNumber = 3150,
    DesiredLength = 3159,
    To = 3160,
    Url = 3167,
};

/// The text with this id; empty for an id that the table does not have.
StringView loadString(StringId id);

struct StringEntry {
    StringId id;
    StringView text;
};

/// Every text of the table, in the order of the ids.
std::span<const StringEntry> stringTable();

} // namespace qv
