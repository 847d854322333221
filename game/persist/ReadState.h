// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one document read needs beside the archive: the staging copies of the
// library-wide values the file carries, the table of every object the read
// created (address → class), which owns those objects from their creation,
// and the limits that keep a hostile file from costing unbounded time,
// memory or stack.
#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include <type_traits>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "persist/DocumentLayout.h"
#include "persist/LibraryState.h"
#include "shapes/Move.h"
#include "shapes/Rotater.h"
#include "shapes/Shape.h"

// Every shape, motion and rotation one read created, held weakly. Objects
// of a refused file may hold each other in cycles (a segment and its
// faces, or anything a hostile file links in a ring): Release cuts all
// their links so that they are freed with the last outside handle.
class CreatedObjects {
public:
    void push_back(const boost::shared_ptr<Shape>& s) { shapes_.push_back(s); }
    void push_back(const boost::shared_ptr<Move>& m) { moves_.push_back(m); }
    void push_back(const boost::shared_ptr<Rotater>& r) { rotaters_.push_back(r); }
    void Release();

private:
    std::vector<boost::weak_ptr<Shape>> shapes_;
    std::vector<boost::weak_ptr<Move>> moves_;
    std::vector<boost::weak_ptr<Rotater>> rotaters_;
};

// Raised by the record readers for anything a valid document cannot hold.
class BadDocument : public std::runtime_error {
public:
    explicit BadDocument(const char* what) : std::runtime_error(what) {}
};

class ReadState {
public:
    static constexpr int kMaxNesting = 20000;  // objects opened inside each other

    ReadState(std::istream& in, std::streamoff size, const LibraryState& start);
    ~ReadState();
    ReadState(const ReadState&) = delete;
    ReadState& operator=(const ReadState&) = delete;

    // The read running on this thread; throws when there is none.
    static ReadState& Current();

    // Bytes left in the file after the archive's current position.
    std::streamoff Remaining() const;
    // The next whitespace-separated integer of the file, not consumed; false
    // when there is none.
    bool PeekInteger(long long& value) const;
    // Reads `size` raw bytes at the archive's position (a string's body).
    void ReadBytes(std::string& text, std::size_t size);

    // Boost numbers classes in the order the reader first meets them; this
    // mirrors that count so that a class number beyond it is refused before
    // the library looks it up.
    void NoteClass(const std::type_info& type) { classes_.insert(std::type_index(type)); }
    long long ClassCount() const { return static_cast<long long>(classes_.size()); }

    // Called first by the reader of every object the archive tracks. Heap
    // objects are owned from here on; `embedded` ones live inside another.
    template <class T>
    void Created(T* object, bool embedded) {
        Entry& e = objects_[static_cast<const void*>(object)];
        e.type = &typeid(T);
        e.embedded = embedded;
        if (embedded) return;
        const boost::shared_ptr<T> owner(object);
        e.owner = owner;
        if constexpr (std::is_base_of<Shape, T>::value || std::is_same<Move, T>::value ||
                      std::is_same<Rotater, T>::value)
            created.push_back(owner);
    }
    // The shared handle of an object the archive handed back for a handle to
    // T; throws unless it is a heap object this read created, of a class
    // derived from T.
    template <class T>
    boost::shared_ptr<T> Adopt(T* object);
    // Only checks, for plain pointers (the drawing context).
    template <class T>
    void Check(T* object);

    // Counts nested object reads; throws past kMaxNesting.
    class Nesting {
    public:
        Nesting();
        ~Nesting();
    };

    // Set by the reader of an embedded Point3D just before it reads it.
    bool embeddedNext = false;
    // The layout the file is read in: which groups it registers (see Document).
    DocumentLayout layout;
    // Set by the label reader when a text exceeds GameApi's bound.
    bool textTooLong = false;
    // The library-wide values as read from the file.
    LibraryState staged;
    // What the read created, for releasing a refused figure.
    CreatedObjects created;

private:
    struct Entry {
        const std::type_info* type = nullptr;
        bool embedded = false;
        boost::shared_ptr<void> owner;
    };
    template <class T>
    Entry& Find(T* object);

    std::istream& in_;
    std::streamoff size_;
    int depth_ = 0;
    ReadState* previous_;
    std::unordered_map<const void*, Entry> objects_;
    std::unordered_set<std::type_index> classes_;
};

// True when `type` is one of the classes a document can create that derive
// from T (or are T).
template <class T>
bool IsDocumentClassOf(const std::type_info& type);

template <class T>
ReadState::Entry& ReadState::Find(T* object) {
    auto it = objects_.find(static_cast<const void*>(object));
    if (it == objects_.end() || it->second.embedded || !IsDocumentClassOf<T>(*it->second.type))
        throw BadDocument("object reference of the wrong class");
    return it->second;
}

template <class T>
boost::shared_ptr<T> ReadState::Adopt(T* object) {
    if (!object) return boost::shared_ptr<T>();
    return boost::shared_ptr<T>(Find(object).owner, object);
}

template <class T>
void ReadState::Check(T* object) {
    if (object) Find(object);
}
