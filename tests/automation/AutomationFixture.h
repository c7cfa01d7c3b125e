#pragma once

#include "automation/ConnectorInterface.h"
#include "automation/DisplayInterfaces.h"
#include "automation/LabelInterfaces.h"
#include "automation/NodeInterface.h"
#include "automation/ViewInterfaces.h"
#include "model/objects/ModelFixture.h"
#include "support/Automation.h"
#include "support/ScriptedHost.h"

namespace qv {

/// The small diagram of the model's tests, shown in a display, and reached as a client reaches it.
class AutomationTest : public ModelTest {
protected:
    static IDispatch* table(QVCounted& object) { return object.pInterface(); }
    static IDispatch* table(const QVEObject* object) { return table(const_cast<QVCounted&>(object->counted())); }

    template <class Interface>
    static Interface* as(const QVEObject* object) {
        return static_cast<Interface*>(table(object));
    }

    /// What a client reads as the result of a late-bound call.
    static QVCounted* objectIn(const LateResult& result) {
        return result.value.vt == VT_DISPATCH ? AutomationWrapper::ownerBehind(result.value.pdispVal) : nullptr;
    }

    ScriptedDesktop desktop;
    ScriptedHost host{desktop, *manager};
    QVEGraphDisplay& display = *host.display;
    Ref<QVXPoint> point = makeRef<QVXPoint>(QVPoint{-60, 0});
    Ref<QVXRect> rect = makeRef<QVXRect>(QVRect{-70, 10, -50, -10});
};

} // namespace qv
