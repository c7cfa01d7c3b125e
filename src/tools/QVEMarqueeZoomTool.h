#pragma once

#include "tools/QVEMarqueeTool.h"

namespace qv {

/// Zooms the display to the rectangle that the user draws, unless that is too small to mean one.
class QVEMarqueeZoomTool : public QVEMarqueeTool {
public:
    /// A band no larger than this, in world units each way, zooms nothing.
    static constexpr LONG kMinimumSize = 10;

    explicit QVEMarqueeZoomTool(bool autoRelease = true);

protected:
    void onMarqueeFinished(bool cancelled, UINT keyFlags) override;
};

} // namespace qv
