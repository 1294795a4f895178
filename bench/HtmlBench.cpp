// The status bar's HTML renderer: the version panel's plain markup as it
// is painted, measured for auto-sizing and hit-tested under the mouse, a
// long marked-up text that wraps over many lines, and the cost per
// kilobyte of markup that is all tags or all entities, at 4 KB and at
// 1 MB, which stays the same when the cost is linear in the length.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "graphics/TBitmap.h"
#include "statusbar/RenderHtml.h"

namespace {

constexpr const char* kVersion = "Version 2.0.0.0 Build 2";

void BM_VersionPanel(benchmark::State& state) {
  TBitmap panel(150, 19);
  THtmlRenderOptions o;
  const int mode = static_cast<int>(state.range(0));
  TRect r{4, 4, 148, 17};
  if (mode == 1) {
    o.MeasureOnly = true;
    r = {0, 0, 1000, 100};
  } else if (mode == 2) {
    o.MeasureOnly = true;
    o.Hit = {40, 10};
    r = {1, 1, 150, 18};
  }
  for (auto _ : state) benchmark::DoNotOptimize(RenderHtml(*panel.Canvas(), kVersion, r, o));
  state.SetLabel(mode == 0 ? "paint" : mode == 1 ? "auto-size" : "hit test");
}
BENCHMARK(BM_VersionPanel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

std::string LongMarkup() {
  std::string s;
  for (int i = 0; i < 20; ++i)
    s += "<P ALIGN=\"LEFT\">Process <B>morvane</B> uses <FONT COLOR=\"#C00000\" SIZE=\"3\">12&nbsp;MB</FONT>, "
         "see <A HREF=\"http://example.com\">details</A> &amp; <I>notes</I> x<SUB>2</SUB> "
         "<UL><LI>first item<LI>second <SHAD>item</SHAD></UL></P>";
  return s;
}

void BM_LongMarkup(benchmark::State& state) {
  const std::string markup = LongMarkup();
  TBitmap target(400, 2000);
  THtmlRenderOptions o;
  o.MeasureOnly = state.range(0) == 1;
  for (auto _ : state) benchmark::DoNotOptimize(RenderHtml(*target.Canvas(), markup, {0, 0, 400, 2000}, o));
  state.SetLabel(o.MeasureOnly ? "measure" : "paint");
  state.counters["bytes"] = static_cast<double>(markup.size());
}
BENCHMARK(BM_LongMarkup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Tags that stay on their line, around one-letter runs, without a single
// space (not even inside a tag, so nothing bounds a look for the next
// one): no line breaks, and the whole text is laid out and drawn.
constexpr std::string_view kTags =
    "<B>b</B><I>i</I><U>u</U><S>s</S><SUB>2</SUB><SUP>3</SUP><HI>h</HI><E>e</E><Z>z</Z><SHAD>h</SHAD>"
    "<BLINK>k</BLINK><A\"go\">a</A><R\"15\">r</R><FONT>f</FONT><Q>q</Q>";
// Every entity, text-wide and run-wide, without a space.
constexpr std::string_view kEntities =
    "&amp;&quot;&sect;&permil;&reg;&copy;&para;&trade;&euro;&nbsp;&lt;&gt;&AMP;amp;";

std::string Repeated(std::string_view Unit, size_t Bytes) {
  std::string s;
  s.reserve(Bytes + Unit.size());
  while (s.size() < Bytes) s += Unit;
  return s;
}

void BM_CostPerKilobyte(benchmark::State& state) {
  const bool entities = state.range(0) == 1;
  const std::string markup = Repeated(entities ? kEntities : kTags, static_cast<size_t>(state.range(1)));
  TBitmap target(400, 100);
  THtmlRenderOptions o;
  for (auto _ : state) benchmark::DoNotOptimize(RenderHtml(*target.Canvas(), markup, {0, 0, 400, 100}, o));
  state.SetLabel(entities ? "entities" : "tags");
  // The time per kilobyte of markup.
  state.counters["per_KB"] =
      benchmark::Counter(static_cast<double>(markup.size()) / 1024,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CostPerKilobyte)->ArgsProduct({{0, 1}, {4 << 10, 1 << 20}})->Unit(benchmark::kMillisecond);

}  // namespace
