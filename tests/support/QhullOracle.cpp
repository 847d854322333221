// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QhullOracle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

// Runs the reentrant hull library on the points and copies its facets out as sets of corner
// indices. Each facet's ordered corners are also walked as a cycle to collect its edges, and the
// facets met at an edge then decide whether it is a back edge and what its bend is. A non-zero
// exit code skips all this and leaves the result empty with solid false, while the library's
// memory is freed on both paths.
OracleHull QhullOf(const std::vector<Point3D>& points, double premerge) {
    OracleHull out;
    std::vector<coordT> coords;
    for (const Point3D& p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
    std::string flags = "qhull";
    // std::to_string writes six decimals, so a premerge of 0.001 adds " C-0.001000".
    if (premerge > 0) flags += " C-" + std::to_string(premerge);
    qhT context;
    qhT* qh = &context;
    FILE* quiet = std::fopen("/dev/null", "w");  // the library's messages on flat sets
    FILE* messages = quiet ? quiet : stderr;
    qh_zero(qh, messages);
    const int failed = qh_new_qhull(qh, 3, static_cast<int>(points.size()), coords.data(), False,
                                    const_cast<char*>(flags.c_str()), nullptr, messages);
    if (!failed) {
        out.solid = true;
        std::map<std::pair<std::size_t, std::size_t>, int> back;  // edge → facets facing away
        std::map<std::pair<std::size_t, std::size_t>, std::vector<facetT*>> facetsOf;
        facetT* facet;
        FORALLfacets {
            setT* ordered = qh_facet3vertex(qh, facet);
            std::vector<std::size_t> cycle;
            vertexT *vertex, **vertexp;
            FOREACHvertex_(ordered) cycle.push_back(static_cast<std::size_t>(qh_pointid(qh, vertex->point)));
            qh_settempfree(qh, &ordered);
            out.faces.emplace_back(cycle.begin(), cycle.end());
            for (std::size_t k = 0; k < cycle.size(); ++k) {
                // The modulo closes the cycle: corners 3, 7, 5 give the edges (3, 7), (5, 7) and
                // (3, 5).
                const std::size_t a = cycle[k], b = cycle[(k + 1) % cycle.size()];
                // Low index first, so both facets at an edge reach the same key whichever way they
                // run along it.
                const std::pair<std::size_t, std::size_t> e{std::min(a, b), std::max(a, b)};
                out.edges.insert(e);
                back[e] += facet->normal[0] < 0 ? 1 : 0;
                facetsOf[e].push_back(facet);
            }
        }
        for (const auto& [e, count] : back)
            if (count == 2) out.backEdges.insert(e);
        for (const auto& [e, two] : facetsOf) {
            if (two.size() != 2) continue;
            const double* n0 = two[0]->normal;
            const double* n1 = two[1]->normal;
            const double c = n0[0] * n1[0] + n0[1] * n1[1] + n0[2] * n1[2];
            double apart = 1e300;
            for (int k = 0; k < 2; ++k) {
                double off = 0;
                vertexT *vertex, **vertexp;
                FOREACHvertex_(two[k]->vertices) {
                    const double* p = vertex->point;
                    const facetT* other = two[1 - k];
                    off = std::max(off, std::fabs(other->normal[0] * p[0] + other->normal[1] * p[1] +
                                                  other->normal[2] * p[2] + other->offset));
                }
                apart = std::min(apart, off);
            }
            // Roundoff can lift the product of two unit normals just above 1, where acos gives
            // NaN, hence the cap. Perpendicular facets have c = 0 and give 90 degrees.
            out.bends.emplace_back(std::acos(std::min(1.0, c)) * 180 / 3.14159265358979323846, apart);
        }
    }
    // The long memory blocks go first, then the short ones together with the allocator itself. The
    // message stream is closed after both because the library holds on to it.
    qh_freeqhull(qh, !qh_ALL);
    int curlong = 0, totlong = 0;
    qh_memfreeshort(qh, &curlong, &totlong);
    if (quiet) std::fclose(quiet);
    return out;
}
