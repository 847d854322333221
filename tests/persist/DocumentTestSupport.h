// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and bytes for the document tests.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

// Unique per process: ctest runs the tests side by side, each in its own process.
// The files are removed when the process ends, so runs leave nothing behind.
inline std::string ScratchFile(const std::string& name) {
    struct Made {
        std::set<std::string> paths;
        ~Made() {
            for (const std::string& path : paths) std::remove(path.c_str());
        }
    };
    static Made made;
    std::string path = ::testing::TempDir() + "stereon-" + std::to_string(::getpid()) + "-" + name;
    made.paths.insert(path);
    return path;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
