// The display's exports: the graph drawn off the screen, through the views that draw it on the screen, into bitmap,
// JPEG and metafile files, an image map and the clipboard.

#include "display/QVEGraphDisplay.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEImageMap.h"
#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/JpegFile.h"
#include "platform/RasterDC.h"
#include "platform/metafile/MetafileDC.h"
#include "platform/pictures/Clipboard.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace qv {
namespace {

/// What the export picks for a size of its own.
constexpr int kMinimumSide = 10;
constexpr int kLargestWidth = 1920;
constexpr int kLargestHeight = 1440;
/// What a caller may ask for: a side of at most 32767 pixels, and at most 128 million pixels in all.
constexpr int kMaximumSide = 32767;
// The product bounds the total as well as the sides: 2^27 is 134,217,728, so a picture of the full
// width of 32767 may be at most 4096 pixels high.
constexpr std::int64_t kMaximumPixels = std::int64_t{1} << 27;

constexpr StringView kLibraryName = u"Quorvane Software";
constexpr StringView kClipboardTitle = u"Clipboard";
constexpr std::size_t kLongestDescription = 197;
// For example, 70000 bytes go out as two writes of 32768 and a last one of 4464.
constexpr std::size_t kLargestWrite = 32768;

/// An empty rectangle counts as one unit wide and high.
double worldWidth(const QVRect& rect) {
    // The floor of 1 keeps the divisions by these lengths in fitted, exportSize and
    // exportTransform away from zero.
    return std::max<double>(1, rect.width());
}
double worldHeight(const QVRect& rect) {
    return std::max<double>(1, rect.height());
}

/// Pixels of a world length; a product a rounding error short of a whole number counts as that number.
LONG pixelsOf(double length, double zoom) {
    // Without the small addition, truncation would lose a pixel: 100 * 0.29 comes out just under
    // 29 in floating point and would give 28.
    return truncateToLong(length * zoom + 1e-6);
}

bool isPossibleSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaximumSide && height <= kMaximumSide &&
           std::int64_t{width} * height <= kMaximumPixels;
}

/// Device origin (0, 0) and extent (width, −height); world origin the top-left corner and extent the size of the
/// rectangle, which so fills the picture.
QVTransform exportTransform(const QVRect& rect, int width, int height) {
    // World y grows upward and device y downward, hence the negative device height. With left 0,
    // top 100, a world size of 200 × 100 and a picture of 400 × 200, world (0, 100) maps to (0, 0)
    // and world (200, 0) to (400, 200). The axes scale independently, so a rectangle of other
    // proportions is distorted.
    return QVTransform({static_cast<double>(rect.left), static_cast<double>(rect.top)},
                       {worldWidth(rect), worldHeight(rect)}, {0, 0},
                       {static_cast<double>(width), -static_cast<double>(height)});
}

/// The extent grown or narrowed around its centre to the proportions of the picture.
QVRect fitted(const QVRect& extent, int width, int height) {
    // The smaller ratio lets both directions fit. An extent 100 wide and 50 high in a 400 × 400
    // picture gives min(4, 8) = 4, so the result is 100 × 100 units and the spare height is shared
    // above and below.
    const double zoom = std::min(width / worldWidth(extent), height / worldHeight(extent));
    const LONG fittedWidth = truncateToLong(width / zoom);
    const LONG fittedHeight = truncateToLong(height / zoom);
    const QVPoint center = extent.center();
    // Saturating arithmetic pins edges near the limits of LONG instead of letting them overflow.
    // The far edges are counted from the near ones with the full length, so an odd width of 101
    // keeps all its units: 50 to the left of the centre and 51 to the right.
    const LONG left = saturatedDifference(center.x, fittedWidth / 2);
    const LONG top = saturatedSum(center.y, fittedHeight / 2);
    return {left, top, saturatedSum(left, fittedWidth), saturatedDifference(top, fittedHeight)};
}

/// The file is replaced in pieces, so that no single write grows too large.
bool writeFile(StringView fileName, std::string_view bytes) {
    if (fileName.empty())
        return false;
    FileReplacement file(toPath(fileName));
    for (std::size_t offset = 0; offset < bytes.size(); offset += kLargestWrite)
        file.write(bytes.substr(offset, kLargestWrite));
    return file.commit();
}

