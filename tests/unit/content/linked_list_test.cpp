/*
 * Checks the order of a linked list whose elements carry their own links. The walk helper writes
 * the names forwards, a bar, and the names backwards, so a wrong link in either direction shows in
 * the text.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/linked_list.h"

namespace velmoran {
namespace {

struct Step : QLinked<Step> {
    explicit Step(char letter) : name(letter) {}
    char name;
};

/// The chain walked from its head, then back from its tail.
std::string walk(const QLinkedList<Step>& list) {
    std::string names;
    for (const Step* step = list.getHead(); step != nullptr; step = step->next()) names += step->name;
    names += '|';
    for (const Step* step = list.getTail(); step != nullptr; step = step->previous()) names += step->name;
    return names;
}

TEST(LinkedList, InsertsOnlyAheadOfAnElement) {
    Step a('a'), b('b'), x('x'), y('y');
    QLinkedList<Step> list;
    EXPECT_FALSE(list.insert(1, x));

    list.add(a);
    list.add(b);
    // With two elements the positions are 1 and 2. Inserting at 3 is refused too: it does not
    // append.
    for (const int outside : {-1, 0, 3}) {
        EXPECT_EQ(list.get(outside), nullptr);
        EXPECT_FALSE(list.insert(outside, x));
    }
    EXPECT_EQ(walk(list), "ab|ba");

    EXPECT_TRUE(list.insert(1, x));
    // The chain is now x, a, b, so position 3 is b and y lands ahead of it.
    EXPECT_TRUE(list.insert(3, y));
    EXPECT_EQ(walk(list), "xayb|byax");
    EXPECT_EQ(list.get(list.size()), &b);
}

TEST(LinkedList, ARebuiltChainForgetsItsOldLinks) {
    Step a('a'), b('b');
    QLinkedList<Step> list;
    list.add(a);
    list.add(b);

    // The steps outlive the emptied list together with their links. If a kept its old link to b,
    // the forward walk over b, a would never end.
    list = {};
    list.add(b);
    list.add(a);
    EXPECT_EQ(walk(list), "ba|ab");
}

}  // namespace
}  // namespace velmoran
