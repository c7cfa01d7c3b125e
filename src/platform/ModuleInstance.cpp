/*
 * Keeps a linked list of module instances that runs through the instances themselves, behind one
 * global head. Joining puts an instance at the front, and a lookup asks from there on until an
 * answer is not empty.
 */
#include "platform/ModuleInstance.h"

#include "platform/Module.h"

#include <utility>

namespace qv {
namespace {

/// A plain pointer, so that static instances may come and go in any order.
ModuleInstance* pFirstInChain = nullptr;

} // namespace

std::filesystem::path ModuleInstance::fileName() const {
    return Module::fileContaining(this);
}

void ModuleInstance::joinResourceChain() {
    // Leaving first keeps an instance from being linked twice, which could close the chain into a
    // ring; one that joins again moves to the front.
    leaveResourceChain();
    m_pNextInChain = std::exchange(pFirstInChain, this);
}

void ModuleInstance::leaveResourceChain() {
    // Walks the links rather than the instances, so removing the head is no special case.
    for (ModuleInstance** link = &pFirstInChain; *link; link = &(*link)->m_pNextInChain) {
        if (*link == this) {
            *link = std::exchange(m_pNextInChain, nullptr);
            return;
        }
    }
}

template <class Query>
auto ModuleInstance::firstAnswer(Query query) {
    // `decltype` does not evaluate the query, so the head may be null here.
    decltype(query(*pFirstInChain)) answer;
    for (const ModuleInstance* module = pFirstInChain; module && answer.empty(); module = module->m_pNextInChain)
        answer = query(*module);
    return answer;
}

std::string_view ModuleInstance::findResource(ResourceType type, WORD id) {
    return firstAnswer([=](const ModuleInstance& module) { return module.resource(type, id); });
}

StringView ModuleInstance::findString(UINT id) {
    return firstAnswer([=](const ModuleInstance& module) { return module.string(id); });
}

} // namespace qv
