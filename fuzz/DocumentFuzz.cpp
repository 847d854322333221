// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the document reader of a freshly started World;
// whatever loads is then drawn and animated for a few frames and saved
// again. A crash, sanitizer report, hang or runaway allocation is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shapes/PositionRegistry.h"
#include "support/LibraryState.h"
#include "support/NullPixra.h"
#include "world/World.h"

namespace {

constexpr int kFramesAfterLoad = 3;

// A file of this process's own, made once with an unpredictable name.
const std::string& ScratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/stereon-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) return std::string();
        ::close(fd);
        return std::string(name);
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = ScratchPath();
    if (path.empty()) return 0;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    ResetLibraryState();
    NullPixra pixra;
    {
        World world;
        world.Init();
        world.SetPixra(&pixra);
        world.Origin(300, 300);
        State state{};
        if (world.LoadFile(path.c_str(), state)) {
            for (int i = 0; i < kFramesAfterLoad; ++i) world.Go();
            world.SaveFile((path + ".out").c_str(), 0);
        }
    }
    PositionRegistry::Clear();
    return 0;
}
