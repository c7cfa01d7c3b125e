#pragma once

#include "commands/QVECopyingCmd.h"

namespace qv {

/// Copies objects into a cut-copy-paste control. Nothing is redrawn.
class QVECopyCmd : public QVEClipboardCmd {
public:
    using QVEClipboardCmd::QVEClipboardCmd;

protected:
    QVEEventPtr doIt() override;
};

} // namespace qv
