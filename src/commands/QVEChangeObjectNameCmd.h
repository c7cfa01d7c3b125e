#pragma once

#include "commands/QVEBuiltInCmd.h"

namespace qv {

/// Renames a node or a label. It sends no notification, and cannot be made by name.
class QVEChangeObjectNameCmd : public QVEBuiltInCmd {
public:
    QVEChangeObjectNameCmd() = default;
    QVEChangeObjectNameCmd(QVEGraphObject* object, StringView name) : m_pObject(object), m_name(name) {}

protected:
    QVEEventPtr doIt() override;

private:
    QVRect objectArea() const;

    Ref<QVEGraphObject> m_pObject;
    String m_name;
};

} // namespace qv
