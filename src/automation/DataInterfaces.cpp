#include "automation/DataInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"

namespace qv {

QV_WRAPPER(AWQVEData, QVData, kEditorErrorSource);
/// A client may also ask for the interface under the name of the file's data manager, the one that the editor hands to
/// hosts.
QV_WRAPPER(AWQVEDataManager, QVDataManager, kEditorErrorSource, guidFromName("QVFileDataManager"));

} // namespace qv