/// The image's name as the HTML refers to it: the file's name without its folder.
String imageName(StringView fileName) {
    return fromPath(toPath(fileName).filename());
}

} // namespace

// Both width and height are overwritten, whatever they held. Callers therefore lose a side they
// did give when the other one is 0.
void QVEGraphDisplay::exportSize(const QVRect& worldRect, int& width, int& height, double zoom) const {
    if (zoom == 0)
        zoom = zoomLevel();
    const double worldW = worldWidth(worldRect);
    const double worldH = worldHeight(worldRect);
    const LONG askedWidth = pixelsOf(worldW, zoom);
    const LONG askedHeight = pixelsOf(worldH, zoom);
    // A rectangle of 4000 × 1000 units at zoom 1 asks for 4000 × 1000 pixels; the zoom drops to
    // min(0.48, 1.44) = 0.48 and the picture becomes 1920 × 480.
    if (askedWidth > kLargestWidth || askedHeight > kLargestHeight)
        zoom = std::min(kLargestWidth / worldW, kLargestHeight / worldH);
    // The test looks at the size first asked for, not at the one the step above leads to. For
    // 10000 × 5 units at zoom 1 both steps run and this one wins with a zoom of 2; the clamps
    // below then turn 20000 × 10 into 1920 × 10.
    if (std::min(askedWidth, askedHeight) < kMinimumSide)
        zoom = kMinimumSide / std::min(worldW, worldH);
    // Either step may break the other's limit, for a very long and thin rectangle; the limits hold.
    width = std::clamp<LONG>(pixelsOf(worldW, zoom), kMinimumSide, kLargestWidth);
    height = std::clamp<LONG>(pixelsOf(worldH, zoom), kMinimumSide, kLargestHeight);
}

// A refused call, without a graph or with an impossible size, leaves the bitmap empty and the
// caller's transform untouched.
void QVEGraphDisplay::renderToBitmap(CBitmap& bitmap, int width, int height, const QVRect* worldRect,
                                     bool selectionOnly, QVTransform* transform, QVEGraph* graph) {
    bitmap = CBitmap();
    graph = graph ? graph : m_pGraph.get();
    if (!graph || !isPossibleSize(width, height))
        return;
    // Holds the graph for the whole drawing, since the display itself has only a weak reference to
    // it.
    const Ref<QVEGraph> keepAlive = graph;
    bitmap = CBitmap(width, height);
    // Without a rectangle the whole graph's bounds are fitted, also with selectionOnly. The export
    // methods pass the selection's bounds themselves, worked out by exportRect.
    const QVRect rect = worldRect ? *worldRect : fitted(graph->bounds(), width, height);
    const QVTransform used = exportTransform(rect, width, height);
    if (transform)
        *transform = used;
    RasterDC dc(bitmap);
    drawExport(*graph, dc, used, QVEDrawTarget::Bitmap, selectionOnly);
}

// The shared last step of bitmap and metafile exports. The graph carries its device scale as
// state, so it is set for the export before drawing and must be put back afterwards, or the window
// would go on with the export's scale.
void QVEGraphDisplay::drawExport(QVEGraph& graph, CDC& dc, const QVTransform& transform, QVEDrawTarget target,
                                 bool selectionOnly) {
    const double zoom = transform.horizontalScale();
    // Written as a negation so that a NaN is caught too. Returning here comes before the graph's
    // scale is changed, so there is nothing to restore.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    // World units per pixel, the inverse of the zoom: at 4 pixels per unit the scale is 0.25. It
    // follows the horizontal direction, even if the picture is stretched differently in height.
    graph.deviceScale(1 / zoom);
    QVEDrawInfo drawInfo(this, dc, transform, *drawingLayerInfo(), dc.bounds(), target);
    if (selectionOnly)
        graph.drawSelection(drawInfo);
    else
        graph.draw(drawInfo);
    preparedGraph(&graph); // back to the scale of the screen
}

// An empty answer has one meaning, that selectionOnly found nothing selected, and callers report
// it as such.
std::optional<QVRect> QVEGraphDisplay::exportRect(QVEGraph& graph, const QVRect* worldRect, bool selectionOnly) const {
    // Tested before the caller's rectangle is considered, so a given rectangle does not make an
    // export without a selection succeed.
    if (selectionOnly && !graph.hasSelectedObjects(QVDepth::Nested))
        return std::nullopt;
    if (worldRect)
        return *worldRect;
    return selectionOnly ? graph.selectionBounds({}, QVDepth::Nested).inflated(1) : graph.bounds();
}

