#pragma once

// How the preprocessor reads a list of rows. Rows.h tells how to write one.
//
// A list is expanded once for each PASS. Every kind of row first comes down to one of three forms, and each pass has a
// macro for each form:
//
//     PASS_SLOT(slot, kind, count, Result, (parameters), (expression))
//     PASS_SECOND(slot, earlierSlot, count)
//     PASS_RESERVED(number)
//
// `count` is the number of parameters in the table, where the result is one of them.

// clang-format off

// The kinds of row.

#define QV_ROW_Get(PASS, Type, name, ...) \
    PASS##_SLOT(get_##name, PropertyGet, 1, Type, (), QV_PP_EXPRESSION_OR(self.name(), __VA_ARGS__))
#define QV_ROW_PutNamed(PASS, name, parameter, ...) \
    PASS##_SLOT(put_##name, PropertyPut, 1, void, parameter, (__VA_ARGS__))
#define QV_ROW_Put(PASS, Type, name, ...) \
    QV_ROW_PutNamed(PASS, name, (PropertyInput<Type> value), QV_PP_EXPRESSION_OR(self.name(value), __VA_ARGS__))
#define QV_ROW_GetPut(PASS, Type, name, ...) \
    QV_ROW_Get(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__)()) \
    QV_ROW_Put(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__)(value))
#define QV_ROW_PutGet(PASS, Type, name, ...) \
    QV_ROW_Put(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__)(value)) \
    QV_ROW_Get(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__)())
#define QV_ROW_Field(PASS, Type, name, ...) \
    QV_ROW_Get(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__)) \
    QV_ROW_Put(PASS, Type, name, self.QV_PP_NAME_OR(name, __VA_ARGS__) = value)
#define QV_ROW_Method(PASS, name, parameters, ...) \
    PASS##_SLOT(name, Method, QV_PP_COUNT_REST(_ QV_PP_MORE parameters), void, parameters, (__VA_ARGS__))
#define QV_ROW_Function(PASS, Type, name, parameters, ...) \
    PASS##_SLOT(name, Method, QV_PP_COUNT_REST(_, result QV_PP_MORE parameters), Type, parameters, (__VA_ARGS__))
#define QV_ROW_SecondName(PASS, slot, earlierSlot, count) PASS##_SECOND(slot, earlierSlot, count)
#define QV_ROW_Reserved(PASS, ...) QV_PP_FOR_EACH(PASS##_RESERVED, __VA_ARGS__)

// The enumerators that number the rows.

#define QV_AS_POSITION(kind, ...) QV_ROW_##kind(QV_POSITION, __VA_ARGS__)
#define QV_POSITION_SLOT(slot, ...) slot,
#define QV_POSITION_SECOND(slot, ...) slot,
#define QV_POSITION_RESERVED(number) reserved##number,

// The signatures, in the types of the list.

