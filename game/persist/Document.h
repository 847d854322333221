// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .stn document: a text archive of the scene and the axes handle.
#include <string>

class Container;
class LibraryState;
class World;

class Document {
public:
    // 1 on success, 0 on any failure; the figure in memory never changes.
    // The bytes are read back with every check first: a figure the reader
    // would refuse is not written. They go to a temporary file in the document's folder, which then
    // replaces the document atomically. Through a symbolic link the link's
    // target is replaced, and the link stays. A document with other hard
    // links becomes a new file under this name: its other names keep the
    // old content. Owner (where the process may set it) and mode are kept.
    // Refused (0, nothing touched): a target that is not a regular file,
    // and a document the user may not write. On success `written`, when
    // given, gets the bytes the file holds.
    static int Write(const char* path, World& world, std::string* written = nullptr);
    // 1 on success, 0 on any failure, with its GameApi::LoadRefusal in
    // `refusal` when given (kLoadAccepted on success). Only regular files
    // are read; a folder, a FIFO or a device is refused at once, and so is
    // a file larger than the bound, before anything is read.
    static int Read(const char* path, World& world, int* refusal = nullptr);
    // Where a save of `target` writes before the rename: a short hidden name
    // in the same folder, not ending in .stn, the same for every save of
    // that document (a stray one is removed by the next save).
    static std::string TemporaryPathFor(const std::string& target);

    // The bytes Write puts in a file; 1 on success, 0 (and `bytes`
    // untouched) when the figure cannot be written. Unlike Write it does
    // not read them back, so it also gives the bytes of a figure the reader
    // would refuse.
    static int Encode(World& world, std::string& bytes);
    // Reads a whole document from memory with every check a file gets;
    // 1 on success, 0 with the figure unchanged otherwise.
    static int Decode(const std::string& bytes, World& world, int* refusal = nullptr);
    // Reads a document from memory as Decode does, into `figure` (its axes
    // are left out) and `library` instead of the World: nothing
    // library-wide changes. 1 on success, 0 with both untouched otherwise.
    static int DecodeApart(const std::string& bytes, Container& figure, LibraryState& library);
    // 1 when Decode would accept the bytes; nothing changes.
    static int Check(const std::string& bytes);
};
