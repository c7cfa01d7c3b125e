#pragma once

#include "platform/String.h"
#include "platform/Types.h"

namespace qv {

enum class ResourceType { Bitmap, Metafile, Icon };

/// Stands for one program or library, and hands out the resources that are compiled into it. A module keeps one as a
/// static object, of a derived class if it has resources.
///
/// The instances that have joined form the resource chain, through which any module finds the resources of the others.
class ModuleInstance {
public:
    ModuleInstance() = default;
    ModuleInstance(const ModuleInstance&) = delete;
    ModuleInstance& operator=(const ModuleInstance&) = delete;
    virtual ~ModuleInstance() { leaveResourceChain(); }

    /// The full path of the module's file; empty when the instance is no static object.
    std::filesystem::path fileName() const;

    /// The bytes of a picture, as a file of it would hold them. Both answer an empty view for an unknown id.
    virtual std::string_view resource(ResourceType /*type*/, WORD /*id*/) const { return {}; }
    virtual StringView string(UINT /*id*/) const { return {}; }

    /// Joining twice, or leaving without having joined, does no harm.
    void joinResourceChain();
    void leaveResourceChain();

    /// The first answer of the chain, whose newest member is asked first.
    static std::string_view findResource(ResourceType type, WORD id);
    static StringView findString(UINT id);

private:
    template <class Query>
    static auto firstAnswer(Query query);

    ModuleInstance* m_pNextInChain = nullptr;
};

} // namespace qv
