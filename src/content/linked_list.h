#pragma once

namespace velmoran {

template <class Element>
class QLinkedList;

/// The base of whatever a `QLinkedList` chains, so that an element that has finished can start the one behind it.
template <class Element>
class QLinked {
public:
    /// Null at the tail.
    Element* next() const { return next_; }
    /// Null at the head.
    Element* previous() const { return previous_; }

private:
    friend class QLinkedList<Element>;

    Element* next_ = nullptr;
    Element* previous_ = nullptr;
};

/// Builds a chain whose links live in its elements. It owns none of them, and counts positions from 1.
template <class Element>
class QLinkedList {
public:
    void add(Element& element) {
        join(tail_, &element);
        // An element added again, to rebuild a chain, must not keep a link into the chain it was in before.
        join(&element, nullptr);
        ++length_;
    }

    /// Puts the element ahead of the one now at the position. False, and no change, when there is none.
    bool insert(int position, Element& element) {
        Element* displaced = get(position);
        if (displaced == nullptr) return false;
        join(links(*displaced).previous_, &element);
        join(&element, displaced);
        ++length_;
        return true;
    }

    /// Null outside the list.
    Element* get(int position) const {
        if (position < 1 || position > length_) return nullptr;
        Element* element = head_;
        while (--position > 0) element = links(*element).next_;
        return element;
    }

    Element* getHead() const { return head_; }
    Element* getTail() const { return tail_; }
    int size() const { return length_; }

private:
    static QLinked<Element>& links(Element& element) { return element; }

    /// A null neighbour stands for that end of the list.
    void join(Element* ahead, Element* behind) {
        (ahead != nullptr ? links(*ahead).next_ : head_) = behind;
        (behind != nullptr ? links(*behind).previous_ : tail_) = ahead;
    }

    Element* head_ = nullptr;
    Element* tail_ = nullptr;
    int length_ = 0;
};

}  // namespace velmoran
