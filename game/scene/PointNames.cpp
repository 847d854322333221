/*
 * Each request gathers the label texts in use into a set once, then tries the names of the
 * sequence from the start until one is missing from it. NextFree and NameUnnamed share that
 * search, while IsUsed scans the labels directly.
 */
#include "scene/PointNames.h"

#include <set>

#include "scene/Container.h"
#include "shapes/Label.h"
#include "shapes/Point.h"

namespace {
std::set<std::string> UsedNames(const Container& scene) {
    std::set<std::string> used;
    for (const auto& point : scene.points)
        if (point->label) used.insert(point->label->text);
    return used;
}

std::string FirstUnused(const std::set<std::string>& used) {
    // At most used.size() names are taken, so one of the first
    // used.size() + 1 names is free.
    for (long n = 0;; ++n) {
        std::string name = PointNames::Nth(n);
        if (!used.count(name)) return name;
    }
}
}  // namespace

// The letter is n modulo 26 and the number n / 26, left off in round 0: 25 gives Z, 26 gives A1,
// 53 gives B2. n must not be negative.
std::string PointNames::Nth(long n) {
    std::string name(1, static_cast<char>('A' + n % kLetters));
    const long round = n / kLetters;
    if (round > 0) name += std::to_string(round);
    return name;
}

std::string PointNames::NextFree(const Container& scene) { return FirstUnused(UsedNames(scene)); }

bool PointNames::IsUsed(const Container& scene, const std::string& name) {
    for (const auto& point : scene.points)
        if (point->label && point->label->text == name) return true;
    return false;
}

int PointNames::NameUnnamed(Container& scene) {
    std::set<std::string> used = UsedNames(scene);
    int named = 0;
    for (const auto& point : scene.points) {
        if (point->label) continue;
        const std::string name = FirstUnused(used);
        point->label.reset(new Label(point, name));
        // The set is not gathered again, so without this the next unnamed point would get the same
        // name.
        used.insert(name);
        ++named;
    }
    return named;
}
