// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixtures.h"

#include "geometry/Projection.h"
#include "support/LibraryState.h"

// Gives each test a newly initialised World that draws into the fixture's recorder. The
// library-wide state is reset both before that World is created and after it is destroyed, so a
// test neither inherits view settings nor leaves them behind.
void WorldTest::SetUp() {
    ResetLibraryState();
    world.reset(new World());
    world->Init();
    world->SetPixra(&pixra);
    world->Origin(300, 300);
}

void WorldTest::TearDown() {
    world.reset();
    ResetLibraryState();
}

std::vector<PixraCall> WorldTest::Frame() {
    pixra.Reset();
    world->Go();
    return pixra.LastFrame();
}

Point3D WorldTest::View(float x, float y, float z) {
    Point3D p(x, y, z, 1);
    Rotate(p);
    return p;
}

boost::shared_ptr<Point> WorldTest::AddPoint(float x, float y, float z, const char* name) {
    world->CreatePN(x, y, z, name);
    return world->scene.currentPoint;
}
