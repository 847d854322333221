#pragma once
// The .stn document: a text archive of the scene and the axes handle.
#include <string>

class World;

class Document {
public:
    // 1 on success, 0 on any failure; the figure in memory never changes.
    static int Write(const char* path, World& world);
    // 1 on success, 0 on any failure.
    static int Read(const char* path, World& world);

    // The bytes Write would put in a file; 1 on success, 0 (and `bytes`
    // untouched) when the figure cannot be written or the reader would
    // refuse what it wrote.
    static int Encode(World& world, std::string& bytes);
    // The archive text as the figure stands, without the read-back check:
    // for tests that need the bytes of a figure the reader must refuse.
    static int EncodeUnchecked(World& world, std::string& bytes);
    // Reads a whole document from memory with every check a file gets;
    // 1 on success, 0 with the figure unchanged otherwise.
    static int Decode(const std::string& bytes, World& world);
};