// The common part of saveAsBitmap and saveAsJPEG: it settles graph, rectangle and size in that
// order, as each depends on the one before, then draws and converts. The variant holds either the
// finished picture or the reason to hand back to the caller.
std::variant<Dib, QVEExportResult> QVEGraphDisplay::exportDib(QVEGraph* graph, int width, int height,
                                                              bool selectionOnly, const QVRect* worldRect, double zoom,
                                                              int bitsPerPixel, DibCompression compression,
                                                              QVTransform* transform) {
    const Ref<QVEGraph> shown = graph ? graph : m_pGraph.get();
    if (!shown)
        return QVEExportResult::NoPicture;
    const std::optional<QVRect> rect = exportRect(*shown, worldRect, selectionOnly);
    if (!rect)
        return QVEExportResult::NothingSelected;
    if (width == 0 || height == 0)
        exportSize(*rect, width, height, zoom);
    CBitmap bitmap;
    // The rectangle is passed even when it was derived, so renderToBitmap stretches exactly this
    // one over the picture and does not fit the graph's bounds again.
    renderToBitmap(bitmap, width, height, &*rect, selectionOnly, transform, shown.get());
    std::optional<Dib> dib = makeDib(bitmap, bitsPerPixel, compression);
    if (!dib)
        return QVEExportResult::NoPicture;
    return std::move(*dib);
}

QVEExportResult QVEGraphDisplay::saveAsBitmap(StringView fileName, int width, int height, bool selectionOnly,
                                              const QVRect* worldRect, short bitsPerPixel, DibCompression compression,
                                              QVEGraph* graph, double zoom) {
    const WaitCursor wait;
    const auto dib =
        exportDib(graph, width, height, selectionOnly, worldRect, zoom, bitsPerPixel, compression, nullptr);
    if (const auto* failure = std::get_if<QVEExportResult>(&dib))
        return *failure;
    return writeFile(fileName, bitmapFile(std::get<Dib>(dib))) ? QVEExportResult::Written : QVEExportResult::NotWritten;
}

QVEExportResult QVEGraphDisplay::saveAsJPEG(StringView fileName, int width, int height, bool selectionOnly,
                                            const QVRect* worldRect, short quality, QVTransform* transform,
                                            QVEGraph* graph, double zoom) {
    const WaitCursor wait;
    const auto dib =
        exportDib(graph, width, height, selectionOnly, worldRect, zoom, 24, DibCompression::Rgb, transform);
    if (const auto* failure = std::get_if<QVEExportResult>(&dib))
        return *failure;
    // Out-of-range qualities are pulled in rather than refused: 150 counts as 100 and -5 as 0.
    const std::optional<std::string> file = jpegFile(std::get<Dib>(dib), std::clamp<int>(quality, 0, 100));
    return file && writeFile(fileName, *file) ? QVEExportResult::Written : QVEExportResult::NotWritten;
}

QVEExportResult QVEGraphDisplay::saveImageMap(StringView fileName, String& html, int width, int height,
                                              bool selectionOnly, const QVRect* worldRect, short quality,
                                              StringView imageAttributes, StringView mapAttributes,
                                              StringView areaAttributes, bool completeUrl, QVEGraph* graph,
                                              double zoom) {
    const Ref<QVEGraph> shown = graph ? graph : m_pGraph.get();
    QVTransform transform;
    // The transform that drew the JPEG is kept for buildAreas, so the areas land on the drawn
    // objects even when the size was derived inside the export. If the export fails, html is left
    // alone.
    const QVEExportResult result =
        saveAsJPEG(fileName, width, height, selectionOnly, worldRect, quality, &transform, shown.get(), zoom);
    if (result != QVEExportResult::Written)
        return result;

    const WaitCursor wait;
    String areas;
    buildAreas(*shown, transform, *drawingLayerInfo(), areas, areaAttributes, completeUrl);
    if (areas.empty()) {
        html += u"<img src=\"";
    } else {
        // One generated name goes into both the map element and the image's usemap, which is what
        // ties them together.
        const String mapName = newMapName();
        html = u"<map name=\"" + mapName + u'"';
        if (!mapAttributes.empty()) {
            html += u' ';
            html += mapAttributes;
        }
        html += u">\r\n" + areas + u"</map>\r\n<img usemap=\"#" + mapName + u"\" src=\"";
    }
    html += htmlEscaped(imageName(fileName)) + u'"';
    if (!imageAttributes.empty()) {
        html += u' ';
        html += imageAttributes;
    }
    html += u">\r\n";
    return QVEExportResult::Written;
}

