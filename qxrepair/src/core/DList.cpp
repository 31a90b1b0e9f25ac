/*
 * Doubly linked list of untyped data pointers. Nodes come from an optional BlockArena or from new;
 * unlink detaches a node and deletes it only when there is no arena, and never touches its data.
 * Removal through removeCell, removeNode or the destructor hands the data to the deleter, while
 * the free* calls release it with std::free and the KeepData and pop calls keep or return it.
 * Sorting copies the pointers to a malloc'd array, sorts it and writes them back into the same
 * nodes.
 */
#include "qxrepair/src/core/DList.h"

#include "qxrepair/src/core/QSort.h"

#include <cstdlib>
#include <new>

namespace qxrepair {

void DList::releaseWithDelete(const void* data) {
    ::operator delete(const_cast<void*>(data));
}

// A null deleter falls back to releaseWithDelete, so release never calls through null.
DList::DList(Deleter deleter) : m_deleter(deleter ? deleter : &releaseWithDelete) {}

DList::DList(Deleter deleter, BlockArena<Node>* nodes) : DList(deleter) {
    m_nodes = nodes;
}

Node* DList::newNode() {
    return m_nodes ? m_nodes->make() : new Node;
}

// A null array leaves the list empty whatever count says.
DList::DList(void** values, int count, Deleter deleter) : DList(deleter) {
    for (int i = 0; values && i < count; ++i)
        appendTail(values[i]);
}

DList::~DList() {
    removeNodes();
}

void DList::release(const void* data) const {
    if (data)
        m_deleter(data);
}

Node* DList::appendTail(const void* data) {
    Node* node = newNode();
    node->data = data;
    node->prev = m_last;
    if (m_last)
        m_last->next = node;
    else
        m_first = node;
    m_last = node;
    ++m_count;
    return node;
}

Node* DList::appendHead(const void* data) {
    Node* node = newNode();
    node->data = data;
    node->next = m_first;
    if (m_first)
        m_first->prev = node;
    else
        m_last = node;
    m_first = node;
    ++m_count;
    return node;
}

// A null or last anchor appends, so after->next is non-null below.
Node* DList::insertAfter(Node* after, const void* data) {
    if (!after || after == m_last)
        return appendTail(data);
    Node* node = newNode();
    node->data = data;
    node->prev = after;
    node->next = after->next;
    after->next->prev = node;
    after->next = node;
    ++m_count;
    return node;
}

// Copies the pointers to the front in their own order: other [a, b] into [x] gives [a, b, x]. Both
// lists then hold the same data.
void DList::appendList(const DList* other) {
    if (!other || other == this)
        return;
    Node* before = nullptr;
    for (Node* n = other->m_first; n; n = n->next)
        before = before ? insertAfter(before, n->data) : appendHead(n->data);
}

// Splices the nodes in place when both lists take nodes from the same arena or both from the heap;
// otherwise copies the pointers and drops other's nodes without releasing data. Other ends empty;
// returns how many moved.
int DList::joinTailList(DList* other) {
    if (!other || other == this || other->m_count == 0)
        return 0;
    const int moved = other->m_count;
    if (other->m_nodes != m_nodes) {
        for (Node* n = other->m_first; n; n = n->next)
            appendTail(n->data);
        other->removeNodesKeepData();
        return moved;
    }
    other->m_first->prev = m_last;
    if (m_last)
        m_last->next = other->m_first;
    else
        m_first = other->m_first;
    m_last = other->m_last;
    m_count += moved;
    other->m_first = other->m_last = nullptr;
    other->m_count = 0;
    return moved;
}

void DList::unlink(Node* node) {
    if (node->prev)
        node->prev->next = node->next;
    else
        m_first = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        m_last = node->prev;
    --m_count;
    if (!m_nodes)
        delete node;
}

const void* DList::popHead() {
    if (!m_first)
        return nullptr;
    const void* data = m_first->data;
    unlink(m_first);
    return data;
}

const void* DList::popTail() {
    if (!m_last)
        return nullptr;
    const void* data = m_last->data;
    unlink(m_last);
    return data;
}

// Returns the 1-based position of the first match, releasing its data: removing b from [a, b, c]
// returns 2; 0 when absent.
int DList::removeNode(const void* data) {
    int position = 1;
    for (Node* n = m_first; n; n = n->next, ++position) {
        if (n->data == data) {
            removeCell(n);
            return position;
        }
    }
    return 0;
}

// Here the index is 0-based and the result is 1 or 0.
int DList::removeNode(int index) {
    Node* node = getNode(index);
    if (!node)
        return 0;
    removeCell(node);
    return 1;
}

Node* DList::getNode(int index) const {
    if (index < 0 || index >= m_count)
        return nullptr;
    Node* n = m_first;
    for (int i = 0; i < index; ++i)
        n = n->next;
    return n;
}

void DList::removeCell(Node* node) {
    if (!node)
        return;
    const void* data = node->data;
    unlink(node);
    release(data);
}

// Frees the data with std::free rather than the deleter.
void DList::freeCell(Node* node) {
    if (!node)
        return;
    std::free(const_cast<void*>(node->data));
    unlink(node);
}

void DList::freeNode(void* data) {
    // The node is found before the data is freed: a freed pointer is not
    // compared with anything.
    Node* node = containsNode(data);
    std::free(data);
    if (node)
        unlink(node);
}

void DList::freeNodes() {
    while (m_first) {
        std::free(const_cast<void*>(m_first->data));
        unlink(m_first);
    }
}

void DList::removeNodes() {
    while (m_first)
        removeCell(m_first);
}

void DList::removeNodesKeepData() {
    while (m_first)
        unlink(m_first);
}

Node* DList::containsNode(const void* data) const {
    for (Node* n = m_first; n; n = n->next)
        if (n->data == data)
            return n;
    return nullptr;
}

// An absent old pointer appends the new one instead.
Node* DList::replaceNode(const void* oldData, const void* newData) {
    Node* node = containsNode(oldData);
    if (!node)
        return appendTail(newData);
    node->data = newData;
    return node;
}

// The caller frees the array with std::free; null for an empty list or a failed allocation.
void** DList::toArray() const {
    if (m_count == 0)
        return nullptr;
    void** values = static_cast<void**>(std::malloc(sizeof(void*) * size_t(m_count)));
    if (!values)
        return nullptr;
    int i = 0;
    for (Node* n = m_first; n; n = n->next)
        values[i++] = const_cast<void*>(n->data);
    return values;
}

// Returns 0 when sorted or shorter than two, 1 when the array cannot be allocated, leaving the
// order unchanged.
int DList::sort(int (*cmp)(const void*, const void*)) {
    if (m_count < 2)
        return 0;
    void** values = toArray();
    if (!values)
        return 1;
    QSort::quickSort(values, m_count, cmp);
    // The nodes stay; they take the data in sorted order.
    int i = 0;
    for (Node* n = m_first; n; n = n->next)
        n->data = values[i++];
    std::free(values);
    return 0;
}

} // namespace qxrepair
