/*
 * Tests the doubly linked list of untyped data pointers: building and positional access, removal
 * with and without releasing data, joining lists, nodes drawn from an arena, replacing, sorting,
 * copying out, and deleters that run destructors. Data are made with new, or with malloc for the
 * free operations, to match how the list releases them. The values helper walks each list forwards
 * and backwards and checks the count, so every comparison also checks the links.
 */
#include "qxrepair/src/core/DList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qxrepair {
namespace {

// Heap data, because removing a node releases its data.
const void* num(int v) {
    return new int(v);
}

std::vector<int> values(const DList& list) {
    std::vector<int> out;
    for (Node* n = list.first(); n; n = n->next)
        out.push_back(*static_cast<const int*>(n->data));
    // The backward links agree with the forward ones.
    std::vector<int> back;
    for (Node* n = list.last(); n; n = n->prev)
        back.insert(back.begin(), *static_cast<const int*>(n->data));
    EXPECT_EQ(back, out);
    EXPECT_EQ(list.count(), int(out.size()));
    return out;
}

// On the heap so the joining tests can delete each list at the point they choose.
DList* listOf(std::initializer_list<int> vs) {
    DList* list = new DList;
    for (int v : vs)
        list->appendTail(num(v));
    return list;
}

int compareInts(const void* a, const void* b) {
    // Negative, zero or positive as a is below, equal to or above b, for the small values these
    // tests use.
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

TEST(DList, BuildsInOrder) {
    void* raw[3] = {new int(1), new int(2), new int(3)};
    // Only the first two pointers are taken, so the test deletes the third itself.
    DList fromArray(raw, 2);
    delete static_cast<int*>(raw[2]);
    EXPECT_EQ(values(fromArray), (std::vector<int>{1, 2}));

    DList list;
    list.appendTail(num(2));
    list.appendHead(num(1));
    Node* last = list.appendTail(num(4));
    // Positions count from 0: node 1 holds 2, and 3 goes in after it.
    list.insertAfter(list.getNode(1), num(3));
    // Inserting after the tail makes the new node the tail.
    Node* tail = list.insertAfter(last, num(5));
    EXPECT_EQ(list.last(), tail);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.getNode(5), nullptr);
    EXPECT_EQ(list.getNode(-1), nullptr);
}

TEST(DList, RemovesAndReportsPositions) {
    DList list;
    std::vector<const void*> data;
    for (int v : {10, 20, 30, 40})
        data.push_back(list.appendTail(num(v))->data);

    // Removal by data returns the 1-based position of the data found (30 was third), or 0 when it
    // is absent.
    EXPECT_EQ(list.removeNode(data[2]), 3);
    EXPECT_EQ(list.removeNode(data[2]), 0); // gone (and released)
    EXPECT_EQ(values(list), (std::vector<int>{10, 20, 40}));
    // Removal by index is 0-based and returns 1 on success: index 2 holds 40, and afterwards only
    // two nodes remain.
    EXPECT_EQ(list.removeNode(2), 1);
    EXPECT_EQ(list.removeNode(2), 0);
    EXPECT_EQ(values(list), (std::vector<int>{10, 20}));
    // A null node is ignored.
    list.removeCell(nullptr);
    list.removeCell(list.first());
    EXPECT_EQ(values(list), (std::vector<int>{20}));
    EXPECT_EQ(list.containsNode(data[1]), list.first());
    EXPECT_EQ(list.containsNode(data[0]), nullptr);

    // Popping hands the data back without releasing it, so the test deletes it.
    const void* popped = list.popTail();
    EXPECT_EQ(*static_cast<const int*>(popped), 20);
    delete static_cast<const int*>(popped);
    EXPECT_EQ(list.popHead(), nullptr);
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
}

TEST(DList, JoinsAndSharesLists) {
    DList* a = listOf({3, 4});
    DList* b = listOf({1, 2});
    // appendList puts b's entries in front of a's, while b still lists them, so both lists share
    // the data.
    a->appendList(b);
    EXPECT_EQ(values(*a), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(values(*b), (std::vector<int>{1, 2}));
    // Dropping b's nodes without their data keeps the data from being released twice.
    b->removeNodesKeepData(); // a owns the shared data now

    DList* c = listOf({5, 6});
    // joinTailList moves c's entries to a's end, empties c and returns how many moved; a second
    // join from the now-empty c moves 0.
    EXPECT_EQ(a->joinTailList(c), 2);
    EXPECT_EQ(values(*a), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(values(*c), (std::vector<int>{}));
    EXPECT_EQ(a->joinTailList(c), 0);
    // c takes all six, so deleting the three lists releases each datum once.
    EXPECT_EQ(c->joinTailList(a), 6);
    EXPECT_EQ(values(*c), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    delete a;
    delete b;
    delete c;
}

// Nodes from an arena: the list behaves as any other, and a join with a list
// whose nodes come from elsewhere moves the data, not the nodes (the
// sanitizer build catches a node handed to the wrong owner).
TEST(DList, TakesNodesFromAnArena) {
    BlockArena<Node> arena;
    DList pooled(nullptr, &arena);
    for (int v : {1, 2, 3})
        pooled.appendTail(num(v));
    pooled.removeCell(pooled.getNode(1));
    EXPECT_EQ(values(pooled), (std::vector<int>{1, 3}));

    DList* heap = listOf({4, 5});
    EXPECT_EQ(pooled.joinTailList(heap), 2);
    EXPECT_EQ(values(pooled), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(values(*heap), (std::vector<int>{}));
    EXPECT_EQ(heap->joinTailList(&pooled), 4);
    EXPECT_EQ(values(*heap), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(pooled.count(), 0);
    delete heap;
}

TEST(DList, ReplacesSortsAndCopiesOut) {
    DList list;
    const void* seven = list.appendTail(num(7))->data;
    list.appendTail(num(3));
    list.appendTail(num(9));
    list.appendTail(num(1));
    list.appendTail(num(3));

    const void* eight = num(8);
    // replaceNode returns the node that held seven, now holding eight; seven is no longer listed,
    // so the test deletes it.
    EXPECT_EQ(list.replaceNode(seven, eight), list.first());
    delete static_cast<const int*>(seven);
    // Replacing data that is not in the list appends the new data at the tail.
    Node* added = list.replaceNode(seven, num(2));
    EXPECT_EQ(added, list.last());

    // Sorting reorders the data by compareInts, keeps duplicates and returns 0; an empty list
    // sorts to 0 as well.
    EXPECT_EQ(list.sort(compareInts), 0);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 3, 8, 9}));
    EXPECT_NE(list.containsNode(eight), nullptr); // the data themselves are kept

    // toArray gives an array of the data pointers, in list order, to release with std::free; an
    // empty list gives null.
    void** array = list.toArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(*static_cast<int*>(array[4]), 8);
    std::free(array);
    DList empty;
    EXPECT_EQ(empty.toArray(), nullptr);
    EXPECT_EQ(empty.sort(compareInts), 0);
}

TEST(DList, FreeOperationsUseFree) {
    DList list;
    std::vector<void*> data;
    for (int i = 0; i < 4; ++i) {
        // malloc to match the free operations below.
        int* p = static_cast<int*>(std::malloc(sizeof(int)));
        *p = i;
        data.push_back(p);
        list.appendTail(p);
    }
    // freeCell releases the first datum (0) and freeNode releases data[2] (2), leaving 1 and 3.
    list.freeCell(list.first());
    list.freeNode(data[2]);
    EXPECT_EQ(values(list), (std::vector<int>{1, 3}));
    list.freeNodes();
    EXPECT_EQ(list.count(), 0);
}

// Counts live instances, so the test sees when the list runs destructors.
struct Counted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(DList, DeleterRunsDestructors) {
    {
        // With the deleteAs deleter, removing a node destroys its object, and the list destroys
        // the rest when it goes out of scope.
        DList list(&DList::deleteAs<Counted>);
        for (int i = 0; i < 5; ++i)
            list.appendTail(new Counted);
        EXPECT_EQ(Counted::alive, 5);
        list.removeNode(0);
        EXPECT_EQ(Counted::alive, 4);
    }
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
} // namespace qxrepair
