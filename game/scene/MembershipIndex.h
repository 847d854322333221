// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hashed membership of one scene list, for the presence checks of the add
// operations, so that adding a shape costs O(1) instead of a list scan.
// The scene's lists are public and other code removes shapes from them or
// refills them directly; the index therefore compares the list's length and
// the shapes at both ends with what it last saw on every question, and
// reads the whole list again when they differ. Shapes are only ever
// appended at the back, so any change in between shows in those three.
#include <cstddef>
#include <list>
#include <unordered_set>

#include <boost/shared_ptr.hpp>

class MembershipIndex {
public:
    // True when a handle to `shape` is in `list` (identity).
    template <class T>
    bool Contains(const std::list<boost::shared_ptr<T>>& list, const void* shape) {
        if (!Matches(list.size(), Front(list), Back(list))) {
            members.clear();
            for (const auto& entry : list) members.insert(entry.get());
            Remember(list.size(), Front(list), Back(list));
        }
        return members.count(shape) != 0;
    }
    // Records the handle just appended to the back of `list`; the list must
    // have matched at the Contains call before the append.
    template <class T>
    void Appended(const std::list<boost::shared_ptr<T>>& list) {
        members.insert(list.back().get());
        Remember(list.size(), Front(list), Back(list));
    }

private:
    template <class T>
    static const void* Front(const std::list<boost::shared_ptr<T>>& list) {
        return list.empty() ? nullptr : list.front().get();
    }
    template <class T>
    static const void* Back(const std::list<boost::shared_ptr<T>>& list) {
        return list.empty() ? nullptr : list.back().get();
    }
    bool Matches(std::size_t size, const void* front, const void* back) const {
        return valid && size == seenSize && front == seenFront && back == seenBack;
    }
    void Remember(std::size_t size, const void* front, const void* back) {
        valid = true;
        seenSize = size;
        seenFront = front;
        seenBack = back;
    }

    std::unordered_set<const void*> members;
    bool valid = false;
    std::size_t seenSize = 0;
    const void* seenFront = nullptr;
    const void* seenBack = nullptr;
};
