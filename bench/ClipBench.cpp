// The polygon clipper on a concave outline of n corners against a convex one of 16, next to
// the straightforward path for a convex clip outline: cutting the subject by each clip edge in
// turn. Both must give the same area, else the run fails; the ratio of their times is what the
// clipper's generality costs, and the time per corner shows how the cost grows with n (above
// 1,000 corners the event sweep works, below the scan beams).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchHilfen.h"
#include "model/PolygonClip.h"

namespace {

std::vector<ClipVertex> Stern(int n) {
  std::vector<ClipVertex> k;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = i % 2 ? 4.0 : 6.0 + std::sin(3.0 * i);
    k.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return k;
}

std::vector<ClipVertex> Vieleck(int n, double r, double cx) {
  std::vector<ClipVertex> k;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    k.push_back({cx + r * std::cos(a), r * std::sin(a)});
  }
  return k;
}

// Keeps the part of the subject left of every counter-clockwise clip edge.
std::vector<ClipVertex> KonvexSchnitt(std::vector<ClipVertex> p, const std::vector<ClipVertex>& c) {
  for (std::size_t i = 0; i < c.size() && !p.empty(); ++i) {
    const ClipVertex a = c[i];
    const ClipVertex b = c[(i + 1) % c.size()];
    auto seite = [&](const ClipVertex& v) { return (b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x); };
    std::vector<ClipVertex> q;
    for (std::size_t j = 0; j < p.size(); ++j) {
      const ClipVertex& s = p[j];
      const ClipVertex& e = p[(j + 1) % p.size()];
      const double fs = seite(s);
      const double fe = seite(e);
      if (fs >= 0) q.push_back(s);
      if ((fs >= 0) != (fe >= 0)) {
        const double t = fs / (fs - fe);
        q.push_back({s.x + t * (e.x - s.x), s.y + t * (e.y - s.y)});
      }
    }
    p = std::move(q);
  }
  return p;
}

void BM_PolygonClip(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ClipPolygon a;
  a.AddContour(Stern(n));
  ClipPolygon b;
  b.AddContour(Vieleck(16, 5, 2));
  {
    ClipPolygon r;
    PolygonClip(ClipIntersection, a, b, r);
    const double flaeche = ClipPolygonFlaeche(r);
    const double erwartet = ClipContourFlaeche(ClipContour{KonvexSchnitt(Stern(n), Vieleck(16, 5, 2))});
    if (std::fabs(flaeche - erwartet) > 1e-9 * erwartet) {
      return bench_hilfen::Fehler(state, "the clipper's area differs from the convex cut's");
    }
  }
  for (auto _ : state) {
    ClipPolygon r;
    PolygonClip(ClipIntersection, a, b, r);
    benchmark::DoNotOptimize(ClipPolygonFlaeche(r));
  }
  state.counters["s/Ecke"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KonvexSchnitt(benchmark::State& state) {
  const std::vector<ClipVertex> a = Stern(static_cast<int>(state.range(0)));
  const std::vector<ClipVertex> b = Vieleck(16, 5, 2);
  for (auto _ : state) {
    ClipContour r{KonvexSchnitt(a, b)};
    benchmark::DoNotOptimize(ClipContourFlaeche(r));
  }
}

BENCHMARK(BM_PolygonClip)->Arg(8)->Arg(64)->Arg(512)->Arg(1024)->Arg(4096)->Arg(16384)->Arg(65536);
BENCHMARK(BM_KonvexSchnitt)->Arg(8)->Arg(64)->Arg(512)->Arg(16384);

}  // namespace

int main(int argc, char** argv) { return bench_hilfen::Run(argc, argv); }
