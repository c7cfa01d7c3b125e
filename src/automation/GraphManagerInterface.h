#pragma once

// The least that a client needs of a graph manager: its graphs, running a command, its file and its printing options.

#include "automation/BaseLevels.h"
#include "automation/FactoryInterface.h"
#include "automation/PrintHelperInterface.h"
#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/util/QVFile.h"

namespace qv {

QV_DECLARE_INTERFACE(QVGraphManager, QVEGraphManager);

// clang-format off

/// The editor's graph manager. `execute` leaves the client its reference to the command, and fails with the reason
/// when a built-in command was refused. `save` and `load` answer what became of the file, 0 when all went well.
#define QV_ROWS_QVGraphManager(ROW) \
    ROW(Get, QVEGraph*, currentGraph) \
    ROW(Function, QVEGraph*, newGraph, (QVELayoutStyle style), self.newGraph(style)) \
    ROW(Method, execute, (QVECommand& command), executeCommand(self, command)) \
    ROW(Function, QVFileResult, save, (const String& fileName), self.save(fileName)) \
    ROW(Function, QVFileResult, load, (const String& fileName), self.load(fileName)) \
    ROW(Get, QVEPrintHelper*, printHelper)
QV_INTERFACE(QVGraphManager, QVBGraphManager);

// clang-format on

} // namespace qv
