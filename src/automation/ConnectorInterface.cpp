/*
 * Expands the connector's rows into its wrapper class, with the includes supplying the types that
 * the rows name.
 */
#include "automation/ConnectorInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEGraph.h"
#include "views/QVEConnectorView.h"

namespace qv {

QV_WRAPPER(AWQVEConnector, QVConnector, kEditorErrorSource);

} // namespace qv
