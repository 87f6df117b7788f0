// Rebuilding the enclosure view: the cut of the solid, the mending of its
// T-junctions and its triangles.
// Target: the default array model (21 apertures) in under 50 ms; the
// largest array the view draws (maxDrawnApertures) in well under a second.
#include "csg/tjunctions.h"
#include "csg/trianglemesh.h"
#include "defaultenclosure.h"
#include "drawinglimits.h"
#include "enclosureshape.h"

#include <benchmark/benchmark.h>

namespace
{

void measureRebuild(benchmark::State &state, const enclosureview::EnclosureDimensions &d)
{
    int vertices = 0;
    for (auto _ : state) {
        const csg::TriangleMesh mesh =
            csg::triangulate(csg::closeTJunctions(enclosureview::buildEnclosure(d)));
        vertices = mesh.vertexCount();
        benchmark::DoNotOptimize(mesh.vertexData.data());
    }
    state.counters["vertices"] = vertices;
}

void rebuild(benchmark::State &state)
{
    measureRebuild(state, defaultEnclosure(int(state.range(0))));
}

// 10 x 10 apertures 1 unit wide, 2 apart, in the default box.
void rebuildLargestArray(benchmark::State &state)
{
    enclosureview::EnclosureDimensions d = defaultEnclosure(enclosureview::ApertureArray);
    d.map = 10;
    d.nap = 10;
    d.l = 1;
    d.w = 1;
    d.dh = 2;
    d.dv = 2;
    if (enclosureview::drawingProblem(d) != enclosureview::DrawingProblem::None)
        state.SkipWithError("the array is beyond the drawing limits");
    measureRebuild(state, d);
}

} // namespace

BENCHMARK(rebuild)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildLargestArray)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