#define QV_AS_SIGNATURE(kind, ...) QV_ROW_##kind(QV_SIGNATURE, __VA_ARGS__)
#define QV_SIGNATURE_SLOT(slot, kind, count, Result, parameters, expression) using slot = Result parameters;
#define QV_SIGNATURE_SECOND(slot, earlierSlot, count) using slot = earlierSlot;
#define QV_SIGNATURE_RESERVED(number) \
    static_assert(static_cast<int>(Row::reserved##number) == (number), "row " #number " is out of place");

// The virtual functions of the interface.

#define QV_AS_DECLARATION(kind, ...) QV_ROW_##kind(QV_DECLARATION, __VA_ARGS__)
#define QV_DECLARATION_SLOT(slot, kind, count, ...) virtual QV_SLOT_HEAD(slot, count) = 0;
#define QV_DECLARATION_SECOND(slot, earlierSlot, count) virtual QV_SLOT_HEAD(slot, count) = 0;
#define QV_DECLARATION_RESERVED(number) virtual HRESULT reserved##number() { return E_NOTIMPL; }

// Their overriders in the wrappers of derived interfaces.

#define QV_AS_PASSING_ON(kind, ...) QV_ROW_##kind(QV_PASSING_ON, __VA_ARGS__)
#define QV_PASSING_ON_SLOT(slot, kind, count, ...) \
    QV_SLOT_HEAD(slot, count) final { \
        return wrapperOf<Level>(this->AutomationWrapper::owner()).slot(QV_SLOT_ARGUMENTS(count)); \
    }
#define QV_PASSING_ON_SECOND(slot, earlierSlot, count) QV_PASSING_ON_SLOT(slot, , count)
#define QV_PASSING_ON_RESERVED(number)

// The expressions, as functions. They take the owner without its type, so that classes share the code that calls them.

#define QV_AS_BODY(kind, ...) QV_ROW_##kind(QV_BODY, __VA_ARGS__)
#define QV_BODY_SLOT(slot, kind, count, Result, parameters, expression) \
    static RowResult<Result>::Value serve_##slot(void* servedObject QV_PP_MORE parameters) { \
        [[maybe_unused]] auto& self = *static_cast<Rows::Served*>(servedObject); \
        return static_cast<RowResult<Result>::Value> expression; \
    }
#define QV_BODY_SECOND(slot, earlierSlot, count)
#define QV_BODY_RESERVED(number)

// The rows of the type information.

#define QV_AS_DESCRIPTION(kind, ...) QV_ROW_##kind(QV_DESCRIPTION, __VA_ARGS__)
#define QV_DESCRIPTION_SLOT(slot, kind, count, Result, parameters, expression) \
    describeRow(MemberKind::kind, #slot, #parameters, kSlot<&Level::slot>, detail::RowCall<Rows::slot>::required(), \
                detail::RowCall<Rows::slot>::kEnumerations),
#define QV_DESCRIPTION_SECOND(slot, earlierSlot, count) {.name = #slot, .firstName = #earlierSlot},
#define QV_DESCRIPTION_RESERVED(number) {},

// The overriders in the interface's own wrapper.

#define QV_AS_OVERRIDE(kind, ...) QV_ROW_##kind(QV_OVERRIDE, __VA_ARGS__)
#define QV_OVERRIDE_SLOT(slot, kind, count, Result, parameters, expression) \
    QV_SLOT_HEAD(slot, count) final { \
        return detail::RowCall<Rows::slot>::run(*this, #parameters, \
                                                &Bodies::serve_##slot QV_PP_MORE(QV_SLOT_ARGUMENTS(count))); \
    }
#define QV_OVERRIDE_SECOND(slot, earlierSlot, count) \
    QV_SLOT_HEAD(slot, count) final { return earlierSlot(QV_SLOT_ARGUMENTS(count)); }
#define QV_OVERRIDE_RESERVED(number)

// A slot's parameters are called a0, a1 and so on.

#define QV_SLOT_HEAD(slot, count) HRESULT slot(QV_PP_LIST(count, QV_SLOT_PARAMETER, slot))
#define QV_SLOT_ARGUMENTS(count) QV_PP_LIST(count, QV_SLOT_ARGUMENT, )
#define QV_SLOT_PARAMETER(slot, position) detail::SlotParameter<Rows::slot, position> a##position
#define QV_SLOT_ARGUMENT(slot, position) a##position

// Tools.

#define QV_PP_FIRST(first, ...) first
#define QV_PP_MORE(...) __VA_OPT__(,) __VA_ARGS__
#define QV_PP_NAME_OR(fallback, ...) QV_PP_FIRST(__VA_OPT__(__VA_ARGS__,) fallback)
#define QV_PP_EXPRESSION_OR(fallback, ...) QV_PP_FIRST(__VA_OPT__((__VA_ARGS__),) (fallback))

#define QV_PP_COUNT_REST(...) QV_PP_PICK_COUNT(__VA_ARGS__, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define QV_PP_PICK_COUNT(_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, count, ...) count

#define QV_PP_LIST(count, ITEM, data) QV_PP_LIST_##count(ITEM, data)
#define QV_PP_LIST_0(ITEM, data)
#define QV_PP_LIST_1(ITEM, data) ITEM(data, 0)
#define QV_PP_LIST_2(ITEM, data) QV_PP_LIST_1(ITEM, data), ITEM(data, 1)
#define QV_PP_LIST_3(ITEM, data) QV_PP_LIST_2(ITEM, data), ITEM(data, 2)
#define QV_PP_LIST_4(ITEM, data) QV_PP_LIST_3(ITEM, data), ITEM(data, 3)
#define QV_PP_LIST_5(ITEM, data) QV_PP_LIST_4(ITEM, data), ITEM(data, 4)
#define QV_PP_LIST_6(ITEM, data) QV_PP_LIST_5(ITEM, data), ITEM(data, 5)
#define QV_PP_LIST_7(ITEM, data) QV_PP_LIST_6(ITEM, data), ITEM(data, 6)
#define QV_PP_LIST_8(ITEM, data) QV_PP_LIST_7(ITEM, data), ITEM(data, 7)
#define QV_PP_LIST_9(ITEM, data) QV_PP_LIST_8(ITEM, data), ITEM(data, 8)
#define QV_PP_LIST_10(ITEM, data) QV_PP_LIST_9(ITEM, data), ITEM(data, 9)
#define QV_PP_LIST_11(ITEM, data) QV_PP_LIST_10(ITEM, data), ITEM(data, 10)
#define QV_PP_LIST_12(ITEM, data) QV_PP_LIST_11(ITEM, data), ITEM(data, 11)
#define QV_PP_LIST_13(ITEM, data) QV_PP_LIST_12(ITEM, data), ITEM(data, 12)
#define QV_PP_LIST_14(ITEM, data) QV_PP_LIST_13(ITEM, data), ITEM(data, 13)

// A macro cannot call itself, so each step leaves the next one for a further scan. There are scans for 40 items.
#define QV_PP_FOR_EACH(ITEM, ...) QV_PP_SCAN_3(QV_PP_STEP(ITEM, __VA_ARGS__))
#define QV_PP_STEP(ITEM, first, ...) ITEM(first) __VA_OPT__(QV_PP_NEXT_STEP QV_PP_PARENTHESES (ITEM, __VA_ARGS__))
#define QV_PP_NEXT_STEP() QV_PP_STEP
#define QV_PP_PARENTHESES ()
#define QV_PP_SCAN_3(...) QV_PP_SCAN_2(QV_PP_SCAN_2(QV_PP_SCAN_2(__VA_ARGS__)))
#define QV_PP_SCAN_2(...) QV_PP_SCAN_1(QV_PP_SCAN_1(QV_PP_SCAN_1(__VA_ARGS__)))
#define QV_PP_SCAN_1(...) QV_PP_SCAN_0(QV_PP_SCAN_0(QV_PP_SCAN_0(__VA_ARGS__)))
#define QV_PP_SCAN_0(...) __VA_ARGS__

// clang-format on
