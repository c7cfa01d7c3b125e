#pragma once

#include "tools/QVEViewDragTool.h"

namespace qv {

/// Scrolls the view so that the drawing follows the pointer.
class QVEPanningTool : public QVEViewDragTool {
public:
    explicit QVEPanningTool(bool autoRelease = true);

protected:
    bool begin(const QVEGraphDisplay& display, const QVEMouseEvent& press) override;
    void drag(QVEGraphDisplay& display, POINT pointer) override;
};

} // namespace qv
