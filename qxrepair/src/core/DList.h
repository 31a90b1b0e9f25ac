#pragma once

#include "qxrepair/src/core/LargePages.h"

namespace qxrepair {

struct Node {
    const void* data = nullptr;
    Node* prev = nullptr;
    Node* next = nullptr;
};

// A doubly linked list of data pointers. The list owns what its nodes carry:
// removing a node releases its data with the list's deleter, except the free*
// operations, which release with `free` for data that came from malloc. A
// list of records of type T passes &DList::deleteAs<T> so their destructors
// run; the default deleter only returns the memory (for plain records made
// with `new`).
class DList {
public:
    using Deleter = void (*)(const void*);
    template <typename T>
    static void deleteAs(const void* data) {
        delete static_cast<const T*>(data);
    }

    explicit DList(Deleter deleter = nullptr);
    // A list whose nodes come from `nodes`, for lists that are made once and
    // then only shrink: a removed node's room stays with the arena, which
    // must outlive the list.
    DList(Deleter deleter, BlockArena<Node>* nodes);
    // A list carrying the first `count` entries of `values`, in order.
    DList(void** values, int count, Deleter deleter = nullptr);
    ~DList();
    DList(const DList&) = delete;
    DList& operator=(const DList&) = delete;

    Node* appendTail(const void* data);
    Node* appendHead(const void* data);
    Node* insertAfter(Node* node, const void* data);
    // Puts nodes carrying the other list's data before this list's first node;
    // the other list is unchanged, so both then carry the same pointers: only
    // one of them may release them (see removeNodesKeepData).
    void appendList(const DList* other);
    // Moves all nodes of `other` behind this list's last node (or, when the
    // two take their nodes from different places, their data in new nodes);
    // returns how many.
    int joinTailList(DList* other);
    // Remove an end node and hand its data to the caller (null for an empty list).
    const void* popHead();
    const void* popTail();
    // Position counted from 1 of the removed node, 0 when absent.
    int removeNode(const void* data);
    // 1 when the node at `index` (from 0) was removed, 0 when the list is shorter.
    int removeNode(int index);
    Node* getNode(int index) const;
    void removeCell(Node* node);
    void freeCell(Node* node);
    void freeNode(void* data);
    void freeNodes();
    void removeNodes();
    // Removes every node without releasing the data (for lists sharing data).
    void removeNodesKeepData();
    Node* containsNode(const void* data) const;
    Node* replaceNode(const void* oldData, const void* newData);
    // malloc array of the data pointers in list order, or null; the caller frees it.
    void** toArray() const;
    // 0, or 1 when the work array cannot be allocated.
    int sort(int (*cmp)(const void*, const void*));

    Node* first() const { return m_first; }
    Node* last() const { return m_last; }
    int count() const { return m_count; }

private:
    static void releaseWithDelete(const void* data);
    void unlink(Node* node);
    void release(const void* data) const;
    Node* newNode();

    Deleter m_deleter;
    BlockArena<Node>* m_nodes = nullptr;

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    int m_count = 0;
};

} // namespace qxrepair
