// What the comment plug-in adds to the delay that a designer feels, measured through its library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/BareRebuild.h"
#include "platform/suites/NotifierSuite.h"
#include "standin/Editor.h"

namespace {

// Made by the plug-in itself, not by the stand-in on its behalf.
size_t gPluginAllocations = 0;

struct Size {
  // Gives "rebuild/100000/1000" for the large document. `PrintFigures` finds the medians by the
  // same string, so registration and lookup must both go through here.
  std::string Name(const char* what) const {
    return std::string(what) + '/' + std::to_string(objects) + '/' + std::to_string(comments);
  }

  size_t objects;
  size_t comments;
};

constexpr Size kLarge{100'000, 1'000};
constexpr Size kSmall{10'000, 100};
// Differs from the large document in plain objects only.
constexpr Size kFewerPlain{50'000, 1'000};

// The comments are spread evenly, and one plain object is selected.
standin::Document& OpenDocument(standin::Editor& editor, Size size) {
  standin::Document& document = editor.documents.Open();
  const size_t commentLayer = document.AddLayer("QvRIZivozid DO NOT MODIFY");
  // After comment i, plain rectangles fill the art up to i * objects / comments entries. In the
  // large document that is 100 after the first comment, 200 after the second and 100,000 after the
  // last. Multiplying before dividing makes the last step land on the full size.
  for (size_t i = 1; i <= size.comments; ++i) {
    const size_t frame = document.AddText(commentLayer, {}, "この見出しの文字を大きくしてください");
    document.art[frame].dictionary = {{"kQVRIZivozid_IDStr", "Sat Jan  2 03:04:05 2027\n"},
                                      {"kQVRIZivozid_ColorID", 1}};
    while (document.art.size() < i * size.objects / size.comments) document.AddRectangle(0, {});
  }
  // The last entry is one of the plain rectangles, so no comment is selected, which is what the
  // floor expects.
  editor.documents.Select({document.art.size() - 1});
  return document;
}

// Nothing is measured yet: the library keeps the closure and calls it from
// `RunSpecifiedBenchmarks`. The editor and the document are held by reference and must live until
// then, while the step is copied because the caller's may be a temporary.
void Register([[maybe_unused]] const std::string& name, standin::Editor& editor,
              standin::Document& document, const std::function<void()>& step) {
  [[maybe_unused]] const auto measure = [&editor, &document, step](benchmark::State& state) {
    // All documents are open by the time the benchmarks run, so each one has to bring its own to
    // the front.
    editor.documents.current = &document;
    // One run outside the timed loop takes the work that only the first run on this document
    // causes. The counter is cleared after it for the same reason.
    step();
    gPluginAllocations = 0;
    for ([[maybe_unused]] auto iteration : state) step();
    // The library divides this by the number of iterations: 5,000 allocations in 100 iterations
    // are reported as 50.
    state.counters["allocations"] = {static_cast<double>(gPluginAllocations),
                                     benchmark::Counter::kAvgIterations};
  };
  // The analyzer cannot see that the library keeps what it allocates here.
#ifndef __clang_analyzer__
  benchmark::RegisterBenchmark(name.c_str(), measure)->Unit(benchmark::kMicrosecond);
#endif
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Median {
    double time;
    double allocations;
  };

  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The library computes medians only when the benchmarks are repeated. Without repetitions
      // nothing is kept here, and `PrintFigures` throws at its first lookup.
      if (run.aggregate_name != "median") continue;
      // The function name is the registered name without the suffixes that the library adds for
      // its settings, so it matches `Size::Name`.
      medians[run.run_name.function_name] = {run.GetAdjustedCPUTime(),
                                             run.counters.at("allocations")};
      ConsoleReporter::ReportRuns({run});
    }
  }

  std::map<std::string, Median> medians;
};

std::vector<std::string_view> CallsOf(standin::Editor& editor, const std::function<void()>& step) {
  const standin::ScopedValue recording(editor.calls.recording, true);
  step();
  // Hands the list over and leaves an empty one, so that the next recording starts afresh.
  return std::exchange(editor.calls.made, {});
}

void PrintFigures(const std::map<std::string, MedianReporter::Median>& medians) {
  const auto ratioToFloor = [&](Size size) {
    return medians.at(size.Name("rebuild")).time / medians.at(size.Name("floor")).time;
  };
  const double allocations = medians.at(kLarge.Name("rebuild")).allocations;
  // A payload cannot be built without any.
  if (allocations == 0) throw std::runtime_error("the plug-in's allocations are not being counted");
  // Both documents have 1,000 comments, so the difference comes from the 50,000 additional plain
  // objects. If the larger one took 5,000 allocations more, the figure printed would be 0.1 per
  // object.
  const double further = allocations - medians.at(kFewerPlain.Name("rebuild")).allocations;

  std::printf("rebuild_vs_floor: %.3f\n", ratioToFloor(kLarge));
  // Near 1 when the plug-in's cost grows as the floor does. Ratios of 3 for the large and 2 for
  // the small document give 1.5.
  std::printf("rebuild_growth: %.3f\n", ratioToFloor(kLarge) / ratioToFloor(kSmall));
  std::printf("allocations_per_plain_object: %g\n",
              further / static_cast<double>(kLarge.objects - kFewerPlain.objects));
  std::printf("allocations_per_cursor_move: %g\n", medians.at("cursor_move").allocations);
}

void Measure() {
  standin::Editor editor;
  editor.calls.recording = false;
  standin::LoadedPlugin& plugin = editor.plugins.Load("qvRiZivozid");
  if (plugin.Startup() || editor.plugins.AnnounceStarted()) throw std::runtime_error("no start");

  BareRebuild bare(plugin.ref);
  const auto floor = [&bare] { bare.Run(); };
  const auto rebuild = [&editor] { editor.plugins.Notify(kSelectionChangedNotifier); };
  for (const Size size : {kLarge, kSmall}) {
    standin::Document& document = OpenDocument(editor, size);
    // The floor is only a fair measure if it makes the same calls in the same order, so a
    // difference ends the program before anything is timed.
    if (CallsOf(editor, rebuild) != CallsOf(editor, floor)) {
      throw std::runtime_error("the floor does not make the plug-in's host calls");
    }
    Register(size.Name("rebuild"), editor, document, rebuild);
    Register(size.Name("floor"), editor, document, floor);
  }
  standin::Document& document = OpenDocument(editor, kFewerPlain);
  Register(kFewerPlain.Name("rebuild"), editor, document, rebuild);
  Register("cursor_move", editor, document, [&editor] { editor.tools.Move({12, 34}); });

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Comes before the check, so that violations during shutdown are found too.
  editor.plugins.ShutDownAll();
  if (!editor.violations.empty()) throw std::runtime_error(editor.violations.front());
  PrintFigures(reporter.medians);
}

}  // namespace

// The plug-in's library binds to these too.
[[gnu::noinline]] void* operator new(size_t size) {
  // Allocations also happen before the editor exists, when there is no current core. Those, and
  // the ones made while the plug-in is not running, are not counted.
  if (standin::Core::current && standin::Core::current->pluginIsRunning) ++gPluginAllocations;
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}
// Blocks come from `malloc` in the operator above, so both forms of delete must give them back
// with `free`.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    Measure();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
