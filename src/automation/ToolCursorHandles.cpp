#include "automation/ToolCursorHandles.h"

#include <deque>
#include <mutex>

namespace qv {
namespace {

/// The numbers given so far, in both directions. Sets and numbers are never forgotten: a tool may keep either.
class HandleTable {
public:
    LONG handleOf(const CursorResources* resources) {
        if (!resources)
            return 0;
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_handles.find(resources); found != m_handles.end())
            return found->second;
        while (m_resources.contains(m_nextHandle))
            ++m_nextHandle;
        enter(m_nextHandle, resources);
        return m_nextHandle++;
    }

    const CursorResources* resourcesOf(LONG handle) {
        if (handle == 0)
            return nullptr;
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_resources.find(handle); found != m_resources.end())
            return found->second;
        const CursorResources* const placeholder = &m_placeholders.emplace_back();
        enter(handle, placeholder);
        return placeholder;
    }

private:
    void enter(LONG handle, const CursorResources* resources) {
        m_resources.emplace(handle, resources);
        m_handles.emplace(resources, handle);
    }

    std::mutex m_mutex;
    std::map<LONG, const CursorResources*> m_resources;
    std::map<const CursorResources*, LONG> m_handles;
    /// Stable places for the empty sets of numbers that a client made up.
    std::deque<CursorResources> m_placeholders;
    /// Given numbers start away from the small ones that a client is likely to make up.
    LONG m_nextHandle = 0x10000;
};

HandleTable& handleTable() {
    static HandleTable table;
    return table;
}

} // namespace

LONG ToolCursorHandles::handleOf(const CursorResources* resources) {
    return handleTable().handleOf(resources);
}

const CursorResources* ToolCursorHandles::resourcesOf(LONG handle) {
    return handleTable().resourcesOf(handle);
}

} // namespace qv
