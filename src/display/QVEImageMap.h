#pragma once

// The HTML of a client-side image map over an exported picture.

#include "platform/String.h"
#include "platform/Url.h"
#include "toolkit/util/QVTransform.h"

namespace qv {

class QVEDrawingLayerInfo;
class QVEGraph;

/// Text made safe to stand between the double quotes of an HTML attribute.
String htmlEscaped(StringView text);

/// Appends an area element for each object that has a tooltip text or a URL, for the parts of the graph that the
/// layer switches show, in an order that puts the objects on top first: a browser takes the first area that matches.
/// Coordinates are those of the picture that `transform` maps the world onto. `areaAttributes` is put into every
/// element as it stands. An area links only a URL that may be followed (`isFollowableUrl`, after `completedUrl` when
/// `completeUrl` is set); any other, a script's among them, leaves its area without a link.
void buildAreas(const QVEGraph& graph, const QVTransform& transform, const QVEDrawingLayerInfo& layers, String& html,
                StringView areaAttributes, bool completeUrl);

/// A new name for a map: a random GUID in the usual form of hexadecimal groups.
String newMapName();

} // namespace qv
