#include "automation/DataInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"

namespace qv {

QV_WRAPPER(AWQVEData, QVData, kEditorErrorSource);
/// A client may also ask for the interface by the name of the file's data manager, which every data manager of the
/// editor is.
QV_WRAPPER(AWQVEDataManager, QVDataManager, kEditorErrorSource, guidFromName("QVFileDataManager"));

} // namespace qv
