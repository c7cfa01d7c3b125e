#pragma once

#include "commands/QVECopyingCmd.h"

namespace qv {

/// Copies objects into a cut-copy-paste control, and takes them out of their graphs.
class QVECutCmd : public QVEClipboardCmd {
public:
    using QVEClipboardCmd::QVEClipboardCmd;

    /// The area of the last run.
    const QVRect& rect() const { return m_rect; }

protected:
    QVEEventPtr doIt() override;

private:
    QVRect m_rect = kDefaultArea;
};

} // namespace qv
