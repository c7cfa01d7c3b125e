#pragma once

#include "platform/String.h"
#include "platform/Types.h"
#include "toolkit/util/QVCounted.h"

#include <map>
#include <utility>

namespace qv {

class QVEDisplayPreferences;

/// Which layers of a graph are drawn and can be hit, and from what size down objects are drawn simplified.
/// A setter that changes a value has the displays of the owning preferences repainted.
class QVEDrawingLayerInfo : public QVCounted {
public:
    /// Every layer is on.
    QVEDrawingLayerInfo() = default;
    QVEDrawingLayerInfo(const QVEDrawingLayerInfo& other) : QVCounted(other), m_settings(other.m_settings) {}
    /// Copies the switches, the colour and the thresholds, and repaints nothing.
    QVEDrawingLayerInfo& operator=(const QVEDrawingLayerInfo& other) {
        if (this == &other)
            return *this;
        m_settings = other.m_settings;
        return *this;
    }

    bool showPorts() const { return m_settings.showPorts; }
    void showPorts(bool on) { change(m_settings.showPorts, on); }
    bool showConnectors() const { return m_settings.showConnectors; }
    void showConnectors(bool on) { change(m_settings.showConnectors, on); }
    /// Off: the background is white, whatever colour the graph has.
    bool showBackground() const { return m_settings.showBackground; }
    void showBackground(bool on) { change(m_settings.showBackground, on); }
    /// The leader lines from selected labels to their owners, and their colour.
    bool showBounds() const { return m_settings.showBounds; }
    void showBounds(bool on) { change(m_settings.showBounds, on); }
    COLORREF boundsColor() const { return m_settings.boundsColor; }
    void boundsColor(COLORREF color) { change(m_settings.boundsColor, color); }
    /// The grid is drawn only while the graph view's own `showGrid` is on as well.
    bool showGridLayer() const { return m_settings.showGridLayer; }
    void showGridLayer(bool on) { change(m_settings.showGridLayer, on); }
    bool showNodes() const { return m_settings.showNodes; }
    void showNodes(bool on) { change(m_settings.showNodes, on); }
    bool showEdges() const { return m_settings.showEdges; }
    void showEdges(bool on) { change(m_settings.showEdges, on); }
    bool showGraphLabels() const { return m_settings.showGraphLabels; }
    void showGraphLabels(bool on) { change(m_settings.showGraphLabels, on); }
    bool showNodeLabels() const { return m_settings.showNodeLabels; }
    void showNodeLabels(bool on) { change(m_settings.showNodeLabels, on); }
    bool showEdgeLabels() const { return m_settings.showEdgeLabels; }
    void showEdgeLabels(bool on) { change(m_settings.showEdgeLabels, on); }
    bool showIntergraphEdges() const { return m_settings.showIntergraphEdges; }
    void showIntergraphEdges(bool on) { change(m_settings.showIntergraphEdges, on); }
    bool showIntergraphEdgeLabels() const { return m_settings.showIntergraphEdgeLabels; }
    void showIntergraphEdgeLabels(bool on) { change(m_settings.showIntergraphEdgeLabels, on); }
    bool showVisualCues() const { return m_settings.showVisualCues; }
    void showVisualCues(bool on) { change(m_settings.showVisualCues, on); }

    /// A node, label or connector no more than half this many pixels wide or high is drawn simplified.
    LONG nodeLowResolutionDeviceThreshold() const { return m_settings.nodeLowResolutionDeviceThreshold; }
    void nodeLowResolutionDeviceThreshold(LONG pixels) { change(m_settings.nodeLowResolutionDeviceThreshold, pixels); }
    /// An edge shorter than this many pixels is left out, except in print.
    LONG edgeLowResolutionDeviceThreshold() const { return m_settings.edgeLowResolutionDeviceThreshold; }
    void edgeLowResolutionDeviceThreshold(LONG pixels) { change(m_settings.edgeLowResolutionDeviceThreshold, pixels); }
    /// An edge no longer than this many pixels has no arrowhead.
    LONG arrowHeadLowResolutionDeviceThreshold() const { return m_settings.arrowHeadLowResolutionDeviceThreshold; }
    void arrowHeadLowResolutionDeviceThreshold(LONG pixels) {
        change(m_settings.arrowHeadLowResolutionDeviceThreshold, pixels);
    }

    /// 0 at rest; a display counts it up while it blinks the selection.
    LONG blinkCount() const { return m_blinkCount; }
    void blinkCount(LONG count) { m_blinkCount = count; }
    /// Whether the blink is in a phase in which selected objects do not show.
    bool blinkHidesSelection() const { return m_blinkCount != 0 && m_blinkCount % 2 != 1; }

    /// Texts that a host keeps with the switches. The library neither reads nor writes them, and nothing copies them.
    std::map<String, String>& hostStrings() { return m_hostStrings; }
    const std::map<String, String>& hostStrings() const { return m_hostStrings; }

    /// The owner, which clears this link when it lets go.
    QVEDisplayPreferences* displayPreferences() const { return m_pDisplayPreferences; }
    void displayPreferences(QVEDisplayPreferences* preferences) { m_pDisplayPreferences = preferences; }

private:
    struct Settings {
        bool showPorts = true;
        bool showConnectors = true;
        bool showBackground = true;
        bool showBounds = true;
        COLORREF boundsColor = 0x646464;
        bool showGridLayer = true;
        bool showNodes = true;
        bool showEdges = true;
        bool showGraphLabels = true;
        bool showNodeLabels = true;
        bool showEdgeLabels = true;
        bool showIntergraphEdges = true;
        bool showIntergraphEdgeLabels = true;
        bool showVisualCues = true;
        LONG nodeLowResolutionDeviceThreshold = 3;
        LONG edgeLowResolutionDeviceThreshold = 2;
        LONG arrowHeadLowResolutionDeviceThreshold = 10;
    };

    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            repaintDisplays();
    }
    void repaintDisplays() const;

    Settings m_settings;
    std::map<String, String> m_hostStrings;
    LONG m_blinkCount = 0;
    QVEDisplayPreferences* m_pDisplayPreferences = nullptr;
};

} // namespace qv
