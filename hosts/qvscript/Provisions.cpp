#include "qvscript/Provisions.h"

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/resources/AutomationFonts.h"
#include "qvscript/Interpreter.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

void provide(Interpreter& interpreter) {
    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVLayoutStyle::Hierarchical);
    interpreter.expose("factory", factory->pInterface());
    interpreter.expose("graphManager", manager->pInterface());
    const auto display = makeRef<QVEGraphDisplay>(nullptr);
    manager->attachReceiver(display);
    interpreter.expose("display", display->pInterface());
    interpreter.expose("cutCopyPasteControl", makeRef<QVCutCopyPasteControl>()->pInterface());
    interpreter.expose("connectorList", makeRef<QVConnectorDList>()->pInterface());
    interpreter.expose("font", fontDispFromLogFont(logFontFromFontDisp(nullptr)));
}

} // namespace qv
