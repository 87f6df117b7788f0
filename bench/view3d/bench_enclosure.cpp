// Rebuilding the enclosure view: the cut of the solid and its triangles.
// Target: the default array model (21 apertures) in under 50 ms.
#include "csg/trianglemesh.h"
#include "enclosureshape.h"

#include <benchmark/benchmark.h>

namespace
{

// The window's default enclosure, in scene units (500 per metre).
enclosureview::EnclosureDimensions defaultEnclosure(int kind)
{
    enclosureview::EnclosureDimensions d;
    d.aa = 150;
    d.bb = 60;
    d.dd = 150;
    d.t = 0.75;
    d.l = 6;
    d.w = 6;
    d.xx = 75;
    d.yy = 30;
    d.dh = 10;
    d.dv = 10;
    d.map = 7;
    d.nap = 3;
    d.radius = 75;
    d.cylHeight = 150;
    d.apRadius = 40;
    d.sometype = kind;
    return d;
}

void rebuild(benchmark::State &state)
{
    const enclosureview::EnclosureDimensions d = defaultEnclosure(int(state.range(0)));
    int vertices = 0;
    for (auto _ : state) {
        const csg::TriangleMesh mesh = csg::triangulate(enclosureview::buildEnclosure(d));
        vertices = mesh.vertexCount();
        benchmark::DoNotOptimize(mesh.vertexData.data());
    }
    state.counters["vertices"] = vertices;
}

} // namespace

BENCHMARK(rebuild)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
