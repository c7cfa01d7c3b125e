#pragma once

namespace qv {

class Interpreter;

/// Gives a script what only a host can make, as global variables: `factory`, `graphManager` with a main graph,
/// `display`, a display of its graphs in no window, with its `preferences` and `rangeModel`, `clipboard`, a
/// cut-copy-paste control for the commands and tools that take one, `connectorList`, an empty list of connectors, and
/// `font`, the default font. The script holds the only references.
///
/// The display's export and tools, which no interface offers, are functions of the table `host`:
///
///     host.saveAsBitmap(file, width, height, selectionOnly, bitsPerPixel)    -> result, 0 when written
///     host.saveAsJPEG(file, width, height, selectionOnly, quality)           -> result
///     host.saveAsEnhMetafile(file, width, height, selectionOnly, description) -> result
///     host.saveImageMap(file, width, height, selectionOnly, quality)         -> result, HTML text
///     host.currentTool()  host.setCurrentTool(tool)  host.setDefaultTool(tool)
///     host.listen(handlers)                                                 hears the display's events; see
///                                                                           EventListener.h
///
/// All but the file may be left out: a width or height of 0 follows from the graph at zoom 1, a bitmap has 24 bits
/// per pixel and a JPEG file the quality 90.
void provide(Interpreter& interpreter);

} // namespace qv