// Leaving out the background is purely a matter of the draw target; the mapping and the drawing
// path are the same as for a bitmap.
HENHMETAFILE QVEGraphDisplay::exportMetafile(QVEGraph& graph, SIZE size, const QVRect& rect, bool selectionOnly,
                                             bool noBackground, StringView description) {
    MetafileDC dc({0, 0, size.cx, size.cy}, kLibraryName, description);
    drawExport(graph, dc, exportTransform(rect, size.cx, size.cy),
               noBackground ? QVEDrawTarget::MetafileWithoutBackground : QVEDrawTarget::Metafile, selectionOnly);
    return dc.close();
}

QVEExportResult QVEGraphDisplay::saveAsEnhMetafile(StringView fileName, int width, int height, bool selectionOnly,
                                                   bool noBackground, const QVRect* worldRect, StringView description,
                                                   QVEGraph* graph, double zoom) {
    const WaitCursor wait;
    const Ref<QVEGraph> shown = graph ? graph : m_pGraph.get();
    if (!shown)
        return QVEExportResult::NoPicture;
    std::optional<QVRect> rect = exportRect(*shown, worldRect, selectionOnly);
    if (!rect)
        return QVEExportResult::NothingSelected;
    // A caller's rectangle gets a margin here, before the size is derived from it. A selection's
    // bounds already got theirs in exportRect.
    if (worldRect)
        rect->inflate(1);
    if (width == 0 || height == 0)
        exportSize(*rect, width, height, zoom);
    // Bitmaps have this check in renderToBitmap, which metafiles do not pass through. It concerns
    // sizes given by the caller, negative ones included; those from exportSize lie within the
    // limits.
    if (!isPossibleSize(width, height))
        return QVEExportResult::NoPicture;
    const HENHMETAFILE metafile = exportMetafile(*shown, {width, height}, *rect, selectionOnly, noBackground,
                                                 description.substr(0, kLongestDescription));
    return metafile && writeFile(fileName, metafile->bytes()) ? QVEExportResult::Written : QVEExportResult::NotWritten;
}

QVEClipboardResult QVEGraphDisplay::copyToClipboard(int width, int height, bool selectionOnly, const QVRect* worldRect,
                                                    bool asMetafile, bool noBackground) {
    const WaitCursor wait;
    const Ref<QVEGraph> shown = m_pGraph.get();
    if (!shown)
        return QVEClipboardResult::NotCopied;
    std::optional<QVRect> rect = exportRect(*shown, worldRect, selectionOnly);
    if (!rect)
        return QVEClipboardResult::NotCopied;
    if (worldRect && asMetafile)
        rect->inflate(1);
    // A zoom of 0 makes exportSize use the display's own zoom.
    if (width == 0 || height == 0)
        exportSize(*rect, width, height, 0);
    if (!isPossibleSize(width, height))
        return QVEClipboardResult::NotCopied;

    HBITMAP bitmap;
    HENHMETAFILE metafile;
    if (asMetafile) {
        metafile = exportMetafile(*shown, {width, height}, *rect, selectionOnly, noBackground, kClipboardTitle);
        if (!metafile)
            return QVEClipboardResult::MetafileFailed;
    } else {
        CBitmap picture;
        renderToBitmap(picture, width, height, &*rect, selectionOnly, nullptr, shown.get());
        bitmap = std::make_shared<const CBitmap>(std::move(picture));
    }
    // The clipboard is opened only once the picture exists, so a failed metafile leaves its
    // contents as they were and other programs are not kept waiting while the graph is drawn.
    const OpenClipboard opened;
    Clipboard* clipboard = opened.clipboard();
    if (!clipboard)
        return QVEClipboardResult::NotCopied;
    // Old contents go before the new picture is set, so no other format from an earlier copy stays
    // beside it.
    clipboard->empty();
    if (metafile)
        clipboard->setMetafile(std::move(metafile));
    else
        clipboard->setBitmap(std::move(bitmap));
    return QVEClipboardResult::Copied;
}

} // namespace qv
