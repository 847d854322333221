// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/ReadState.h"

#include <algorithm>

#include <string>

namespace {
thread_local ReadState* current = nullptr;
}  // namespace

ReadState::ReadState(std::istream& in, std::streamoff size, const LibraryState& start)
    : staged(start), in_(in), size_(size), previous_(current) {
    current = this;
    // A document spends at least this many bytes on each object it holds,
    // so the table is sized once instead of growing through every size.
    constexpr std::streamoff kBytesPerObject = 48;
    constexpr std::streamoff kMostReserved = std::streamoff{1} << 22;
    objects_.reserve(static_cast<std::size_t>(std::clamp<std::streamoff>(size / kBytesPerObject, 0, kMostReserved)));
}

ReadState::~ReadState() {
    current = previous_;
    // Objects of a failed read may point at each other in cycles; dropping
    // the table's owners frees what is not part of one.
    objects_.clear();
}

ReadState& ReadState::Current() {
    if (!current) throw BadDocument("no document being read");
    return *current;
}

std::streamoff ReadState::Remaining() const {
    const std::streamoff at = in_.tellg();
    if (at < 0 || at > size_) return 0;
    return size_ - at;
}

bool ReadState::PeekInteger(long long& value) const {
    const std::streampos at = in_.tellg();
    if (at < 0) return false;
    in_ >> value;
    const bool ok = !in_.fail();
    in_.clear();
    in_.seekg(at);
    return ok;
}

void ReadState::ReadBytes(std::string& text, std::size_t size) {
    // The length is followed by one separating space, then the bytes.
    in_.get();
    if (static_cast<std::streamoff>(size) > Remaining()) throw BadDocument("string longer than the file");
    text.assign(size, '\0');
    if (size == 0) return;  // an empty text: the separator was all there was
    in_.read(&text[0], static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in_.gcount()) != size) throw BadDocument("string cut short");
}

ReadState::Nesting::Nesting() {
    ReadState& s = Current();
    if (++s.depth_ > kMaxNesting) {
        --s.depth_;
        throw BadDocument("objects nested too deeply");
    }
}

ReadState::Nesting::~Nesting() {
    if (current) --current->depth_;
}

void CreatedObjects::Release() {
    for (const auto& weak : shapes_)
        if (const auto s = weak.lock()) s->ReleaseLinks();
    for (const auto& weak : moves_)
        if (const auto m = weak.lock()) m->ReleaseLinks();
    for (const auto& weak : rotaters_)
        if (const auto r = weak.lock()) r->ReleaseLinks();
    shapes_.clear();
    moves_.clear();
    rotaters_.clear();
}
