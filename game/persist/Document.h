#pragma once
// The .stn document: a text archive of the scene and the axes handle.
class World;

class Document {
public:
    // 1 on success, 0 on any failure; the figure in memory never changes.
    static int Write(const char* path, World& world);
    // 1 on success, 0 on any failure.
    static int Read(const char* path, World& world);
};
