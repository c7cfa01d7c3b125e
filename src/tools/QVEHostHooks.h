#pragma once

#include "platform/Types.h"

/// The host hooks: operations to which the library gives no meaning. A host calls them on a tool manager, which hands
/// them to its base tool. Each row has a result type, a name, and how many 32-bit arguments the hook takes.
#define QVE_HOST_HOOKS(HOOK)                                                                                           \
    HOOK(LONG, postHookB, 1)                                                                                           \
    HOOK(LONG, postHookC, 1)                                                                                           \
    HOOK(void, postHookD, 4)                                                                                           \
    HOOK(LONG, preHookE, 2)                                                                                            \
    HOOK(void, postHookE, 1)                                                                                           \
    HOOK(LONG, preHookF, 5)                                                                                            \
    HOOK(void, postHookF, 5)                                                                                           \
    HOOK(LONG, preHookG, 5)                                                                                            \
    HOOK(LONG, postHookG, 5)                                                                                           \
    HOOK(LONG, preHookH, 2)                                                                                            \
    HOOK(LONG, postHookH, 6)                                                                                           \
    HOOK(LONG, preHookI, 1)                                                                                            \
    HOOK(LONG, postHookI, 1)                                                                                           \
    HOOK(LONG, preHookJ, 2)                                                                                            \
    HOOK(LONG, postHookJ, 4)                                                                                           \
    HOOK(void, postHookK, 3)                                                                                           \
    HOOK(void, postHookL, 1)

/// A hook's arguments, each written by `EACH`.
#define QVE_HOOK_LIST_1(EACH) EACH(a)
#define QVE_HOOK_LIST_2(EACH) QVE_HOOK_LIST_1(EACH), EACH(b)
#define QVE_HOOK_LIST_3(EACH) QVE_HOOK_LIST_2(EACH), EACH(c)
#define QVE_HOOK_LIST_4(EACH) QVE_HOOK_LIST_3(EACH), EACH(d)
#define QVE_HOOK_LIST_5(EACH) QVE_HOOK_LIST_4(EACH), EACH(e)
#define QVE_HOOK_LIST_6(EACH) QVE_HOOK_LIST_5(EACH), EACH(f)
#define QVE_HOOK_PARAMETER(name) [[maybe_unused]] LONG name
#define QVE_HOOK_ARGUMENT(name) name

/// Declares a hook as a virtual member.
#define QVE_DECLARE_HOOK(Result, name, count) virtual Result name(QVE_HOOK_LIST_##count(QVE_HOOK_PARAMETER));
