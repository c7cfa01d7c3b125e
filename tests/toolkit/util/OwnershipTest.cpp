/*
 * Exercises reference counting and the list built on it: strong references destroy an object with
 * the last of them, weak ones turn null at that moment, and a list holds its objects strongly.
 * Item adds a destructor callback, through which tests act in the middle of a destruction.
 */
#include "toolkit/util/QVDList.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;

struct Item : QVObject {
    explicit Item(int itemValue = 0) : value(itemValue) {}
    ~Item() override {
        if (onDestroy)
            onDestroy();
    }

    int value;
    std::function<void()> onDestroy;
};

QVTypedDList<Item> listOf(std::initializer_list<int> values) {
    QVTypedDList<Item> list;
    for (const int value : values)
        list.add(makeRef<Item>(value));
    return list;
}

template <class Range>
std::vector<int> valuesOf(const Range& items) {
    std::vector<int> values;
    for (const Item* item : items)
        values.push_back(item->value);
    return values;
}

TEST(Ref, DestroysTheObjectWithItsLastReference) {
    Ref<Item> first = makeRef<Item>();
    const WeakRef<Item> watcher = first.get();
    Ref<QVObject> second = first;
    // Assigns the pointer that first already holds, so the count must stay 2.
    first = first.get();
    EXPECT_EQ(watcher->referenceCount(), 2u);
    first.reset();
    EXPECT_TRUE(watcher);
    second.reset();
    EXPECT_FALSE(watcher);
}

TEST(Ref, ADyingObjectMayBeHeldAgainAndIsNoLongerWatched) {
    Ref<Item> item = makeRef<Item>();
    const WeakRef<Item> watcher = item.get();
    int destroyed = 0;
    // The capture is a raw pointer, as a Ref would keep the item alive through its own callback.
    // Dropping held must not destroy the item again.
    item->onDestroy = [&, self = item.get()] {
        const Ref<Item> held = self;
        EXPECT_FALSE(watcher);
        ++destroyed;
    };
    item.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(WeakRef, SurvivesCopyingAndRelinking) {
    Item other;
    std::vector<WeakRef<Item>> watchers;
    {
        Item item;
        watchers.assign(5, &item);
        watchers[2] = &other;
        // The watchers now stand for item, other, item, item; three turn null with the scope.
        watchers.erase(watchers.begin());
    }
    EXPECT_THAT(watchers, ElementsAre(nullptr, &other, nullptr, nullptr));
}

TEST(List, KeepsOrderThroughInsertionAndRemoval) {
    auto list = listOf({1, 2, 3});
    list.insertBefore(list.firstCell(), makeRef<Item>(0));
    list.append(list);
    list.removeCell(list.lastCell());
    // Positions count from one. The list is 0, 1, 2, 3, 0, 1, 2 here, so at(2) is the item 1.
    EXPECT_TRUE(list.remove(list.at(2)));
    EXPECT_THAT(valuesOf(list), ElementsAre(0, 2, 3, 0, 1, 2));
    EXPECT_THAT(valuesOf(list.reversed()), ElementsAre(2, 1, 0, 3, 2, 0));
    EXPECT_EQ(list.at(5)->value, 1);
    EXPECT_EQ(list.at(0), nullptr);
    EXPECT_EQ(list.at(7), nullptr);
}

TEST(List, LetsAWalkRemoveTheObjectItStandsOn) {
    auto list = listOf({1, 2, 3, 4});
    for (Item* item : list) {
        if (item->value != 3)
            list.remove(item);
    }
    EXPECT_THAT(valuesOf(list), ElementsAre(3));
}

TEST(List, HoldsItsObjectsAndIsInOrderWhenItReleasesThem) {
    auto list = listOf({1, 2, 3});
    const auto copy = list;
    list.clear();
    EXPECT_THAT(valuesOf(copy), ElementsAre(1, 2, 3));

    list = listOf({4, 5});
    // Destroying 4 calls back into the list while clear is still running.
    list.first()->onDestroy = [&] { list.remove(list.last()); };
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
} // namespace qv
