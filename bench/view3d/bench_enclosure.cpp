// Rebuilding the enclosure view: the cut of the solid, the mending of its
// T-junctions and its triangles.
// Target: the default array model (21 apertures) in under 50 ms.
#include "csg/tjunctions.h"
#include "csg/trianglemesh.h"
#include "defaultenclosure.h"
#include "enclosureshape.h"

#include <benchmark/benchmark.h>

namespace
{

void rebuild(benchmark::State &state)
{
    const enclosureview::EnclosureDimensions d = defaultEnclosure(int(state.range(0)));
    int vertices = 0;
    for (auto _ : state) {
        const csg::TriangleMesh mesh =
            csg::triangulate(csg::closeTJunctions(enclosureview::buildEnclosure(d)));
        vertices = mesh.vertexCount();
        benchmark::DoNotOptimize(mesh.vertexData.data());
    }
    state.counters["vertices"] = vertices;
}

} // namespace

BENCHMARK(rebuild)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
