#pragma once

#include "platform/com/TypeLibrary.h"
#include "toolkit/util/automation/AutomationWrapper.h"

namespace qv {

/// Enrols a wrapper class with the owner class that it serves, and its interface in the type library. Meant to be a
/// static object, which `QV_WRAPPER` defines.
class WrapperClass : public InterfaceEntry {
public:
    /// What only code that knows the two classes can do.
    struct Operations {
        std::unique_ptr<AutomationWrapper> (*makeWrapper)();
        void* (*servedPartOf)(QVCounted& owner);
        /// C++ compares two classes at run time only in matching a handler, so this pair tells whether one served
        /// class derives from another.
        void (*throwServedPointer)();
        bool (*catchesServedPointer)(void (*thrower)());
    };
    template <class Wrapper, class Served>
    struct OperationsFor;

    /// The wrapper answers a `secondIID` as it does that of its interface.
    WrapperClass(const char* name, const char* base, std::span<const RowDescription> rows, const Operations& operations,
                 const char16_t* errorSource, std::optional<IID> secondIID = std::nullopt);
    ~WrapperClass();

    /// The classes that serve an object, the most derived first. Worked out once for each dynamic type.
    static std::span<const WrapperClass* const> serving(QVCounted& owner);

    bool answers(const IID& asked) const { return asked == iid() || asked == m_secondIID; }
    /// Whether its interface is that one, or derives from it.
    bool extends(const IID& asked) const;
    const char16_t* errorSource() const { return m_pErrorSource; }

    std::unique_ptr<AutomationWrapper> makeWrapper() const { return m_operations.makeWrapper(); }
    /// Null when the object is not of the served class.
    void* servedPartOf(QVCounted& owner) const { return m_operations.servedPartOf(owner); }

private:
    bool isMoreDerivedThan(const WrapperClass& other) const;
    static std::vector<const WrapperClass*> findServing(QVCounted& owner);

    Operations m_operations;
    const char16_t* m_pErrorSource;
    std::optional<IID> m_secondIID;
};

template <class Wrapper, class Served>
struct WrapperClass::OperationsFor {
    static std::unique_ptr<AutomationWrapper> make() { return std::unique_ptr<AutomationWrapper>(new Wrapper); }
    static void* servedPartOf(QVCounted& owner) { return dynamic_cast<Served*>(&owner); }

    // NOLINTBEGIN(misc-throw-by-value-catch-by-reference)
    static void throwPointer() { throw static_cast<Served*>(nullptr); }
    static bool catchesPointer(void (*thrower)()) {
        try {
            thrower();
        } catch (const Served*) {
            return true;
        } catch (const void*) {
            return false;
        }
        return false;
    }
    // NOLINTEND(misc-throw-by-value-catch-by-reference)

    static constexpr Operations kValue{&make, &servedPartOf, &throwPointer, &catchesPointer};
};

} // namespace qv
